/*
 * Drives a real GTK file chooser inside a test. OnInvoked sets the folder and starts a 10 ms GLib
 * timeout that calls Bedienen until it returns G_SOURCE_REMOVE, after which the timeout's destroy
 * function deletes the Bedienung. In Laden, Bedienen waits until the folder is shown, every
 * expected name is listed and the list has stayed unchanged for RUHIG ms. It then double-clicks a
 * name, opens the location bar with typed text, or cancels. In Annehmen it presses the accept
 * button every NOCHMAL ms until the dialog is unmapped. FRIST bounds the whole run.
 */
#include "EchterDateiDialog.h"

#include <gtest/gtest.h>

#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <functional>

namespace
{
const long FRIST = 10000;    // ms for the whole dialog, on a busy machine
const long RUHIG = 300;      // ms a loaded list stays the same
const long NOCHMAL = 250;    // ms between two presses of the accept button

struct Bedienung
{
    // This is weak, so it turns null once the wxFileDialog is destroyed, and Bedienen then treats
    // the dialog as closed.
    wxWeakRef<wxFileDialog> dialog;
    DateiDialogSchritte schritte;
    // May be null. When set, it receives the list as it stood when loading was judged complete.
    std::vector<std::string>* gelistet;
    enum { Laden, Annehmen } stand;
    wxStopWatch uhr;
    std::vector<std::string> zuletzt;
    // Both this and letzterDruck are readings of uhr in milliseconds.
    long seit;        // when the list last changed
    long letzterDruck;
};

std::string Bytes(gchar* text)
{
    // Takes a GLib string, copies it and frees it. A null pointer gives an empty string.
    std::string s = text ? text : "";
    g_free(text);
    return s;
}

// The full names of the files a tree view's rows stand for, from the
// model's column that holds a GFile, with each row's path in the view.
std::vector<std::string> Zeilen(GtkTreeView* ansicht, std::vector<GtkTreePath*>* pfade = nullptr)
{
    std::vector<std::string> namen;
    GtkTreeModel* modell = gtk_tree_view_get_model(ansicht);
    if (!modell)
        return namen;
    int spalte = -1;
    // The first column of type GFile is used. Without one, no rows are read and the result is
    // empty.
    for (int s = 0; s < gtk_tree_model_get_n_columns(modell) && spalte < 0; ++s)
        if (g_type_is_a(gtk_tree_model_get_column_type(modell, s), G_TYPE_FILE))
            spalte = s;
    GtkTreeIter zeile;
    for (bool da = spalte >= 0 && gtk_tree_model_get_iter_first(modell, &zeile); da;
         da = gtk_tree_model_iter_next(modell, &zeile))
    {
        GFile* datei = nullptr;
        gtk_tree_model_get(modell, &zeile, spalte, &datei, -1);
        // A row without a file still adds an empty name, so namen and pfade stay aligned index by
        // index.
        namen.push_back(datei ? Bytes(g_file_get_path(datei)) : std::string());
        if (datei)
            g_object_unref(datei);
        if (pfade)
            pfade->push_back(gtk_tree_model_get_path(modell, &zeile));
    }
    return namen;
}

GtkTreeView* Liste(GtkWidget* auswahl)
{
    return GTK_TREE_VIEW(GtkSuchen(auswahl, [](GtkWidget* w) { return GTK_IS_TREE_VIEW(w); }));
}

bool ListeGeladen(Bedienung& b, GtkWidget* auswahl)
{
    const DateiDialogSchritte& s = b.schritte;
    // With no folder to wait for, the listing counts as loaded at once.
    if (s.ordner.empty())
        return true;
    const std::string ordner = Bytes(gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(auswahl)));
    GtkTreeView* ansicht = Liste(auswahl);
    const std::vector<std::string> namen = ansicht ? Zeilen(ansicht) : std::vector<std::string>();
    // Any change restarts the quiet period. A list last changed at 1200 ms counts as loaded from
    // 1500 ms on.
    if (namen != b.zuletzt)
    {
        b.zuletzt = namen;
        b.seit = b.uhr.Time();
    }
    const bool alle = std::all_of(s.erwartet.begin(), s.erwartet.end(), [&](const std::string& n) {
        return std::find(namen.begin(), namen.end(), n) != namen.end();
    });
    return ordner == s.ordner && alle && b.uhr.Time() - b.seit >= RUHIG;
}

// The user double-clicks the row of `name`, as the focus in the list.
bool Doppelklick(GtkWidget* auswahl, const std::string& name)
{
    GtkTreeView* ansicht = Liste(auswahl);
    std::vector<GtkTreePath*> pfade;
    const std::vector<std::string> namen = Zeilen(ansicht, &pfade);
    const auto it = std::find(namen.begin(), namen.end(), name);
    if (it != namen.end())
    {
        // This index is valid in pfade too, because Zeilen pushes one entry to each list for every
        // row.
        GtkTreePath* pfad = pfade[it - namen.begin()];
        gtk_widget_grab_focus(GTK_WIDGET(ansicht));
        gtk_tree_view_set_cursor(ansicht, pfad, nullptr, FALSE);
        // Emits row-activated as a double-click would. Setting the cursor first makes this row the
        // selected one.
        gtk_tree_view_row_activated(ansicht, pfad, gtk_tree_view_get_column(ansicht, 0));
    }
    for (GtkTreePath* p : pfade)
        gtk_tree_path_free(p);
    return it != namen.end();
}

void Aufgeben(GtkWidget* fenster, const std::string& warum)
{
    ADD_FAILURE() << warum;
    // Cancelling ends the dialog's modal loop, so the test goes on instead of hanging.
    if (fenster)
        gtk_dialog_response(GTK_DIALOG(fenster), GTK_RESPONSE_CANCEL);
}

