#ifndef ROVAK_AUSGABEORT_H
#define ROVAK_AUSGABEORT_H

#include <wx/string.h>

#include <string>
#include <sys/types.h>

// Where a file written under `name` ends up, as the shell's ">" would put
// it: links are followed to their target, also to one that does not exist
// yet. The folder is held open and the final name kept on its own, so that
// files beside it are made relative to the folder and any path the system
// accepts stays usable, however long.
class Ausgabeort
{
public:
    explicit Ausgabeort(const wxString& name);
    ~Ausgabeort();

    // False when nothing can be written there: see Fehler().
    bool IsOk() const { return m_ordner >= 0; }
    // The system's error code of a failure the file layer would report, or
    // 0 for a refusal that has nothing to report: a link loop, a link into a
    // missing folder, or a FIFO, device or socket, which is no file a route
    // can replace.
    int Fehler() const { return m_fehler; }

    int Ordner() const { return m_ordner; }
    const std::string& Name() const { return m_name; }
    // Whether a regular file is there now, and its permission bits.
    bool Vorhanden() const { return m_vorhanden; }
    mode_t Modus() const { return m_modus; }

private:
    void Folge(std::string pfad);
    bool OeffneOrdner(const std::string& ordner, bool ueberVerweis);
    void Scheitern(int fehler);

    int m_ordner = -1;
    std::string m_name;
    bool m_vorhanden = false;
    mode_t m_modus = 0;
    int m_fehler = 0;

    Ausgabeort(const Ausgabeort&) = delete;
    Ausgabeort& operator=(const Ausgabeort&) = delete;
};

#endif
