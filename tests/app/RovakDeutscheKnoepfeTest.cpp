// What GTK itself draws on the toolkit's standard buttons: the wizard's and
// those of message boxes shown for real. GTK translates its stock items in
// the process's language, so CTest runs these tests under locales that are
// not German as well.

#include "LocaleEinrichten.h"
#include "RovakDeutscheKnoepfe.h"
#include "RovakPageTest.h"
#include "Sprachumgebung.h"

#include <wx/button.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stockitem.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <clocale>
#include <string>
#include <vector>

namespace
{
void GtkNachfahren(GtkWidget* widget, std::vector<GtkWidget*>& alle)
{
    alle.push_back(widget);
    if (GTK_IS_CONTAINER(widget))
    {
        std::vector<GtkWidget*> kinder;
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* kind, gpointer liste) { static_cast<std::vector<GtkWidget*>*>(liste)->push_back(kind); },
            &kinder);
        for (GtkWidget* kind : kinder)
            GtkNachfahren(kind, alle);
    }
}

// `widget` and everything below it in GTK's widget tree, in tree order.
std::vector<GtkWidget*> GtkBaum(GtkWidget* widget)
{
    std::vector<GtkWidget*> alle;
    GtkNachfahren(widget, alle);
    return alle;
}

// The text GTK shows on a button, whether it comes from a stock item or
// from a plain label: that of its label widget, without the mnemonic mark.
std::string GtkKnopfText(GtkWidget* knopf)
{
    for (GtkWidget* w : GtkBaum(knopf))
        if (GTK_IS_LABEL(w))
            return gtk_label_get_text(GTK_LABEL(w));
    ADD_FAILURE() << "the GTK button has no label";
    return {};
}

std::string GtkKnopfText(wxButton* knopf)
{
    if (!knopf)
    {
        ADD_FAILURE() << "no such button";
        return {};
    }
    return GtkKnopfText(static_cast<GtkWidget*>(knopf->GetHandle()));
}

// The answer buttons of a message box as GTK shows them, left to right.
std::vector<std::string> BoxKnoepfe(wxMessageDialog* box)
{
    GtkWidget* dialog = static_cast<GtkWidget*>(box->GetHandle());
    std::vector<std::string> texte;
    for (GtkWidget* w : GtkBaum(dialog))
        if (GTK_IS_BUTTON(w) && gtk_dialog_get_response_for_widget(GTK_DIALOG(dialog), w) != GTK_RESPONSE_NONE)
            texte.push_back(GtkKnopfText(w));
    return texte;
}

using Texte = std::vector<std::string>;

const std::string ZURUECK = wxString(L"< Zurück").utf8_str().data();

class RovakDeutscheKnoepfeTest : public RovakPageTest
{
};

// The button's text fits into the room the wizard gave it.
void PasstHinein(wxButton* knopf)
{
    GtkWidget* widget = static_cast<GtkWidget*>(knopf->GetHandle());
    int minimum = 0;
    gtk_widget_get_preferred_width(widget, &minimum, nullptr);
    EXPECT_GE(gtk_widget_get_allocated_width(widget), minimum) << GtkKnopfText(widget);
}

TEST_F(RovakDeutscheKnoepfeTest, WizardUndAbbruchFrageZeigenDeutscheKnoepfe)
{
    Texte frage;
    WizardTreiber::Ende ende = WizardTreiber::Ende::NieGelaufen;
    // A box shown for real is left alone by enclosing scopes as well.
    wxTEST_DIALOG(ende = Lauf([&](WizardTreiber& t) {
        EXPECT_EQ(ZURUECK, GtkKnopfText(t.Knopf(wxID_BACKWARD)));
        EXPECT_EQ("Weiter >", GtkKnopfText(t.Knopf(wxID_FORWARD)));
        EXPECT_EQ("Abbrechen", GtkKnopfText(t.Knopf(wxID_CANCEL)));
        PasstHinein(t.Knopf(wxID_CANCEL));

        GeheZu(t, m_export);
        EXPECT_EQ(ZURUECK, GtkKnopfText(t.Knopf(wxID_BACKWARD)));
        EXPECT_EQ("Fertigstellen", GtkKnopfText(t.Knopf(wxID_FORWARD)));
        EXPECT_EQ("Abbrechen", GtkKnopfText(t.Knopf(wxID_CANCEL)));

        // The cancel question as the user sees it; its No keeps the wizard.
        wxTEST_DIALOG(t.Abbrechen(), ExpectEchteBox(wxID_NO, [&](wxMessageDialog* box) { frage = BoxKnoepfe(box); }));
        EXPECT_TRUE(t.Offen());
    }),
                  ExpectBox(wxID_YES).Optional());
    EXPECT_EQ(WizardTreiber::Ende::VomTreiberGeschlossen, ende);
    EXPECT_EQ((Texte{"Nein", "Ja"}), frage);
}

