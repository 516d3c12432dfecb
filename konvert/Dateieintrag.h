#ifndef ROVAK_DATEIEINTRAG_H
#define ROVAK_DATEIEINTRAG_H

// What a name denotes in the file system, as opening it would find it:
// links are followed. FIFOs, devices and sockets are neither files nor
// folders; opening a FIFO for writing blocks until someone reads it.

#include <wx/string.h>

enum class Eintragsart
{
    Keiner,            // nothing of that name
    Datei,             // a regular file, or a link to one
    Ordner,            // a folder, or a link to one
    Sonderdatei,       // a FIFO, a device or a socket, or a link to one
    VerwaisterVerweis  // a link whose target does not exist
};

Eintragsart ArtDesEintrags(const wxString& name);

#endif
