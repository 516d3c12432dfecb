// The Start command over names that are not UTF-8: a planner's export from
// a Windows archive, written into a folder copied from an old USB stick.

#include "Dateibytes.h"
#include "EchterDateiDialog.h"
#include "HauptfensterTest.h"
#include "RovakFrameZugriff.h"

#include <gtest/gtest.h>

#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <dirent.h>
#include <set>
#include <string>
#include <sys/stat.h>

namespace
{
using Z = RovakFrameZugriff;

const wxString DATEN = wxS(ROVAK_TEST_DATA "/app/");

// The names in a folder as the file system holds them.
std::set<std::string> NamenIn(const std::string& ordner)
{
    std::set<std::string> namen;
    if (DIR* d = opendir(ordner.c_str()))
    {
        while (const dirent* e = readdir(d))
        {
            const std::string name = e->d_name;
            if (name != "." && name != "..")
                namen.insert(name);
        }
        closedir(d);
    }
    return namen;
}

using StartNamenTest = HauptfensterTest;

// Both names are chosen in the real dialogs; the file is read by its own
// bytes, written under the bytes of its folder, and the summary shows both
// names as GTK does.
TEST_F(StartNamenTest, ALatin1InputIsConvertedIntoALatin1Folder)
{
    const std::string basis = NamensBytes(m_ordner.Pfad());
    const std::string eingabe = basis + "/Stra\xDF" "e.txt";
    const std::string ordner = basis + "/Ordner-\xE4";
    ASSERT_EQ(0, mkdir(ordner.c_str(), 0700));
    const std::string route = LiesBytes(DATEN + "reiseplaner602.txt");
    SchreibBytes(AusNamensBytes(eingabe), route);
    ASSERT_EQ(route, LiesBytes(AusNamensBytes(eingabe)));

    const auto ende = Start([&](WizardTreiber& t) {
        wxTEST_DIALOG(t.Druecke(RovakImportDateiAuswahlPage::ID_DATEI_BUTTON),
                      ExpectEchterDateiDialog({basis, {eingabe}, eingabe, ""}));
        AusDenZuletztBenutztenNehmen(eingabe);
        ASSERT_TRUE(t.Weiter());
        Control<wxRadioBox>(t.Seite(), 1)->SetSelection(PLANER_REISEPLANER_602);
        ASSERT_TRUE(t.Weiter());
        Control<wxRadioBox>(t.Seite(), 1)->SetSelection(ART_TRACK);
        Control<wxTextCtrl>(t.Seite(), 3)->SetValue(wxS("25"));
        ASSERT_TRUE(t.Weiter());
        wxTEST_DIALOG(t.Druecke(RovakExportDateiAuswahlPage::ID_DATEI_BUTTON),
                      ExpectEchterDateiDialog({ordner, {}, "", "route"}));
        AusDenZuletztBenutztenNehmen(ordner + "/route");
        ASSERT_TRUE(t.Fertigstellen());
        EXPECT_FALSE(t.Offen());
    });
    EXPECT_EQ(WizardTreiber::Ende::Fertig, ende);

    EXPECT_EQ((std::set<std::string>{"route.txt"}), NamenIn(ordner));
    EXPECT_EQ(LiesBytes(DATEN + "reiseplaner602-track.txt"), LiesBytes(AusNamensBytes(ordner + "/route.txt")));
    // The input stays as it was, and nothing else was written beside it.
    EXPECT_EQ((std::set<std::string>{"Stra\xDF" "e.txt", "Ordner-\xE4"}), NamenIn(basis));
    EXPECT_EQ(route, LiesBytes(AusNamensBytes(eingabe)));

    const std::string fffd = "\xEF\xBF\xBD";
    EXPECT_EQ("Importdatei:\n" + basis + "/Stra" + fffd + "e.txt\n\nEingabeformat:\nReiseplaner/Travelcenter 6.02\n\n"
              "Ausgabeformat:\nTrack\n\nExportdatei:\n" + basis + "/Ordner-" + fffd + "/route.txt\n",
              gtk_label_get_text(GTK_LABEL(Z::Zusammenfassung(*m_frame)->GetHandle())));
}
}
