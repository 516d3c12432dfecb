/*
 * IMPLEMENT_APP supplies the program's entry point and creates a RovakApp.
 */
#include "RovakApp.h"

IMPLEMENT_APP(RovakApp)
