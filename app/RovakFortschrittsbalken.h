#ifndef ROVAK_ROVAKFORTSCHRITTSBALKEN_H
#define ROVAK_ROVAKFORTSCHRITTSBALKEN_H

#include <wx/gauge.h>

typedef struct _GtkCssProvider GtkCssProvider;

// The progress bar of a conversion. GTK's native bar draws its theme's
// colours, and the colours wx hands it paint the trough and the fill alike,
// so the fill would not show; this one draws its background colour as the
// trough and its foreground colour as the fill, each as a plain rectangle.
class RovakFortschrittsbalken : public wxGauge
{
public:
    RovakFortschrittsbalken(wxWindow* parent, int bereich, const wxPoint& pos, const wxSize& size, long stil);
    ~RovakFortschrittsbalken() override;

    bool SetBackgroundColour(const wxColour& farbe) override;
    bool SetForegroundColour(const wxColour& farbe) override;

private:
    void FarbenAnwenden();

    GtkCssProvider* m_stil;
};

#endif
