#ifndef ROVAK_ROVAKDEUTSCHEKNOEPFE_H
#define ROVAK_ROVAKDEUTSCHEKNOEPFE_H

#include <wx/modalhook.h>

// Gives the standard buttons of every modal dialog (the wizard's Cancel,
// Yes / No / OK of a message box) the labels of the toolkit's catalogue
// before the dialog is shown. wx GTK leaves these buttons to GTK's stock
// items, which GTK translates in the process's language, so under an
// English or C locale they would read "Cancel", "Yes", "No" next to the
// German texts. Where the toolkit's German catalogue is not loaded when a
// dialog comes up, the dialog keeps GTK's stock items. Shows and answers
// nothing itself.
class RovakDeutscheKnoepfe : public wxModalDialogHook
{
public:
    // Registers the program's one hook; later calls do nothing.
    static void Einrichten();

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}
};

#endif
