#ifndef ROVAK_ROVAKSEITENLAYOUT_H
#define ROVAK_ROVAKSEITENLAYOUT_H

// The wizard pages place their controls at fixed pixel positions. Where the
// system font makes a control larger than the room the fixed layout leaves
// for it, the controls after it move on so that none covers another.

#include <wx/sizer.h>
#include <wx/wizard.h>

// Gap between a control and one that had to move out of its way.
constexpr int SEITEN_ABSTAND = 5;

// `soll` if it lies at or beyond `belegtBis` (the end of the space already
// taken), else just beyond it.
inline int NichtVor(int soll, int belegtBis)
{
    return soll >= belegtBis ? soll : belegtBis + SEITEN_ABSTAND;
}

// NichtVor for a control placed under `darueber`.
inline int NichtUnter(int soll, const wxWindow* darueber)
{
    return NichtVor(soll, darueber->GetRect().GetBottom() + 1);
}

// Lets the wizard's page area, which all pages share, grow to hold this
// page's controls; without it a control that the font pushed outward would
// be cut off at the edge of the area.
inline void SeitenbereichUmfasst(wxWizard* wizard, wxWizardPage* seite)
{
    wizard->GetPageAreaSizer()->Add(seite);
}

#endif
