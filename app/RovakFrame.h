#ifndef ROVAK_ROVAKFRAME_H
#define ROVAK_ROVAKFRAME_H

#include "RovakLaufbalken.h"
#include "RovakStatuszeile.h"

#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/stattext.h>

// The main window: menu, status bar, a white panel with the summary and the
// status line of a conversion, and the progress bar of the latest one.
class RovakFrame : public wxFrame
{
public:
    explicit RovakFrame(const wxString& titel);
    ~RovakFrame() override;

    void OnQuit(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnStart(wxCommandEvent& event);

private:
    // Puts the bar and the status line on screen while a conversion runs,
    // and waits until GTK has drawn them.
    void ZeigeFortschritt();
    // Lets the toolkit draw what has changed, and nothing else, until the
    // panel has been drawn once or a few frames have passed.
    void Zeichnen();
    // Keeps the fixed places of the summary, the status line and the bar
    // where the font leaves room, else moves a control below the one above
    // it; the window grows to hold the lowest.
    void Anordnen();

    wxPanel* m_panel;
    wxStaticText* m_zusammenfassung;
    RovakStatuszeile* m_zeilenText;
    RovakLaufbalken* m_gauge;

    // Lets the GUI tests look at the child windows above.
    friend struct RovakFrameZugriff;

    DECLARE_EVENT_TABLE()
};

#endif
