// Both file pages: their controls, the file dialog and the empty name.

#include "EchterDateiDialog.h"
#include "RovakPageTest.h"
#include "RovakTestHook.h"

#include "Einstellungen.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// What a file dialog shown for real offers in the folder it is opened on:
// the names its file list shows and the file types of its filter box.
struct DateiListe
{
    std::vector<std::string> namen;
    std::vector<std::string> typen;
    std::string gewaehlterTyp;
};

// Lets the file dialog come up for real on `ordner`, reads what GTK shows
// there once the list has loaded, then cancels the dialog as the user does.
// A dialog that does not come up within five seconds fails the test.
class ExpectDateiListe : public ExpectFileDialog
{
public:
    ExpectDateiListe(const wxString& ordner, DateiListe* liste)
        : ExpectFileDialog(wxID_CANCEL, ordner), m_ordner(ordner), m_liste(liste) {}

protected:
    int OnInvoked(wxFileDialog* dlg) const override;

private:
    wxString m_ordner;
    DateiListe* m_liste;
};

struct Hinsehen
{
    wxWeakRef<wxFileDialog> dialog;
    DateiListe* liste;
    wxStopWatch uhr;
    std::vector<std::string> zuletzt;
    long seit; // when the list last changed
};

// The texts a tree view draws in its first column, row by row.
std::vector<std::string> ErsteSpalte(GtkTreeView* ansicht)
{
    std::vector<std::string> texte;
    GtkTreeModel* modell = gtk_tree_view_get_model(ansicht);
    GtkTreeViewColumn* spalte = gtk_tree_view_get_column(ansicht, 0);
    GtkTreeIter zeile;
    for (bool da = modell && spalte && gtk_tree_model_get_iter_first(modell, &zeile); da;
         da = gtk_tree_model_iter_next(modell, &zeile))
    {
        gtk_tree_view_column_cell_set_cell_data(spalte, modell, &zeile, FALSE, FALSE);
        GList* zellen = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(spalte));
        for (GList* z = zellen; z; z = z->next)
        {
            if (!GTK_IS_CELL_RENDERER_TEXT(z->data))
                continue;
            gchar* text = nullptr;
            g_object_get(z->data, "text", &text, nullptr);
            texte.push_back(text ? text : "");
            g_free(text);
        }
        g_list_free(zellen);
    }
    return texte;
}

// The entries of a filter box as it offers them, and the one it shows.
void FilterBoxLesen(GtkComboBoxText* box, DateiListe& liste)
{
    GtkTreeModel* modell = gtk_combo_box_get_model(GTK_COMBO_BOX(box));
    GtkTreeIter zeile;
    for (bool da = modell && gtk_tree_model_get_iter_first(modell, &zeile); da;
         da = gtk_tree_model_iter_next(modell, &zeile))
    {
        gchar* text = nullptr;
        gtk_tree_model_get(modell, &zeile, 0, &text, -1);
        liste.typen.push_back(text ? text : "");
        g_free(text);
    }
    gchar* gezeigt = gtk_combo_box_text_get_active_text(box);
    liste.gewaehlterTyp = gezeigt ? gezeigt : "";
    g_free(gezeigt);
}

