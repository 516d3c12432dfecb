#ifndef ROVAK_ROVAKKONVERT_H
#define ROVAK_ROVAKKONVERT_H

#include "Einstellungen.h"
#include "Punkt.h"

#include <wx/string.h>
#include <wx/textfile.h>

// Converts one route description into a Waypoint+ file. The input is read
// whole at the start and the output collected in memory until the end, so
// no file is held open between two calls.
class RovakKonvert
{
public:
    RovakKonvert(wxString importName, wxString exportName);

    bool OpenInput();
    bool OpenOutput();
    int GetInputLineCount() const;
    wxString GetStatus() const;
    void ConvertLine(int i);
    void CloseInput();
    // False when a line could not be written or the file not put in place;
    // the output then stays as OpenOutput left it.
    bool WriteOutput();

private:
    void AddPoint(const Punkt& punkt);
    void HaengeZeileAn(wxString zeile);
    bool SchreibeAusgabe();
    void MeldeNichtErstellt(int fehler) const;

    int m_letzteZeile;
    int m_routenNummer;
    int m_zeilenZahl;
    int m_punktNummer;
    wxString m_importDatei;
    wxString m_exportDatei;
    wxTextFile m_eingabe;
    wxTextFile m_ausgabe;

    RovakKonvert(const RovakKonvert&) = delete;
    RovakKonvert& operator=(const RovakKonvert&) = delete;
};

#endif
