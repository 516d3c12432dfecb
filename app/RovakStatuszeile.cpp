#include "RovakStatuszeile.h"

#include <gtk/gtk.h>

#include <algorithm>

RovakStatuszeile::RovakStatuszeile(wxWindow* parent, const wxPoint& pos)
    : RovakVerzoegerteAnzeige(parent, wxID_ANY, wxEmptyString, pos, wxDefaultSize, 0)
{
}

void RovakStatuszeile::SetLabelText(const wxString& text)
{
    m_text = text;
    Neu();
}

void RovakStatuszeile::Uebergeben()
{
    // No font a user can read draws a character narrower than a pixel, so
    // the room's width in pixels is more characters than can be seen.
    const int platz = std::max(GetParent()->GetClientSize().x - GetPosition().x, 1);
    // Plain text: GTK shows it as it is, without access key.
    gtk_label_set_text(GTK_LABEL(m_widget), m_text.Left(static_cast<size_t>(platz)).utf8_str());
    AutoResizeIfNecessary();
}
