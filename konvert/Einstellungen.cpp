#include "Einstellungen.h"

// Definition order matters: static destruction runs in reverse, so
// exportDatei goes before importDatei.
wxString importDatei;
wxString exportDatei;
int eingabeFormat = 0;
int ausgabeFormat = 0;
std::int32_t wegepunkteProRoute = 0;