// Finds no catalogue, as on a machine without the toolkit's translations.
class KeinKatalog : public wxTranslationsLoader
{
public:
    wxMsgCatalog* LoadCatalog(const wxString&, const wxString&) override { return nullptr; }
    wxArrayString GetAvailableTranslations(const wxString&) const override { return {}; }
};

// For its lifetime the toolkit's current translations are a set of their
// own whose loader finds no catalogue; a locale initialised meanwhile keeps
// them. Then the program locale's translations are current again: the
// toolkit makes them current only when a locale that followed it ends, so
// one is initialised (in "C", without catalogue) and ended at once.
class OhneToolkitKatalog
{
public:
    OhneToolkitKatalog() : m_vorher(wxTranslations::Get())
    {
        auto* ohne = new wxTranslations;
        ohne->SetLoader(new KeinKatalog);
        wxTranslations::Set(ohne);
    }
    ~OhneToolkitKatalog()
    {
        const std::string prozess = std::setlocale(LC_ALL, nullptr);
        wxTranslations::Set(nullptr);
        {
            wxLogNull keinLog;
            wxLocale zurueck;
            zurueck.Init(wxEmptyString, "C", "C", false);
        }
        std::setlocale(LC_ALL, prozess.c_str());
        EXPECT_EQ(m_vorher, wxTranslations::Get()) << "the program's translations are not back";
    }
    OhneToolkitKatalog(const OhneToolkitKatalog&) = delete;
    OhneToolkitKatalog& operator=(const OhneToolkitKatalog&) = delete;

private:
    wxTranslations* m_vorher;
};

// On a German desktop whose toolkit lacks its German catalogue, GTK's own
// German labels stay: the catalogue would only give its English originals.
TEST_F(RovakDeutscheKnoepfeTest, OhneDenKatalogDesToolkitsBleibenGtksDeutscheKnoepfe)
{
    Sprachumgebung umgebung;
    const std::string locpath = Sprachumgebung::OrdnerMitDeutsch();
    if (locpath.empty())
        GTEST_SKIP() << "localedef cannot make de_DE.UTF-8 here";
    wxSetEnv("LOCPATH", locpath);
    wxSetEnv("LANG", "de_DE.UTF-8");

    std::string abbrechen;
    Texte frage;
    {
        OhneToolkitKatalog ohneKatalog;
        wxLocale locale;
        LocaleEinrichten(locale);
        ASSERT_STREQ("de_DE.UTF-8", std::setlocale(LC_MESSAGES, nullptr));
        ASSERT_EQ("&Cancel", U8(wxGetStockLabel(wxID_CANCEL))) << "the toolkit found its catalogue";

        // GTK gives a stock button its label when the button is made.
        NeueSeiten();
        wxTEST_DIALOG(Lauf([&](WizardTreiber& t) {
            abbrechen = GtkKnopfText(t.Knopf(wxID_CANCEL));
            wxTEST_DIALOG(t.Abbrechen(), ExpectEchteBox(wxID_NO, [&](wxMessageDialog* box) { frage = BoxKnoepfe(box); }));
        }),
                      ExpectBox(wxID_YES).Optional());
    }
    EXPECT_EQ("Abbrechen", abbrechen);
    EXPECT_EQ((Texte{"Nein", "Ja"}), frage);
    EXPECT_EQ("Ab&brechen", U8(wxGetStockLabel(wxID_CANCEL)));
}

