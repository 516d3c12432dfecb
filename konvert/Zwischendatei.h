#ifndef ROVAK_ZWISCHENDATEI_H
#define ROVAK_ZWISCHENDATEI_H

#include "Ausgabeort.h"

#include <wx/file.h>
#include <wx/string.h>

#include <string>

// A file written in the folder of `ziel` under a short name of its own that
// takes the place of `ziel` only once all of it has been written. wxTempFile
// names its file after the target plus six characters, which no file system
// takes for a name near its limit of 255 bytes nor beside a path near the
// system's limit, and leaves that file behind when the final rename fails.
// This one is made relative to the open folder and removed on every failure.
// `ziel` must outlive it.
class Zwischendatei
{
public:
    explicit Zwischendatei(const Ausgabeort& ziel);
    ~Zwischendatei();

    bool IsOpened() const { return m_datei.IsOpened(); }
    // The system's error code when the file could not be made.
    int Fehler() const { return m_fehler; }
    // False when not every byte could be written.
    bool Write(const wxString& text, const wxMBConv& conv);
    // Closes the file and renames it to `ziel`, replacing what is there.
    // On failure the file is removed and `ziel` left as it was.
    bool Commit();

private:
    void Entfernen();

    int m_ordner;
    std::string m_ziel;
    std::string m_name;
    wxFile m_datei;
    int m_fehler = 0;

    Zwischendatei(const Zwischendatei&) = delete;
    Zwischendatei& operator=(const Zwischendatei&) = delete;
};

#endif
