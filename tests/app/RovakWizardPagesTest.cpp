// What all four pages share: the cancel question, the layout in the shared
// page area, and new pages showing their defaults in every run.

#include "RovakPageTest.h"

#include "Einstellungen.h"
#include "FensterHilfen.h"
#include "RovakSeitenLayout.h"

#include <wx/radiobox.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <tuple>

namespace
{
// The three ways of asking to cancel; AbbruchName names them from a table indexed by the
// enumerator's value, so both orders must match.
enum class Weg
{
    Knopf,
    Escape,
    Schliessfeld
};

// Runs once for each page index 0 to 3, each way of cancelling and each answer to the question;
// Aendere and IstGeaendert must agree on the controls and values of each page.
class AbbruchTest : public RovakPageTest,
                    public testing::WithParamInterface<std::tuple<int, Weg, int>>
{
protected:
    // Changes the entry of page `nr` from its default.
    void Aendere(int nr)
    {
        // Pages 0 and 3 share a layout whose file entry is child 2; page 1 gets a radio selection,
        // page 2 a radio selection and a count. Any other index changes nothing.
        switch (nr)
        {
        case 0:
        case 3:
            Control<wxTextCtrl>(Seite(nr), 2)->SetValue(wxS("geaendert.txt"));
            break;
        case 1:
            Control<wxRadioBox>(Seite(nr), 1)->SetSelection(3);
            break;
        case 2:
            Control<wxRadioBox>(Seite(nr), 1)->SetSelection(0);
            Control<wxTextCtrl>(Seite(nr), 3)->SetValue(wxS("10"));
            break;
        }
    }

    // True when the page still shows exactly what Aendere set; any index other than 0, 1 and 3 is
    // checked as page 2.
    bool IstGeaendert(int nr)
    {
        switch (nr)
        {
        case 0:
        case 3:
            return Control<wxTextCtrl>(Seite(nr), 2)->GetValue() == wxS("geaendert.txt");
        case 1:
            return Control<wxRadioBox>(Seite(nr), 1)->GetSelection() == 3;
        default:
            return Control<wxRadioBox>(Seite(nr), 1)->GetSelection() == 0 &&
                   Control<wxTextCtrl>(Seite(nr), 3)->GetValue() == wxS("10");
        }
    }
};

TEST_P(AbbruchTest, CancellingAsksFirstAndNoKeepsThePageAsItWas)
{
    const int nr = std::get<0>(GetParam());
    const Weg weg = std::get<1>(GetParam());
    const int antwort = std::get<2>(GetParam());
    // Only wxID_YES confirms; wxID_NO and wxID_CANCEL, the closed box, must both leave the wizard
    // open.
    const bool ja = antwort == wxID_YES;

    // The globals are copied after the edit but before the cancel, so the checks after the run
    // show whether cancelling stored anything.
    wxString import, export_;
    int eingabe = 0, ausgabe = 0;
    std::int32_t wegepunkte = 0;
    const auto ende = Lauf([&](WizardTreiber& t) {
        GeheZu(t, Seite(nr));
        Aendere(nr);
        import = importDatei;
        export_ = exportDatei;
        eingabe = eingabeFormat;
        ausgabe = ausgabeFormat;
        wegepunkte = wegepunkteProRoute;

        BoxInfo box;
        // The question must come up for each way and gets answered with `antwort`; `box` records
        // message, caption, style and parent.
        wxTEST_DIALOG(weg == Weg::Knopf ? t.Abbrechen() : weg == Weg::Escape ? t.Escape() : t.Schliessen(),
                      ExpectBox(antwort, &box));
        EXPECT_EQ("Wollen Sie wirklich abbrechen?", U8(box.message));
        EXPECT_EQ("Sicher?", U8(box.caption));
        EXPECT_EQ(wxYES_NO | wxICON_QUESTION, BoxArt(box));
        EXPECT_EQ(m_wizard, box.parent);

        // After Yes the modal loop has ended; after any other answer the same page stays current
        // with the edit still in place.
        EXPECT_EQ(!ja, t.Offen());
        if (!ja)
        {
            EXPECT_EQ(Seite(nr), t.Seite());
            EXPECT_TRUE(IstGeaendert(nr));
        }
    });
    // After No, or a closed box, the script returns with the wizard open, so the driver ends the
    // run itself.
    EXPECT_EQ(ja ? WizardTreiber::Ende::Abgebrochen : WizardTreiber::Ende::VomTreiberGeschlossen, ende);

    // Cancelling stores nothing.
    EXPECT_EQ(U8(import), U8(importDatei));
    EXPECT_EQ(U8(export_), U8(exportDatei));
    EXPECT_EQ(eingabe, eingabeFormat);
    EXPECT_EQ(ausgabe, ausgabeFormat);
    EXPECT_EQ(wegepunkte, wegepunkteProRoute);
}

// The name is the one-based page, the way and the answer: (2, Weg::Escape, wxID_CANCEL) gives
// "Seite3EscapeBoxGeschlossen".
std::string AbbruchName(const testing::TestParamInfo<std::tuple<int, Weg, int>>& i)
{
    const char* const wege[] = {"Knopf", "Escape", "Schliessfeld"};
    const int antwort = std::get<2>(i.param);
    return "Seite" + std::to_string(std::get<0>(i.param) + 1) + wege[static_cast<int>(std::get<1>(i.param))] +
           (antwort == wxID_YES ? "Ja" : antwort == wxID_NO ? "Nein" : "BoxGeschlossen");
}

// 4 pages × 3 ways × 3 answers make 36 cases.
INSTANTIATE_TEST_SUITE_P(JedeSeite, AbbruchTest,
                         testing::Combine(testing::Range(0, 4),
                                          testing::Values(Weg::Knopf, Weg::Escape, Weg::Schliessfeld),
                                          // A closed box counts as No.
                                          testing::Values(wxID_YES, wxID_NO, wxID_CANCEL)),
                         AbbruchName);

// GTK lays a page out in the frame after it was shown; until then its
// widgets keep the sizes of an earlier layout.
bool VonGtkAngeordnet(const wxWindow* seite)
{
    // Compares each child's GTK allocation with the size wx set; one mismatch means GTK has not
    // laid this page out yet.
    for (const wxWindow* w : seite->GetChildren())
    {
        GtkAllocation a;
        gtk_widget_get_allocation(GTK_WIDGET(w->GetHandle()), &a);
        if (wxSize(a.width, a.height) != w->GetSize())
            return false;
    }
    return true;
}

// GTK draws a label's text into the room it gave the label, so the text is
// cut where that room is smaller than the label's minimum. Static texts are
// labels; buttons, radio boxes and frames hold theirs as GTK children. An
// entry draws its text into its text area, which must hold a line.
void PruefeTexte(GtkWidget* widget, const wxWindow* control)
{
    // The wx class name serves only in failure messages; recursion passes the same control down,
    // so nested GTK widgets are reported by their wx owner.
    const std::string art = U8(control->GetClassInfo()->GetClassName());
    // Only mapped labels with text are checked, since a hidden or empty label draws nothing that
    // could be cut.
    if (GTK_IS_LABEL(widget) && gtk_widget_get_mapped(widget) && *gtk_label_get_text(GTK_LABEL(widget)))
    {
        GtkRequisition braucht;
        gtk_widget_get_preferred_size(widget, &braucht, nullptr);
        GtkAllocation hat;
        gtk_widget_get_allocation(widget, &hat);
        EXPECT_TRUE(hat.width >= braucht.width && hat.height >= braucht.height)
            << art << " cuts \"" << gtk_label_get_text(GTK_LABEL(widget)) << "\": it has " << hat.width << "x"
            << hat.height << ", the text needs " << braucht.width << "x" << braucht.height;
    }
    if (GTK_IS_ENTRY(widget))
    {
        GdkRectangle text;
        gtk_entry_get_text_area(GTK_ENTRY(widget), &text);
        int breite = 0, hoehe = 0;
        pango_layout_get_pixel_size(gtk_entry_get_layout(GTK_ENTRY(widget)), &breite, &hoehe);
        // The entry's text area must be at least as tall as its Pango layout in pixels.
        EXPECT_GE(text.height, hoehe) << art << " cuts its line of text";
    }
    if (GTK_IS_CONTAINER(widget))
    {
        // gtk_container_forall also visits internal children, which is how the labels inside
        // buttons, radio boxes and frames are reached.
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* kind, gpointer c) { PruefeTexte(kind, static_cast<const wxWindow*>(c)); },
            const_cast<wxWindow*>(control));
    }
}