// From GLib's main loop, which the dialog's modal loop runs. The list has
// loaded when it has shown the same names for a while.
gboolean ListeAnsehen(gpointer daten)
{
    auto* blick = static_cast<Hinsehen*>(daten);
    wxFileDialog* dlg = blick->dialog;
    GtkWidget* fenster = dlg ? static_cast<GtkWidget*>(dlg->GetHandle()) : nullptr;
    GtkWidget* auswahl = fenster && gtk_widget_get_mapped(fenster) ? DateiAuswahlWidget(fenster) : nullptr;
    GtkWidget* ansicht = auswahl ? GtkSuchen(auswahl, [](GtkWidget* w) { return GTK_IS_TREE_VIEW(w); }) : nullptr;
    if (!ansicht)
    {
        if (blick->uhr.Time() < 5000)
            return G_SOURCE_CONTINUE;
        ADD_FAILURE() << "the file dialog did not come up with its file list";
        if (fenster)
            gtk_dialog_response(GTK_DIALOG(fenster), GTK_RESPONSE_CANCEL);
        return G_SOURCE_REMOVE;
    }
    const std::vector<std::string> namen = ErsteSpalte(GTK_TREE_VIEW(ansicht));
    if (namen != blick->zuletzt || namen.empty())
    {
        blick->zuletzt = namen;
        blick->seit = blick->uhr.Time();
    }
    if (blick->uhr.Time() - blick->seit < 300 && blick->uhr.Time() < 5000)
        return G_SOURCE_CONTINUE;
    blick->liste->namen = namen;
    GtkWidget* filter = GtkSuchen(
        auswahl, [](GtkWidget* w) { return GTK_IS_COMBO_BOX_TEXT(w) && gtk_widget_get_mapped(w); });
    if (filter)
        FilterBoxLesen(GTK_COMBO_BOX_TEXT(filter), *blick->liste);
    else
        ADD_FAILURE() << "the file dialog shows no filter box";
    gtk_dialog_response(GTK_DIALOG(fenster), GTK_RESPONSE_CANCEL);
    return G_SOURCE_REMOVE;
}

