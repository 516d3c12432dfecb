#ifndef ROVAK_ROVAKSTATUSZEILE_H
#define ROVAK_ROVAKSTATUSZEILE_H

#include "RovakVerzoegerteAnzeige.h"

#include <wx/stattext.h>

#include <unordered_map>

// The status line of a conversion, which shows the input line last
// converted, an "&" in it as it is. GTK lays out the whole text of a label
// whenever it is given one: for the line of a damaged file, megabytes long,
// that takes many seconds and hundreds of megabytes. The status line keeps
// every text it is given, but hands GTK only its start, as much as the
// window can show. Characters that GTK draws without width (a soft hyphen,
// say) take no room, so a damaged line of thousands of them still shows
// the text behind them.
class RovakStatuszeile : public RovakVerzoegerteAnzeige<wxStaticText>
{
public:
    RovakStatuszeile(wxWindow* parent, const wxPoint& pos);

    // The text is kept as it is: escaping the "&" of a long line for the
    // label and taking it out again for GTK would cost more than the rest.
    void SetLabelText(const wxString& text) override;
    wxString GetLabelText() const override { return m_text; }
    // A status line has no access key.
    void SetLabel(const wxString& label) override { SetLabelText(RemoveMnemonics(label)); }
    wxString GetLabel() const override { return EscapeMnemonics(m_text); }

private:
    // Fits the status line to the text it hands GTK.
    void Uebergeben() override;
    // How many characters from the start hold `sichtbare` that GTK draws
    // with a width.
    size_t Umfasst(size_t sichtbare);
    bool HatBreite(wxUniChar zeichen);

    wxString m_text;
    // Whether GTK draws a character with a width, by its code.
    std::unordered_map<wxUniChar::value_type, bool> m_breite;
};

#endif