// Every control of the shown page lies inside the page area, no two cover
// each other (only a frame holds the controls inside it), and none cuts its
// text.
void PruefeLayout(wxWizardPage* seite)
{
    // Child rectangles are in client coordinates, so the page area starts at 0,0.
    const wxRect bereich(wxPoint(0, 0), seite->GetClientSize());
    const wxWindowList& kinder = seite->GetChildren();
    for (wxWindow* w : kinder)
    {
        EXPECT_TRUE(bereich.Contains(w->GetRect()))
            << w->GetClassInfo()->GetClassName() << " " << U8(w->GetLabel()) << " at "
            << w->GetRect().x << "," << w->GetRect().y << " " << w->GetRect().width << "x"
            << w->GetRect().height << " outside the page area " << bereich.width << "x" << bereich.height;
    }
    // Each unordered pair is checked once; an overlap passes only when one side is a wxStaticBox
    // that wholly contains the other.
    for (size_t i = 0; i < kinder.size(); ++i)
    {
        for (size_t j = i + 1; j < kinder.size(); ++j)
        {
            const wxRect a = kinder[i]->GetRect();
            const wxRect b = kinder[j]->GetRect();
            if (!a.Intersects(b))
                continue;
            const bool rahmenUm = (dynamic_cast<wxStaticBox*>(kinder[i]) && a.Contains(b)) ||
                                  (dynamic_cast<wxStaticBox*>(kinder[j]) && b.Contains(a));
            EXPECT_TRUE(rahmenUm) << U8(kinder[i]->GetLabel()) << " and " << U8(kinder[j]->GetLabel())
                                  << " overlap";
        }
    }
    // The geometry checks above use wx rectangles alone; the text checks need GTK's allocations,
    // so they wait for the layout, and the ASSERT leaves PruefeLayout when it never comes.
    ASSERT_TRUE(WarteBis([&] { return VonGtkAngeordnet(seite); })) << "GTK never laid the page out";
    for (wxWindow* w : kinder)
        PruefeTexte(GTK_WIDGET(w->GetHandle()), w);
}

