#include "Bildschirm.h"

#include <wx/toplevel.h>

#include <gtk/gtk.h>

Bildausschnitt Bildschirmbild(wxWindow* fenster)
{
    Bildausschnitt bild;
    GtkWidget* widget = GTK_WIDGET(fenster->GetHandle());
    GdkWindow* gdk = gtk_widget_get_window(widget);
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
    const int zeile = gdk_pixbuf_get_rowstride(pixel);
    const guchar* daten = gdk_pixbuf_get_pixels(pixel);
    bild.rgb.reserve(static_cast<size_t>(bild.breite) * bild.hoehe * 3);
    for (int j = 0; j < bild.hoehe; ++j)
        for (int i = 0; i < bild.breite; ++i)
            for (int k = 0; k < 3; ++k)
                bild.rgb.push_back(daten[j * zeile + i * kanaele + k]);
    g_object_unref(pixel);
    return bild;
}

namespace
{
void Lege(GdkEventType art, GdkWindow* ziel, const GdkKeymapKey& taste, guint keyval, guint zustand)
{
    GdkEvent* ereignis = gdk_event_new(art);
    ereignis->key.window = GDK_WINDOW(g_object_ref(ziel));
    ereignis->key.send_event = FALSE;
    ereignis->key.time = GDK_CURRENT_TIME;
    ereignis->key.state = zustand;
    ereignis->key.keyval = keyval;
    ereignis->key.hardware_keycode = static_cast<guint16>(taste.keycode);
    ereignis->key.group = static_cast<guint8>(taste.group);
    GdkDisplay* anzeige = gdk_window_get_display(ziel);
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
    if (!ziel ||
        !gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_window_get_display(ziel)), keyval,
                                           &tasten, &anzahl))
        return;
    const guint zustand = (strg ? GDK_CONTROL_MASK : 0) | (alt ? GDK_MOD1_MASK : 0);
    Lege(GDK_KEY_PRESS, ziel, tasten[0], keyval, zustand);
    Lege(GDK_KEY_RELEASE, ziel, tasten[0], keyval, zustand);
    g_free(tasten);
}
