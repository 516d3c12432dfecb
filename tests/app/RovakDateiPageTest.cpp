// Both file pages: their controls, the file dialog and the empty name.

#include "RovakPageTest.h"
#include "RovakTestHook.h"

#include "Einstellungen.h"

#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

#include <functional>

namespace
{
// The user types `pfad` into the file dialog's location bar and presses its
// accept button. The dialog comes up for real, so GTK decides, as it does
// for the user, whether it takes a name of a file that does not exist: GTK
// selects only existing files when a program sets the path, which is all
// ExpectDateiWahl can do. A dialog still open after five seconds fails the
// test and is cancelled.
class ExpectGetippterName : public ExpectFileDialog
{
public:
    // The base only records the dialog: answered with "cancel" it leaves the
    // path alone.
    ExpectGetippterName(const wxString& pfad, FileDialogInfo* info)
        : ExpectFileDialog(wxID_CANCEL, pfad, info), m_pfad(pfad) {}

protected:
    int OnInvoked(wxFileDialog* dlg) const override;

private:
    wxString m_pfad;
};

struct Tippen
{
    wxWeakRef<wxFileDialog> dialog;
    wxString pfad;
    bool getippt;
    wxStopWatch uhr;
    long letzterDruck;
};

GtkWidget* DateiAuswahlWidget(GtkWidget* w)
{
    if (GTK_IS_FILE_CHOOSER_WIDGET(w))
        return w;
    if (!GTK_IS_CONTAINER(w))
        return nullptr;
    GList* kinder = gtk_container_get_children(GTK_CONTAINER(w));
    GtkWidget* gefunden = nullptr;
    for (GList* k = kinder; k && !gefunden; k = k->next)
        gefunden = DateiAuswahlWidget(GTK_WIDGET(k->data));
    g_list_free(kinder);
    return gefunden;
}

// From GLib's main loop, which the dialog's modal loop runs.
gboolean NamenTippen(gpointer daten)
{
    auto* tippen = static_cast<Tippen*>(daten);
    wxFileDialog* dlg = tippen->dialog;
    GtkWidget* fenster = dlg ? static_cast<GtkWidget*>(dlg->GetHandle()) : nullptr;
    const bool offen = fenster && gtk_widget_get_mapped(fenster);
    if (tippen->getippt && !offen)
        return G_SOURCE_REMOVE;
    if (tippen->uhr.Time() >= 5000)
    {
        ADD_FAILURE() << (tippen->getippt ? "the file dialog did not take the typed name "
                                          : "the file dialog did not come up for ")
                      << tippen->pfad.utf8_str().data();
        if (fenster)
            gtk_dialog_response(GTK_DIALOG(fenster), GTK_RESPONSE_CANCEL);
        return G_SOURCE_REMOVE;
    }
    if (!offen)
        return G_SOURCE_CONTINUE;

    GtkWidget* knopf = gtk_dialog_get_widget_for_response(GTK_DIALOG(fenster), GTK_RESPONSE_ACCEPT);
    if (!tippen->getippt)
    {
        GtkWidget* auswahl = DateiAuswahlWidget(fenster);
        if (!auswahl || !knopf)
        {
            ADD_FAILURE() << "the file dialog has no file chooser or no accept button";
            gtk_dialog_response(GTK_DIALOG(fenster), GTK_RESPONSE_CANCEL);
            return G_SOURCE_REMOVE;
        }
        // What typing a "/" in the dialog starts: the location bar with the
        // text typed so far.
        g_signal_emit_by_name(auswahl, "location-popup", tippen->pfad.utf8_str().data());
        tippen->getippt = true;
        tippen->uhr.Start();
    }
    // GTK ignores the press while the location bar still reads the folder
    // of the typed name; the user presses again.
    if (tippen->uhr.Time() - tippen->letzterDruck >= 250)
    {
        tippen->letzterDruck = tippen->uhr.Time();
        gtk_button_clicked(GTK_BUTTON(knopf));
    }
    return G_SOURCE_CONTINUE;
}

// GTK puts an accepted name on the user's list of recent files: this takes
// the test's name off it again and waits until the list is written.
void AusDenZuletztBenutztenNehmen(const wxString& pfad)
{
    GtkRecentManager* zuletzt = gtk_recent_manager_get_default();
    gchar* uri = g_filename_to_uri(pfad.fn_str(), nullptr, nullptr);
    ASSERT_TRUE(uri);
    auto warte = [](const std::function<bool()>& fertig) {
        wxStopWatch uhr;
        while (!fertig() && uhr.Time() < 1000)
        {
            wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_ALL);
            wxMilliSleep(2);
        }
    };
    warte([&] { return gtk_recent_manager_has_item(zuletzt, uri); });
    bool geschrieben = false;
    const gulong handler = g_signal_connect_swapped(
        zuletzt, "changed", G_CALLBACK(+[](bool* b) { *b = true; }), &geschrieben);
    if (gtk_recent_manager_remove_item(zuletzt, uri, nullptr))
        warte([&] { return geschrieben; });
    g_signal_handler_disconnect(zuletzt, handler);
    g_free(uri);
}