int ExpectDateiListe::OnInvoked(wxFileDialog* dlg) const
{
    ExpectFileDialog::OnInvoked(dlg);
    // The user goes to the folder first.
    dlg->SetDirectory(m_ordner);
    auto* blick = new Hinsehen{dlg, m_liste, {}, {}, 0};
    g_timeout_add_full(G_PRIORITY_DEFAULT, 10, ListeAnsehen, blick,
                       [](gpointer daten) { delete static_cast<Hinsehen*>(daten); });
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
    ordner.Datei(wxS("ROUTE.TXT"));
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
        {"ROUTE.TXT", "ROUTE.TXT", false},
        {"route.gpx", "route.gpx", false},
        // A file picked without an extension is the file that is used.
        {"vorhanden", "vorhanden", false},
        {"neu", "neu.txt", true},
        {"a.b/neu", "a.b/neu.txt", true},
        {"neu.gpx", "neu.gpx", true},
        // ".TXT" is an extension as well.
        {"NEU.TXT", "NEU.TXT", true},
    };

    Lauf(
        [&](WizardTreiber& t) {
            for (const auto& fall : faelle)
            {
                SCOPED_TRACE(fall.gewaehlt);
                FileDialogInfo info;
                if (fall.neu)
                {
                    // GTK selects only existing files when a program sets
                    // the path: the user types the name.
                    const std::string getippt = NamensBytes(ordner / fall.gewaehlt);
                    wxTEST_DIALOG(t.Druecke(GetParam().buttonId),
                                  ExpectEchterDateiDialog({"", {}, "", getippt}, &info));
                    AusDenZuletztBenutztenNehmen(getippt);
                }
                else
                {
                    wxTEST_DIALOG(t.Druecke(GetParam().buttonId),
                                  ExpectDateiWahl(wxID_OK, ordner / fall.gewaehlt, &info));
                }
                EXPECT_EQ(U8(GetParam().dialogTitel), U8(info.title));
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

// A planner's export copied from Windows is often named in capitals. The
// dialog lists .txt in any case as its one file type, and nothing else.
TEST_P(DateiPageTest, TheDialogListsTxtInAnyCaseAsItsOneFileType)
{
    TempOrdner ordner;
    for (const char* name : {"route.txt", "ROUTE.TXT", "Route.Txt", "route.csv"})
        ordner.Datei(name);
    DateiListe liste;
    Lauf(
        [&](WizardTreiber& t) {
            wxTEST_DIALOG(t.Druecke(GetParam().buttonId), ExpectDateiListe(ordner.Pfad(), &liste));
            EXPECT_EQ(DieSeite(), t.Seite());
        },
        DieSeite());
    std::sort(liste.namen.begin(), liste.namen.end());
    EXPECT_EQ((std::vector<std::string>{"ROUTE.TXT", "Route.Txt", "route.txt"}), liste.namen);
    // Described as the toolkit describes "*.txt".
    EXPECT_EQ((std::vector<std::string>{"Dateien (*.txt)"}), liste.typen);
    EXPECT_EQ("Dateien (*.txt)", liste.gewaehlterTyp);
}

// A planner's export from a Windows archive or an old USB stick often has a
// Latin-1 name, or sits in a folder of such a name. Chosen in the dialog,
// the name reaches the setting with its own bytes, and the field shows it as
// GTK does, with U+FFFD for each byte that is not UTF-8. The overwrite
// question on the output page finds the file by those bytes.
TEST_P(DateiPageTest, ANameThatIsNotUtf8GoesThroughByteForByte)
{
    TempOrdner tmp;
    const std::string basis = NamensBytes(tmp.Pfad());
    const std::string ordner = basis + "/Ordner-\xE4";
    ASSERT_EQ(0, mkdir(ordner.c_str(), 0700));
    const std::string strasse = basis + "/Stra\xDF" "e.txt";
    const std::string gross = basis + "/STRA\xDF" "E.TXT";
    for (const std::string& datei : {strasse, gross, basis + "/Stra\xDF" "e.csv", ordner + "/route.txt"})
        ASSERT_TRUE(std::ofstream(datei).good()) << datei;
    const std::string fffd = "\xEF\xBF\xBD";

    const struct
    {
        const char* was;
        DateiDialogSchritte schritte;
        std::string erwartet;  // the setting's bytes
        std::string gezeigt;   // the field's text, UTF-8
        bool vorhanden;
    } faelle[] = {
        {"a Latin-1 file, listed as .txt in either case", {basis, {strasse, gross}, strasse, ""}, strasse,
         basis + "/Stra" + fffd + "e.txt", true},
        {"a file in a Latin-1 folder", {ordner, {ordner + "/route.txt"}, ordner + "/route.txt", ""},
         ordner + "/route.txt", basis + "/Ordner-" + fffd + "/route.txt", true},
        {"a new name typed in a Latin-1 folder", {ordner, {ordner + "/route.txt"}, "", "neu"}, ordner + "/neu.txt",
         basis + "/Ordner-" + fffd + "/neu.txt", false},
    };

    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.was);
        NeueSeiten();
        std::vector<std::string> gelistet;
        const auto ende = Lauf(
            [&](WizardTreiber& t) {
                wxTEST_DIALOG(t.Druecke(GetParam().buttonId),
                              ExpectEchterDateiDialog(fall.schritte, nullptr, &gelistet));
                AusDenZuletztBenutztenNehmen(fall.schritte.waehlen.empty()
                                                 ? fall.schritte.ordner + "/" + fall.schritte.tippen
                                                 : fall.schritte.waehlen);
                EXPECT_EQ(fall.erwartet, NamensBytes(Einstellung()));
                GtkWidget* eingabe = static_cast<GtkWidget*>(NamensFeld()->GetHandle());
                ASSERT_TRUE(GTK_IS_ENTRY(eingabe));
                EXPECT_EQ(fall.gezeigt, gtk_entry_get_text(GTK_ENTRY(eingabe)));

                // Leaving the page keeps the bytes while the field shows the
                // dialog's choice; on the output page an existing file
                // brings the overwrite question, and No keeps the user there.
                const bool frage = GetParam().seite == 3 && fall.vorhanden;
                if (frage)
                {
                    wxTEST_DIALOG(t.Weiter(), ExpectBox(wxID_NO));
                }
                else
                {
                    t.Weiter();
                }
                EXPECT_EQ(frage, !Verlassen(t, DieSeite()));
            },
            DieSeite());
        EXPECT_NE(WizardTreiber::Ende::NieGelaufen, ende);
        EXPECT_EQ(fall.erwartet, NamensBytes(Einstellung()));
        EXPECT_EQ(gelistet.end(), std::find(gelistet.begin(), gelistet.end(), basis + "/Stra\xDF" "e.csv"));
    }
    // Nothing was written in the folder by mistake: "" plus ".txt" is ".txt".
    EXPECT_FALSE(wxFileExists(wxS(".txt")));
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
