#ifndef ROVAK_TEST_ECHTERDATEIDIALOG_H
#define ROVAK_TEST_ECHTERDATEIDIALOG_H

// A file dialog shown for real and handled as the user handles it: GTK, not
// the test, decides what its list shows and which name it hands back. Names
// are given as the file system's bytes (std::string), so that names that
// are not UTF-8 reach GTK unchanged.

#include "RovakTestHook.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

// The first widget in GTK's tree from `w` down, in tree order, for which
// `passt` holds; null if there is none.
template <class Passt>
GtkWidget* GtkSuchen(GtkWidget* w, Passt passt)
{
    if (passt(w))
        return w;
    if (!GTK_IS_CONTAINER(w))
        return nullptr;
    GList* kinder = gtk_container_get_children(GTK_CONTAINER(w));
    GtkWidget* gefunden = nullptr;
    for (GList* k = kinder; k && !gefunden; k = k->next)
        gefunden = GtkSuchen(GTK_WIDGET(k->data), passt);
    g_list_free(kinder);
    return gefunden;
}

inline GtkWidget* DateiAuswahlWidget(GtkWidget* fenster)
{
    return GtkSuchen(fenster, [](GtkWidget* k) { return GTK_IS_FILE_CHOOSER_WIDGET(k); });
}

// What the user does in the dialog, in this order.
struct DateiDialogSchritte
{
    // The folder the user goes to first; empty: stays where the dialog opens.
    std::string ordner;
    // Full names the folder's list must show before the user goes on.
    std::vector<std::string> erwartet;
    // A listed file (its full name) that the user double-clicks; or else
    std::string waehlen;
    // a name the user types into the location bar before pressing the
    // accept button; with neither the user cancels.
    std::string tippen;
};

// Lets one file dialog come up for real and goes through `schritte`. What
// the dialog was asked for goes to `*info`; when the list is read, the full
// names of the files it shows go to `*gelistet`.
// A dialog that does not come up, never lists the expected files or does
// not close on the user's choice within ten seconds fails the test and is
// cancelled.
class ExpectEchterDateiDialog : public ExpectFileDialog
{
public:
    // The base only records the dialog: answered with "cancel" it leaves
    // the dialog's path alone.
    explicit ExpectEchterDateiDialog(DateiDialogSchritte schritte, FileDialogInfo* info = nullptr,
                                     std::vector<std::string>* gelistet = nullptr)
        : ExpectFileDialog(wxID_CANCEL, wxEmptyString, info), m_schritte(std::move(schritte)),
          m_gelistet(gelistet)
    {
    }

protected:
    int OnInvoked(wxFileDialog* dlg) const override;

private:
    DateiDialogSchritte m_schritte;
    std::vector<std::string>* m_gelistet;
};

// GTK puts an accepted name on the user's list of recent files: this takes
// the test's name off it again and waits until the list is written.
void AusDenZuletztBenutztenNehmen(const std::string& pfad);

// The bytes of a name in the file system, and back.
std::string NamensBytes(const wxString& name);
wxString AusNamensBytes(const std::string& bytes);

#endif
