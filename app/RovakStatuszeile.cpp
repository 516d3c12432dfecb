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
    // No font a user can read draws a visible character narrower than a
    // pixel, so the room's width in pixels is more of them than can be seen.
    const int platz = std::max(GetParent()->GetClientSize().x - GetPosition().x, 1);
    // Plain text: GTK shows it as it is, without access key.
    gtk_label_set_text(GTK_LABEL(m_widget), m_text.Left(Umfasst(static_cast<size_t>(platz))).utf8_str());
    AutoResizeIfNecessary();
}

size_t RovakStatuszeile::Umfasst(size_t sichtbare)
{
    size_t zeichen = 0;
    for (wxString::const_iterator z = m_text.begin(); z != m_text.end() && sichtbare > 0; ++z, ++zeichen)
        if (HatBreite(*z))
            --sichtbare;
    return zeichen;
}

bool RovakStatuszeile::HatBreite(wxUniChar zeichen)
{
    const auto bekannt = m_breite.find(zeichen.GetValue());
    if (bekannt != m_breite.end())
        return bekannt->second;
    const bool breit = GetTextExtent(wxString(zeichen)).x > 0;
    m_breite.emplace(zeichen.GetValue(), breit);
    return breit;
}
