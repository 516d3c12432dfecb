#ifndef ROVAK_ROVAKRADIOBOX_H
#define ROVAK_ROVAKRADIOBOX_H

#include <wx/radiobox.h>

#include <vector>

typedef union _GdkEvent GdkEvent;

// A radio box whose arrow keys select the choice they move to, as GTK's own
// radio groups do. wx's radio box on GTK moves only the keyboard focus with
// them, so the dot would stay on a choice the user has left, and that one
// would be used.
class RovakRadioBox : public wxRadioBox
{
public:
    RovakRadioBox(wxWindow* parent, wxWindowID id, const wxString& titel, const wxPoint& pos,
                  const wxSize& size, const wxArrayString& auswahl, int dimension, long stil);

private:
    // Sees every event of a button before its key handlers do, wx's among
    // them.
    static int BeiEreignis(GtkWidget* knopf, GdkEvent* ereignis, RovakRadioBox* box);
    // Moves from the choice of `knopf` to the one the arrow key points to and
    // selects it; false for any other key.
    bool Pfeil(GtkWidget* knopf, unsigned keyval);

    // The GTK button of each choice, in the order of the choices.
    std::vector<GtkWidget*> m_knoepfe;
};

#endif
