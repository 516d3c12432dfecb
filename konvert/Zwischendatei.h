#ifndef ROVAK_ZWISCHENDATEI_H
#define ROVAK_ZWISCHENDATEI_H

#include <wx/file.h>
#include <wx/string.h>

// A file written in the folder of `ziel` under a short name of its own that
// takes the place of `ziel` only once all of it has been written. wxTempFile
// names its file after the target plus six characters, which no file system
// takes for a name near its limit of 255 bytes, and leaves that file behind
// when the final rename fails. This one is removed on every failure.
class Zwischendatei
{
public:
    explicit Zwischendatei(const wxString& ziel);
    ~Zwischendatei();

    bool IsOpened() const { return m_datei.IsOpened(); }
    // False when not every byte could be written.
    bool Write(const wxString& text, const wxMBConv& conv);
    // Closes the file and renames it to `ziel`, replacing what is there.
    // On failure the file is removed and `ziel` left as it was.
    bool Commit();

private:
    void Entfernen();

    wxString m_ziel;
    wxString m_name;
    wxFile m_datei;

    Zwischendatei(const Zwischendatei&) = delete;
    Zwischendatei& operator=(const Zwischendatei&) = delete;
};

#endif