struct BoxFall
{
    const char* name;
    long stil;
    Texte knoepfe;
    int klick;     // the button pressed
    int ergebnis;  // what wxMessageBox returns then
};

class RovakDeutscheKnoepfeBoxTest : public testing::TestWithParam<BoxFall>
{
};

TEST_P(RovakDeutscheKnoepfeBoxTest, GtkZeigtDieKnoepfeDeutschUndSieAntworten)
{
    const BoxFall& fall = GetParam();
    Texte knoepfe;
    wxString titel;
    int ergebnis = 0;
    wxTEST_DIALOG(ergebnis = wxMessageBox(L"Soll diese Datei wirklich überschrieben werden?", L"Achtung", fall.stil),
                  ExpectEchteBox(fall.klick, [&](wxMessageDialog* box) {
                      knoepfe = BoxKnoepfe(box);
                      titel = wxString::FromUTF8(gtk_window_get_title(GTK_WINDOW(box->GetHandle())));
                  }));
    EXPECT_EQ(fall.knoepfe, knoepfe);
    EXPECT_EQ(fall.ergebnis, ergebnis);
    EXPECT_EQ(L"Achtung", titel);
}

INSTANTIATE_TEST_SUITE_P(
    Stile, RovakDeutscheKnoepfeBoxTest,
    testing::Values(BoxFall{"JaNein", wxYES_NO | wxICON_QUESTION, {"Nein", "Ja"}, wxID_YES, wxYES},
                    BoxFall{"JaNeinWarnung", wxYES_NO | wxICON_EXCLAMATION, {"Nein", "Ja"}, wxID_NO, wxNO},
                    BoxFall{"Ok", wxOK | wxICON_NONE, {"OK"}, wxID_OK, wxOK},
                    BoxFall{"JaNeinAbbrechen", wxYES_NO | wxCANCEL, {"Nein", "Abbrechen", "Ja"}, wxID_CANCEL, wxCANCEL},
                    // With labels of its own, wx GTK puts OK first.
                    BoxFall{"OkAbbrechen", wxOK | wxCANCEL, {"OK", "Abbrechen"}, wxID_CANCEL, wxCANCEL}),
    [](const testing::TestParamInfo<BoxFall>& i) { return std::string(i.param.name); });

// Labels a box's caller chose are kept, umlauts and mnemonics included.
TEST(RovakDeutscheKnoepfeEigeneTest, EigeneBeschriftungBleibt)
{
    wxMessageDialog box(nullptr, L"Eine Datei mit diesem Namen existiert bereits", L"Achtung", wxYES_NO);
    box.SetYesNoLabels(L"&Überschreiben", L"&Behalten");
    Texte knoepfe;
    int ergebnis = 0;
    wxTEST_DIALOG(ergebnis = box.ShowModal(),
                  ExpectEchteBox(wxID_YES, [&](wxMessageDialog* b) { knoepfe = BoxKnoepfe(b); }));
    EXPECT_EQ((Texte{"Behalten", wxString(L"Überschreiben").utf8_str().data()}), knoepfe);
    EXPECT_EQ(wxID_YES, ergebnis);
}

// The program's hook also works when it comes first, before a test's hook
// answers the box: it shows nothing and leaves the box as it was.
TEST(RovakDeutscheKnoepfeEigeneTest, VorDemTestHookBleibtDieAntwortDesTests)
{
    BoxInfo box;
    int ergebnis = 0;
    wxTEST_DIALOG(([&] {
                      RovakDeutscheKnoepfe zuerst;
                      zuerst.Register();
                      ergebnis = wxMessageBox(L"Wollen Sie wirklich abbrechen?", L"Sicher?",
                                              wxYES_NO | wxICON_QUESTION, nullptr);
                  })(),
                  ExpectBox(wxID_NO, &box));
    EXPECT_EQ(wxNO, ergebnis);
    EXPECT_EQ(L"Wollen Sie wirklich abbrechen?", box.message);
    EXPECT_EQ(L"Sicher?", box.caption);
    EXPECT_EQ(wxYES_NO | wxICON_QUESTION, BoxArt(box));
}
}
