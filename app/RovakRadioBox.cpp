#include "RovakRadioBox.h"

#include <gtk/gtk.h>

#include <algorithm>

RovakRadioBox::RovakRadioBox(wxWindow* parent, wxWindowID id, const wxString& titel, const wxPoint& pos,
                             const wxSize& size, const wxArrayString& auswahl, int dimension, long stil)
    : wxRadioBox(parent, id, titel, pos, size, auswahl, dimension, stil)
{
    // The box is a frame around a grid of the buttons, filled row by row
    // for a given number of columns, else column by column.
    GtkWidget* gitter = gtk_bin_get_child(GTK_BIN(m_widget));
    const bool zeilenweise = HasFlag(wxRA_SPECIFY_COLS);
    const int spalten = static_cast<int>(GetColumnCount());
    const int zeilen = static_cast<int>(GetRowCount());
    for (int i = 0; i < static_cast<int>(GetCount()); ++i)
    {
        GtkWidget* knopf = gtk_grid_get_child_at(GTK_GRID(gitter), zeilenweise ? i % spalten : i / zeilen,
                                                 zeilenweise ? i / spalten : i % zeilen);
        wxCHECK_RET(GTK_IS_RADIO_BUTTON(knopf), "radio box without its button");
        // The box destroys its buttons, and their handlers with them.
        g_signal_connect(knopf, "event", G_CALLBACK(BeiEreignis), this);
        m_knoepfe.push_back(knopf);
    }
}

int RovakRadioBox::BeiEreignis(GtkWidget* knopf, GdkEvent* ereignis, RovakRadioBox* box)
{
    return ereignis->type == GDK_KEY_PRESS && box->Pfeil(knopf, ereignis->key.keyval);
}

bool RovakRadioBox::Pfeil(GtkWidget* knopf, unsigned keyval)
{
    wxDirection richtung;
    switch (keyval)
    {
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
        richtung = wxUP;
        break;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
        richtung = wxDOWN;
        break;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
        richtung = wxLEFT;
        break;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
        richtung = wxRIGHT;
        break;
    default:
        return false;
    }
    const auto von = std::find(m_knoepfe.begin(), m_knoepfe.end(), knopf);
    if (von == m_knoepfe.end())
        return false;
    // In one column Left and Right go to the choice above and below, as in
    // GTK's groups; past the last choice the first follows.
    const int nach = GetNextItem(static_cast<int>(von - m_knoepfe.begin()), richtung, GetWindowStyleFlag());
    GtkWidget* ziel = m_knoepfe[static_cast<size_t>(nach)];
    gtk_widget_grab_focus(ziel);
    // What a click does: the dot moves, and the box sends its selection
    // event.
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(ziel), TRUE);
    return true;
}
