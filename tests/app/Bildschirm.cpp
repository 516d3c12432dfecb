/*
 * Looks below wx at what GTK shows and queues, for tests. Bildschirmbild copies a widget's area
 * through a GdkPixbuf into packed RGB bytes. TasteInWarteschlange puts a key press and its release
 * straight into GDK's queue, and DrueckeTaste then yields until that queue is empty.
 * FokussierteWahl and GezeigteWahl match a wxRadioBox's choices to its GTK radio buttons by label
 * and ask GTK for their focus and active state.
 */
#include "Bildschirm.h"

#include <wx/app.h>
#include <wx/radiobox.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <cstring>
#include <vector>

Bildausschnitt Bildschirmbild(wxWindow* fenster)
{
    Bildausschnitt bild;
    GtkWidget* widget = GTK_WIDGET(fenster->GetHandle());
    GdkWindow* gdk = gtk_widget_get_window(widget);
    // Without a GDK window, or when the widget is not drawable, the result is the empty picture
    // with breite and hoehe 0.
    if (!gdk || !gtk_widget_is_drawable(widget))
        return bild;
    GtkAllocation platz;
    gtk_widget_get_allocation(widget, &platz);
    // A widget without a window of its own is drawn into its parent's, at
    // its allocation.
    const int x = gtk_widget_get_has_window(widget) ? 0 : platz.x;
    const int y = gtk_widget_get_has_window(widget) ? 0 : platz.y;
    GdkPixbuf* pixel = gdk_pixbuf_get_from_window(gdk, x, y, platz.width, platz.height);
    if (!pixel)
        return bild;
    bild.breite = gdk_pixbuf_get_width(pixel);
    bild.hoehe = gdk_pixbuf_get_height(pixel);
    const int kanaele = gdk_pixbuf_get_n_channels(pixel);
    // The rowstride may exceed breite times kanaele because of padding, and a pixbuf with alpha
    // has four channels. The loop steps over both so that rgb keeps exactly three bytes a pixel.
    const int zeile = gdk_pixbuf_get_rowstride(pixel);
    const guchar* daten = gdk_pixbuf_get_pixels(pixel);
    bild.rgb.reserve(static_cast<size_t>(bild.breite) * bild.hoehe * 3);
    for (int j = 0; j < bild.hoehe; ++j)
        for (int i = 0; i < bild.breite; ++i)
            for (int k = 0; k < 3; ++k)
                bild.rgb.push_back(daten[j * zeile + i * kanaele + k]);
    // The pixbuf belongs to this function, and rgb already holds its own copy of the pixels.
    g_object_unref(pixel);
    return bild;
}

namespace
{
void SammleKnoepfe(GtkWidget* widget, std::vector<GtkWidget*>& knoepfe)
{
    // A radio button is a container too, so it is taken here before the search could descend into
    // its label.
    if (GTK_IS_RADIO_BUTTON(widget))
        knoepfe.push_back(widget);
    else if (GTK_IS_CONTAINER(widget))
    {
        GList* kinder = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* k = kinder; k; k = k->next)
            SammleKnoepfe(GTK_WIDGET(k->data), knoepfe);
        // Only the list is freed, because gtk_container_get_children adds no references to the
        // children.
        g_list_free(kinder);
    }
}

// The box's GTK buttons in the order of its choices, known by their labels;
// empty when they do not match the choices one to one.
std::vector<GtkWidget*> Knoepfe(wxRadioBox* box)
{
    std::vector<GtkWidget*> alle;
    SammleKnoepfe(GTK_WIDGET(box->GetHandle()), alle);
    std::vector<GtkWidget*> knoepfe;
    // Each choice takes every button that carries its label. Two equal labels therefore add too
    // many buttons, and the size check below then empties the result.
    for (unsigned i = 0; i < box->GetCount(); ++i)
        for (GtkWidget* k : alle)
            if (std::strcmp(gtk_button_get_label(GTK_BUTTON(k)), box->GetString(i).utf8_str()) == 0)
                knoepfe.push_back(k);
    // Comparing alle as well rejects a box that holds a button whose label matches no choice.
    if (knoepfe.size() != box->GetCount() || alle.size() != box->GetCount())
        knoepfe.clear();
    return knoepfe;
}

void Lege(GdkEventType art, GdkWindow* ziel, const GdkKeymapKey& taste, guint keyval, guint zustand)
{
    GdkEvent* ereignis = gdk_event_new(art);
    // gdk_event_free drops this reference together with the event.
    ereignis->key.window = GDK_WINDOW(g_object_ref(ziel));
    ereignis->key.send_event = FALSE;
    ereignis->key.time = GDK_CURRENT_TIME;
    ereignis->key.state = zustand;
    ereignis->key.keyval = keyval;
    ereignis->key.hardware_keycode = static_cast<guint16>(taste.keycode);
    ereignis->key.group = static_cast<guint8>(taste.group);
    GdkDisplay* anzeige = gdk_window_get_display(ziel);
    // Gives the event the seat's keyboard as its device.
    gdk_event_set_device(ereignis, gdk_seat_get_keyboard(gdk_display_get_default_seat(anzeige)));
    gdk_event_put(ereignis);
    gdk_event_free(ereignis);
}
}

void TasteInWarteschlange(wxWindow* fenster, unsigned keyval, bool strg, bool alt)
{
    GtkWidget* oben = GTK_WIDGET(wxGetTopLevelParent(fenster)->GetHandle());
    GdkWindow* ziel = gtk_widget_get_window(oben);
    GdkKeymapKey* tasten = nullptr;
    gint anzahl = 0;
    // When there is no window yet, or no key on the keymap produces keyval, nothing is queued.
    if (!ziel ||
        !gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_window_get_display(ziel)), keyval,
                                           &tasten, &anzahl))
        return;
    const guint zustand = (strg ? GDK_CONTROL_MASK : 0) | (alt ? GDK_MOD1_MASK : 0);
    // The keymap may list several keys for keyval; the first one is used for both events.
    Lege(GDK_KEY_PRESS, ziel, tasten[0], keyval, zustand);
    Lege(GDK_KEY_RELEASE, ziel, tasten[0], keyval, zustand);
    g_free(tasten);
}

bool DrueckeTaste(wxWindow* fenster, unsigned keyval)
{
    TasteInWarteschlange(fenster, keyval, false);
    wxStopWatch uhr;
    // Yields until GDK has no pending events, but gives up after 10 seconds.
    while (gdk_events_pending())
    {
        if (uhr.Time() > 10000)
            return false;
        wxYield();
        wxMilliSleep(1);
    }
    // What the key set going in wx is done once the loop is idle again.
    wxTheApp->ProcessIdle();
    return true;
}

int FokussierteWahl(wxRadioBox* box)
{
    const std::vector<GtkWidget*> knoepfe = Knoepfe(box);
    for (size_t i = 0; i < knoepfe.size(); ++i)
        if (gtk_widget_is_focus(knoepfe[i]))
            return static_cast<int>(i);
    return -1;
}

int GezeigteWahl(wxRadioBox* box)
{
    const std::vector<GtkWidget*> knoepfe = Knoepfe(box);
    int gezeigt = -1;
    for (size_t i = 0; i < knoepfe.size(); ++i)
        if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(knoepfe[i])))
        {
            // A second active button makes the answer -1, just as no active button does.
            if (gezeigt >= 0)
                return -1;
            gezeigt = static_cast<int>(i);
        }
    return gezeigt;
}
