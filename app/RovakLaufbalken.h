#ifndef ROVAK_ROVAKLAUFBALKEN_H
#define ROVAK_ROVAKLAUFBALKEN_H

#include "RovakFortschrittsbalken.h"
#include "RovakVerzoegerteAnzeige.h"

// The progress bar of a running conversion: GetValue follows every line at
// once, GTK's bar only when the progress is drawn.
class RovakLaufbalken : public RovakVerzoegerteAnzeige<RovakFortschrittsbalken>
{
public:
    using RovakVerzoegerteAnzeige::RovakVerzoegerteAnzeige;

    void SetValue(int wert) override;

private:
    void Uebergeben() override;
};

#endif
