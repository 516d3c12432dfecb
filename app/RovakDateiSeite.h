#ifndef ROVAK_ROVAKDATEISEITE_H
#define ROVAK_ROVAKDATEISEITE_H

// What the input file page and the output file page have in common: their
// controls, their file dialog, the refusal of an empty name, and the test
// whether two names denote the same file.

#include <wx/string.h>
#include <wx/wizard.h>

class wxButton;
class wxStaticText;
class wxTextCtrl;

struct DateiSeitenControls
{
    wxStaticText* einleitung;
    wxStaticText* label;
    wxTextCtrl* name;
    wxButton* button;
};

// Creates the intro text, the label, the name field and the button of a file
// page, in this order (also the keyboard order), at their fixed positions;
// where the font makes a control reach down to the next one's place, the
// next moves below it. The button grows where 150 x 30 would cut its text.
DateiSeitenControls DateiSeiteAufbauen(wxWizardPage* seite, const wxString& einleitung,
                                       const wxString& label, wxWindowID buttonId);

// The name a file dialog chose, as the file system holds it, and the form in
// which the field shows it. A name whose bytes are not UTF-8 differs from
// its readable form, so the field alone cannot carry it.
struct DialogWahl
{
    wxString pfad;
    wxString anzeige;
};

// Runs the file dialog (style wxFD_OPEN or wxFD_SAVE, the one file type
// *.txt in any case: ROUTE.TXT, Route.Txt, route.txt, also where the rest of
// the name is not UTF-8). On OK stores the chosen path (see MitTxtEndung),
// byte for byte, in `einstellung` and `wahl`, then shows its readable form
// in `feld`; otherwise changes nothing.
void DateiImDialogWaehlen(wxWindow* seite, const wxString& titel, long stil, wxString& einstellung,
                          wxTextCtrl* feld, DialogWahl& wahl);

// GTK's file dialog does not add the filter's extension: a new name without
// one gets ".txt". An existing file keeps its name, so a file picked in the
// dialog is the file that is used.
wxString MitTxtEndung(const wxString& pfad);

// The "Achtung" box of a refused move; the caller vetoes once it is closed.
void ZeigeAblehnung(wxWindow* seite, const wxString& text);

// For a forward move: refuses an empty name (blanks count as a name) with
// its message and a veto, then stores the field's name in `einstellung`,
// refused or not: the dialog's choice while the field still shows it, else
// the typed text. Returns false, doing nothing, for a move back.
bool NamenPruefenUndSpeichern(wxWizardEvent& event, wxWindow* seite, const wxTextCtrl* feld,
                              const DialogWahl& wahl, wxString& einstellung);

// True when `a` and `b` both exist and are the same file system entry (the
// same device and inode), however spelled: links, "..", "." and relative
// names are resolved by the system, as they will be when the files are
// opened. False when either does not exist, so only the exact text can
// match a new name.
bool DieselbeDatei(const wxString& a, const wxString& b);

#endif