TEST_F(RovakPageTest, EveryPageFitsIntoTheSharedPageAreaWithoutOverlaps)
{
    // Measured before the run; the shared area must hold at least the best size of the import
    // page's first child.
    const wxSize einleitung = m_import->GetChildren()[0]->GetBestSize();
    Lauf([&](WizardTreiber& t) {
        const wxSize bereich = t.Seite()->GetSize();
        EXPECT_GE(bereich.x, einleitung.x);
        EXPECT_GE(bereich.y, einleitung.y);
        for (int nr = 0; nr < 4; ++nr)
        {
            SCOPED_TRACE(nr + 1);
            GeheZu(t, Seite(nr));
            // Every page must get the same area as the first one shown.
            EXPECT_EQ(bereich, t.Seite()->GetSize()) << "one area for all pages";
            PruefeLayout(t.Seite());
        }
    });
}

// The file pages keep their fixed places wherever the font leaves room, and
// otherwise move a control just below the one above it.
TEST_F(RovakPageTest, FilePagesMoveAControlBelowATallerOneAbove)
{
    const int festesY[] = {0, 165, 190, 220};
    for (wxWizardPage* seite : {Seite(0), Seite(3)})
    {
        SCOPED_TRACE(seite->GetClassInfo()->GetClassName());
        const wxWindowList& kinder = seite->GetChildren();
        ASSERT_EQ(4u, kinder.size());
        EXPECT_EQ(wxPoint(0, 0), kinder[0]->GetPosition());
        for (size_t i = 1; i < kinder.size(); ++i)
        {
            const int darueberBis = kinder[i - 1]->GetRect().GetBottom() + 1;
            // If the control above ends at 170, past the fixed 165, the control goes to 170 +
            // SEITEN_ABSTAND; if it ends at 160, it keeps 165.
            const int soll = darueberBis <= festesY[i] ? festesY[i] : darueberBis + SEITEN_ABSTAND;
            EXPECT_EQ(0, kinder[i]->GetPosition().x) << "control " << i;
            EXPECT_EQ(soll, kinder[i]->GetPosition().y) << "control " << i;
        }
        // Child 2, the file entry, has a fixed 400 × 25; child 3 only has a minimum.
        EXPECT_EQ(400, kinder[2]->GetSize().x);
        EXPECT_EQ(25, kinder[2]->GetSize().y);
        EXPECT_GE(kinder[3]->GetSize().x, 150);
        EXPECT_GE(kinder[3]->GetSize().y, 30);
    }
}

