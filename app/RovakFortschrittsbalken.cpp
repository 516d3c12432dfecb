#include "RovakFortschrittsbalken.h"

#include <gtk/gtk.h>

namespace
{
wxString CssFarbe(const wxColour& farbe)
{
    return wxString::Format(wxS("rgb(%d,%d,%d)"), farbe.Red(), farbe.Green(), farbe.Blue());
}
}

RovakFortschrittsbalken::RovakFortschrittsbalken(wxWindow* parent, int bereich, const wxPoint& pos,
                                                 const wxSize& size, long stil)
    : wxGauge(parent, wxID_ANY, bereich, pos, size, stil), m_stil(gtk_css_provider_new())
{
    // Above the theme and above wx's own colours, which use the
    // application's priority.
    gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(GetHandle())),
                                   GTK_STYLE_PROVIDER(m_stil), GTK_STYLE_PROVIDER_PRIORITY_USER);
    FarbenAnwenden();
}

RovakFortschrittsbalken::~RovakFortschrittsbalken()
{
    g_object_unref(m_stil);
}

bool RovakFortschrittsbalken::SetBackgroundColour(const wxColour& farbe)
{
    const bool geaendert = wxGauge::SetBackgroundColour(farbe);
    FarbenAnwenden();
    return geaendert;
}

bool RovakFortschrittsbalken::SetForegroundColour(const wxColour& farbe)
{
    const bool geaendert = wxGauge::SetForegroundColour(farbe);
    FarbenAnwenden();
    return geaendert;
}

void RovakFortschrittsbalken::FarbenAnwenden()
{
    // The trough and the fill take the whole height; the fill has no
    // minimum width, so a value of 0 shows none of it. Without the theme's
    // borders, rounding and transitions its width is value / range.
    const int hoehe = GetSize().y;
    wxString css = wxS("progressbar, progressbar trough, progressbar progress {"
                       " border: none; border-radius: 0; box-shadow: none; outline: none;"
                       " background-image: none; padding: 0; margin: 0; transition: none;"
                       " min-width: 0; min-height: 0; }");
    if (UseBgCol())
        css += wxString::Format(wxS(" progressbar trough { background-color: %s; min-height: %dpx; }"),
                                CssFarbe(GetBackgroundColour()), hoehe);
    if (UseForegroundColour())
        css += wxString::Format(wxS(" progressbar progress { background-color: %s; min-height: %dpx; }"),
                                CssFarbe(GetForegroundColour()), hoehe);
    gtk_css_provider_load_from_data(m_stil, css.utf8_str(), -1, nullptr);
}