int ExpectGetippterName::OnInvoked(wxFileDialog* dlg) const
{
    ExpectFileDialog::OnInvoked(dlg);
    auto* tippen = new Tippen{dlg, m_pfad, false, {}, -1000};
    g_timeout_add_full(G_PRIORITY_DEFAULT, 10, NamenTippen, tippen,
                       [](gpointer daten) { delete static_cast<Tippen*>(daten); });
    return RovakTestHook::ECHT_ZEIGEN;
}

struct DateiSeite
{
    const char* name;
    int seite;
    const wchar_t* einleitung;
    const wchar_t* label;
    int buttonId;
    const wchar_t* dialogTitel;
    long dialogStil;
    wxString* einstellung;
};

const DateiSeite DATEI_SEITEN[] = {
    {"Import", 0,
     L"Bitte wählen Sie die Datei aus, die konvertiert werden soll.\nDie Datei muß eine "
     L"exportierte Routenbeschreibung sein.\nGetestet mit Map&Guide und dem großen "
     L"Reiseplaner (Travelcenter)\nsowie dem Motorradplaner.\n\nSie können den vollständigen "
     L"Namen entweder direkt in das Text-\nfeld eintippen oder in einer Dialogbox auswählen, "
     L"wenn Sie auf den\nButton klicken.",
     L"Name der einzulesenden Datei:", 1001, L"Einzulesende Datei auswählen", wxFD_OPEN,
     &importDatei},
    {"Export", 3,
     L"Bitte wählen Sie den Namen für die Datei aus, in der der Track bzw.\ndie Routen "
     L"gespeichert werden soll.\nSie können diese Datei dann vor dem Import in Waypoint+ mit "
     L"einem\nbeliebigen Editor bearbeiten.\n\nSie können den vollständigen Namen entweder "
     L"direkt in das Text-\nfeld eintippen oder in einer Dialogbox auswählen, wenn Sie auf "
     L"den\nButton klicken.",
     L"Name der zu speichernden Datei:", 1002, L"Schreibe WP Datei", wxFD_SAVE, &exportDatei},
};

void PrintTo(const DateiSeite& seite, std::ostream* os)
{
    *os << seite.name;
}

class DateiPageTest : public RovakPageTest, public testing::WithParamInterface<DateiSeite>
{
protected:
    wxWizardPage* DieSeite() const { return Seite(GetParam().seite); }
    wxTextCtrl* NamensFeld() const { return Control<wxTextCtrl>(DieSeite(), 2); }
    wxString& Einstellung() const { return *GetParam().einstellung; }

    // True when the forward press left the page (page 4: the wizard ended).
    static bool Verlassen(WizardTreiber& t, wxWizardPage* seite)
    {
        return !t.Offen() || t.Seite() != seite;
    }
};

TEST_P(DateiPageTest, ControlsStandInTheirOrderWithTheirTexts)
{
    const DateiSeite& p = GetParam();
    const wxWindowList& kinder = DieSeite()->GetChildren();
    ASSERT_EQ(4u, kinder.size());

    auto* einleitung = Control<wxStaticText>(DieSeite(), 0);
    auto* label = Control<wxStaticText>(DieSeite(), 1);
    auto* feld = Control<wxTextCtrl>(DieSeite(), 2);
    auto* knopf = Control<wxButton>(DieSeite(), 3);
    ASSERT_TRUE(einleitung && label && feld && knopf);

    EXPECT_EQ(U8(p.einleitung), U8(einleitung->GetLabel()));
    EXPECT_EQ(wxPoint(0, 0), einleitung->GetPosition());
    EXPECT_EQ(einleitung->GetBestSize(), einleitung->GetSize());
    EXPECT_LT(einleitung->GetId(), 0);

    EXPECT_EQ(U8(p.label), U8(label->GetLabel()));
    EXPECT_EQ(wxPoint(0, 165), label->GetPosition());
    EXPECT_EQ(label->GetBestSize(), label->GetSize());
    EXPECT_LT(label->GetId(), 0);

    EXPECT_EQ("", U8(feld->GetValue()));
    EXPECT_TRUE(feld->IsSingleLine());
    EXPECT_EQ(wxRect(0, 190, 400, 25), feld->GetRect());
    EXPECT_LT(feld->GetId(), 0);

    EXPECT_EQ(U8(L"Datei auswählen"), U8(knopf->GetLabel()));
    EXPECT_EQ(wxRect(0, 220, 150, 30), knopf->GetRect());
    EXPECT_EQ(p.buttonId, knopf->GetId());

    for (wxWindow* w : kinder)
        EXPECT_EQ(0, w->GetWindowStyleFlag() & ~wxBORDER_MASK) << w->GetClassInfo()->GetClassName();
}