// From GLib's main loop, which the dialog's modal loop runs.
gboolean Bedienen(gpointer daten)
{
    auto& b = *static_cast<Bedienung*>(daten);
    wxFileDialog* dlg = b.dialog;
    GtkWidget* fenster = dlg ? static_cast<GtkWidget*>(dlg->GetHandle()) : nullptr;
    // An accepted or cancelled dialog is unmapped. In Annehmen, that ends the timeout.
    const bool offen = fenster && gtk_widget_get_mapped(fenster);
    if (b.stand == Bedienung::Annehmen && !offen)
        return G_SOURCE_REMOVE;
    if (b.uhr.Time() >= FRIST)
    {
        Aufgeben(fenster, b.stand == Bedienung::Laden
                              ? "the file dialog did not come up with the expected files listed"
                              : "the file dialog did not take the user's choice");
        return G_SOURCE_REMOVE;
    }
    GtkWidget* auswahl = offen ? DateiAuswahlWidget(fenster) : nullptr;
    // The dialog may not be mapped yet, or its chooser widget not found; the next tick tries
    // again.
    if (!auswahl)
        return G_SOURCE_CONTINUE;
    GtkWidget* knopf = gtk_dialog_get_widget_for_response(GTK_DIALOG(fenster), GTK_RESPONSE_ACCEPT);

    if (b.stand == Bedienung::Laden)
    {
        if (!ListeGeladen(b, auswahl))
            return G_SOURCE_CONTINUE;
        // The list is copied at the moment loading is judged complete, before any selection is
        // made.
        if (b.gelistet)
            *b.gelistet = b.zuletzt;
        const DateiDialogSchritte& s = b.schritte;
        if (!s.waehlen.empty())
        {
            if (!Doppelklick(auswahl, s.waehlen))
            {
                Aufgeben(fenster, "the file dialog does not list " + s.waehlen);
                return G_SOURCE_REMOVE;
            }
        }
        else if (!s.tippen.empty())
        {
            // What typing a "/" or a letter in the dialog starts: the
            // location bar with the text typed so far.
            g_signal_emit_by_name(auswahl, "location-popup", s.tippen.c_str());
        }
        else
        {
            // With neither a name to pick nor text to type, the steps only inspect the list, so
            // the dialog is cancelled.
            gtk_dialog_response(GTK_DIALOG(fenster), GTK_RESPONSE_CANCEL);
            return G_SOURCE_REMOVE;
        }
        b.stand = Bedienung::Annehmen;
        // Starts the interval, so the first press of the accept button comes NOCHMAL ms after the
        // selection.
        b.letzterDruck = b.uhr.Time();
        return G_SOURCE_CONTINUE;
    }

    // GTK ignores a press while the location bar still completes the typed
    // name, and a double-click may only select; the user presses again.
    if (knopf && b.uhr.Time() - b.letzterDruck >= NOCHMAL)
    {
        b.letzterDruck = b.uhr.Time();
        gtk_button_clicked(GTK_BUTTON(knopf));
    }
    return G_SOURCE_CONTINUE;
}
}

int ExpectEchterDateiDialog::OnInvoked(wxFileDialog* dlg) const
{
    // Runs the base class's expectations on the dialog before the real dialog is driven.
    ExpectFileDialog::OnInvoked(dlg);
    // The user goes to the folder first.
    if (!m_schritte.ordner.empty())
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dlg->GetHandle()), m_schritte.ordner.c_str());
    // Bedienung's uhr starts here, so FRIST counts from this call.
    auto* b = new Bedienung{dlg, m_schritte, m_gelistet, Bedienung::Laden, {}, {}, 0, 0};
    // The destroy function deletes b whenever the source is removed, whichever return in Bedienen
    // ended it.
    g_timeout_add_full(G_PRIORITY_DEFAULT, 10, Bedienen, b,
                       [](gpointer daten) { delete static_cast<Bedienung*>(daten); });
    return RovakTestHook::ECHT_ZEIGEN;
}

void AusDenZuletztBenutztenNehmen(const std::string& pfad)
{
    GtkRecentManager* zuletzt = gtk_recent_manager_get_default();
    gchar* uri = g_filename_to_uri(pfad.c_str(), nullptr, nullptr);
    // ASSERT_TRUE returns from this function on failure, before any waiting starts.
    ASSERT_TRUE(uri);
    auto warte = [](const std::function<bool()>& fertig) {
        wxStopWatch uhr;
        while (!fertig() && uhr.Time() < 1000)
        {
            wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_ALL);
            wxMilliSleep(2);
        }
    };
    // Waits up to a second for the item to appear, since the recent manager may record it only
    // after the dialog has closed.
    warte([&] { return gtk_recent_manager_has_item(zuletzt, uri); });
    bool geschrieben = false;
    // The changed signal tells when the removal has gone through. The unary + turns the lambda
    // without captures into a plain function pointer for G_CALLBACK.
    const gulong handler = g_signal_connect_swapped(
        zuletzt, "changed", G_CALLBACK(+[](bool* b) { *b = true; }), &geschrieben);
    // Only a removal that succeeded is waited for; otherwise changed might never arrive.
    if (gtk_recent_manager_remove_item(zuletzt, uri, nullptr))
        warte([&] { return geschrieben; });
    g_signal_handler_disconnect(zuletzt, handler);
    g_free(uri);
}

std::string NamensBytes(const wxString& name)
{
    const wxCharBuffer bytes = name.fn_str();
    // Uses the buffer's length rather than a terminating null, so every byte of the converted name
    // is kept.
    return std::string(bytes.data(), bytes.length());
}

wxString AusNamensBytes(const std::string& bytes)
{
    // Converts back through the same file name converter that NamensBytes uses.
    return wxString(bytes.c_str(), *wxConvFileName);
}