TEST_F(RovakPageTest, NewPagesShowTheirDefaultsInTheNextRun)
{
    TempOrdner ordner;
    const auto erster = Lauf([&](WizardTreiber& t) {
        Control<wxTextCtrl>(m_import, 2)->SetValue(ordner / wxS("ein.txt"));
        t.Weiter();
        // Selection 5 is the planner entry that gives FORMAT_MOTORRADPLANER, and selection 0 below
        // gives AUSGABE_ROUTE; both differ from the defaults checked later.
        Control<wxRadioBox>(m_version, 1)->SetSelection(5);
        t.Weiter();
        Control<wxRadioBox>(m_ausgabe, 1)->SetSelection(0);
        Control<wxTextCtrl>(m_ausgabe, 3)->SetValue(wxS("40"));
        t.Weiter();
        Control<wxTextCtrl>(m_export, 2)->SetValue(ordner / wxS("aus.txt"));
        t.Fertigstellen();
    });
    ASSERT_EQ(WizardTreiber::Ende::Fertig, erster);
    EXPECT_EQ(FORMAT_MOTORRADPLANER, eingabeFormat);
    EXPECT_EQ(AUSGABE_ROUTE, ausgabeFormat);
    EXPECT_EQ(40, wegepunkteProRoute);

    // Fresh pages after a finished run: they must show selection 1, count 25 and empty file names,
    // not the values the first run stored.
    NeueSeiten();
    const auto zweiter = Lauf([&](WizardTreiber& t) {
        EXPECT_EQ("", U8(Control<wxTextCtrl>(m_import, 2)->GetValue()));
        GeheZu(t, m_version);
        EXPECT_EQ(1, Control<wxRadioBox>(m_version, 1)->GetSelection());
        t.Weiter();
        EXPECT_EQ(1, Control<wxRadioBox>(m_ausgabe, 1)->GetSelection());
        EXPECT_EQ("25", U8(Control<wxTextCtrl>(m_ausgabe, 3)->GetValue()));
        t.Weiter();
        EXPECT_EQ("", U8(Control<wxTextCtrl>(m_export, 2)->GetValue()));
    });
    // The second script never presses Finish, so the driver closes the wizard.
    EXPECT_EQ(WizardTreiber::Ende::VomTreiberGeschlossen, zweiter);
}
}