TEST_P(DateiPageTest, AnEmptyNameIsRefusedAndStoredEmpty)
{
    importDatei = ALT_IMPORT; // page 4 compares with it
    const auto ende = Lauf(
        [&](WizardTreiber& t) {
            BoxInfo box;
            wxTEST_DIALOG(t.Weiter(), ExpectBox(wxID_OK, &box));
            EXPECT_EQ(U8(L"Sie müssen einen Dateinamen auswählen!"), U8(box.message));
            EXPECT_EQ("Achtung", U8(box.caption));
            EXPECT_EQ(wxOK | wxICON_EXCLAMATION, BoxArt(box));
            EXPECT_EQ(m_wizard, box.parent);
            EXPECT_EQ(DieSeite(), t.Seite());
            EXPECT_EQ("", U8(Einstellung()));
        },
        DieSeite());
    EXPECT_EQ(WizardTreiber::Ende::VomTreiberGeschlossen, ende);
}

TEST_P(DateiPageTest, ANameOfBlanksPassesAndIsStoredAsItIs)
{
    Lauf(
        [&](WizardTreiber& t) {
            NamensFeld()->SetValue(wxS(" "));
            t.Weiter();
            EXPECT_TRUE(Verlassen(t, DieSeite()));
        },
        DieSeite());
    EXPECT_EQ(" ", U8(Einstellung()));
}

TEST_P(DateiPageTest, TheDialogsChoiceIsStoredAndShownAtOnce)
{
    TempOrdner ordner;
    ordner.Datei(wxS("route.txt"));
    ordner.Datei(wxS("route.gpx"));
    ordner.Datei(wxS("vorhanden"));
    wxFileName::Mkdir(ordner / wxS("a.b"));

    const struct
    {
        const char* gewaehlt;
        const char* erwartet;
        bool neu; // a name for a file that does not exist yet, typed in the dialog
    } faelle[] = {
        {"route.txt", "route.txt", false},
        {"route.gpx", "route.gpx", false},
        // A file picked without an extension is the file that is used.
        {"vorhanden", "vorhanden", false},
        {"neu", "neu.txt", true},
        {"a.b/neu", "a.b/neu.txt", true},
        {"neu.gpx", "neu.gpx", true},
    };

    Lauf(
        [&](WizardTreiber& t) {
            for (const auto& fall : faelle)
            {
                SCOPED_TRACE(fall.gewaehlt);
                FileDialogInfo info;
                if (fall.neu)
                {
                    wxTEST_DIALOG(t.Druecke(GetParam().buttonId),
                                  ExpectGetippterName(ordner / fall.gewaehlt, &info));
                    AusDenZuletztBenutztenNehmen(ordner / fall.gewaehlt);
                }
                else
                {
                    wxTEST_DIALOG(t.Druecke(GetParam().buttonId),
                                  ExpectDateiWahl(wxID_OK, ordner / fall.gewaehlt, &info));
                }
                EXPECT_EQ(U8(GetParam().dialogTitel), U8(info.title));
                EXPECT_EQ("*.txt", U8(info.wildcard));
                EXPECT_EQ("", U8(info.directory));
                EXPECT_EQ("", U8(info.filename));
                EXPECT_EQ(GetParam().dialogStil,
                          info.style & (wxFD_OPEN | wxFD_SAVE | wxFD_OVERWRITE_PROMPT |
                                        wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE));
                EXPECT_EQ(m_wizard, info.parent);

                EXPECT_EQ(U8(ordner / fall.erwartet), U8(Einstellung()));
                EXPECT_EQ(U8(ordner / fall.erwartet), U8(NamensFeld()->GetValue()));
                EXPECT_EQ(DieSeite(), t.Seite());
            }
        },
        DieSeite());
}

TEST_P(DateiPageTest, ACancelledDialogChangesNothing)
{
    Lauf(
        [&](WizardTreiber& t) {
            NamensFeld()->SetValue(wxS("getippt.txt"));
            wxTEST_DIALOG(t.Druecke(GetParam().buttonId),
                          ExpectDateiWahl(wxID_CANCEL, wxS("/tmp/gewaehlt.txt")));
            EXPECT_EQ("getippt.txt", U8(NamensFeld()->GetValue()));
            EXPECT_EQ(GetParam().seite == 0 ? U8(ALT_IMPORT) : U8(ALT_EXPORT), U8(Einstellung()));
        },
        DieSeite());
}

TEST_P(DateiPageTest, ANameEditedAfterTheDialogWins)
{
    TempOrdner ordner;
    const wxString gewaehlt = ordner.Datei(wxS("gewaehlt.txt"));
    const wxString getippt = ordner / wxS("getippt.txt");
    Lauf(
        [&](WizardTreiber& t) {
            wxTEST_DIALOG(t.Druecke(GetParam().buttonId), ExpectDateiWahl(wxID_OK, gewaehlt));
            EXPECT_EQ(U8(gewaehlt), U8(Einstellung()));
            NamensFeld()->SetValue(getippt);
            t.Weiter();
            EXPECT_TRUE(Verlassen(t, DieSeite()));
        },
        DieSeite());
    EXPECT_EQ(U8(getippt), U8(Einstellung()));
}

INSTANTIATE_TEST_SUITE_P(BeideDateiSeiten, DateiPageTest, testing::ValuesIn(DATEI_SEITEN),
                         [](const testing::TestParamInfo<DateiSeite>& i) { return i.param.name; });
}
