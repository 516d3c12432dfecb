/*
 * SetValue keeps each value and marks it new; Uebergeben passes it on through DoSetGauge.
 */
#include "RovakLaufbalken.h"

void RovakLaufbalken::SetValue(int wert)
{
    wxCHECK_RET(wert <= m_rangeMax, wxS("invalid value in RovakLaufbalken::SetValue()"));
    m_gaugePos = wert;
    Neu();
}

void RovakLaufbalken::Uebergeben()
{
    DoSetGauge();
}
