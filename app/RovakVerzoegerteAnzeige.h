#ifndef ROVAK_ROVAKVERZOEGERTEANZEIGE_H
#define ROVAK_ROVAKVERZOEGERTEANZEIGE_H

// A control that shows how far a conversion has come. It takes the state
// of every line, but while it collects, GTK gets only the latest one, when
// the progress is drawn: GTK's work on a new text or value, done for every
// line, would cost more than converting the line.
template <class Control>
class RovakVerzoegerteAnzeige : public Control
{
public:
    using Control::Control;

    // While on, a new state waits for Zeigen; turned off, the control shows
    // the state it was given last.
    void Sammeln(bool an)
    {
        m_sammeln = an;
        if (!an)
            Zeigen();
    }

    // Hands GTK the latest state.
    void Zeigen()
    {
        if (!m_neu)
            return;
        m_neu = false;
        Uebergeben();
    }

protected:
    // The control has taken a new state, for GTK now or at the next Zeigen.
    void Neu()
    {
        m_neu = true;
        if (!m_sammeln)
            Zeigen();
    }

private:
    virtual void Uebergeben() = 0;

    bool m_sammeln = false;
    bool m_neu = false;
};

#endif
