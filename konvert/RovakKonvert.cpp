#include "RovakKonvert.h"

#include "Ausgabeort.h"
#include "Ausgabezeilen.h"
#include "Dateieintrag.h"
#include "ParseLine.h"
#include "Zwischendatei.h"

#include <wx/file.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include <new>

RovakKonvert::RovakKonvert(wxString importName, wxString exportName)
    : m_letzteZeile(-1),
      m_routenNummer(1),
      m_zeilenZahl(0),
      m_punktNummer(1),
      m_importDatei(importName),
      m_exportDatei(exportName)
{
}

bool RovakKonvert::OpenInput()
{
    // Only a regular file is read. A folder opens for reading on Linux and
    // reports a length of 2^63, which the toolkit would try to allocate; a
    // FIFO would block until some other program writes to it.
    if (ArtDesEintrags(m_importDatei) != Eintragsart::Datei)
        return false;
    try
    {
        // Latin-1 maps every byte to the character of the same code, so
        // umlauts and the degree sign arrive as single characters whatever
        // the locale.
        if (!m_eingabe.Open(m_importDatei, wxConvISO8859_1))
            return false;
    }
    catch (const std::bad_alloc&)
    {
        // The lines take many times the file's size; what was read so far
        // is given back at once.
        m_eingabe.Close();
        return false;
    }
    // Only the lines are kept; wxTextFile has already closed the file.
    return true;
}

bool RovakKonvert::OpenOutput()
{
    // An empty file takes the place of what the name leads to at once, with
    // the permissions of the file it replaces, and stays there until
    // WriteOutput. Through a link that is the link's target; the link stays.
    const Ausgabeort ort(m_exportDatei);
    Zwischendatei leer(ort);
    if (leer.Commit())
        return true;
    // A file that cannot be replaced is left as it is without a word; a
    // name that cannot be made is reported as the file layer reports it.
    if (!ort.Vorhanden())
        MeldeNichtErstellt(leer.Fehler());
    return false;
}

void RovakKonvert::MeldeNichtErstellt(int fehler) const
{
    if (fehler != 0)
        wxLogSysError(fehler, _("can't open file '%s'"), m_exportDatei);
}

int RovakKonvert::GetInputLineCount() const
{
    return static_cast<int>(m_eingabe.GetLineCount());
}

wxString RovakKonvert::GetStatus() const
{
    if (m_letzteZeile <= 0)
        return wxString();
    return m_eingabe.GetLine(static_cast<size_t>(m_letzteZeile));
}

void RovakKonvert::ConvertLine(int i)
{
    m_letzteZeile = i;
    // ParseLine overwrites all three texts, so one Punkt serves every line
    // and keeps its buffers instead of allocating three texts per line.
    static Punkt punkt;
    if (ParseLine(m_eingabe.GetLine(static_cast<size_t>(i)), punkt))
        AddPoint(punkt);
}

// AddLine copies its text; swapping the built line into the new entry saves
// a second allocation and copy for every output line.
void RovakKonvert::HaengeZeileAn(wxString zeile)
{
    m_ausgabe.AddLine(wxString());
    m_ausgabe.GetLine(m_ausgabe.GetLineCount() - 1).swap(zeile);
}

void RovakKonvert::AddPoint(const Punkt& punkt)
{
    const wxString& kennung = KoordinatenKennung(eingabeFormat);
    const bool gueltig = IstGueltigerPunkt(punkt);
    switch (ausgabeFormat)
    {
    case AUSGABE_ROUTE:
    {
        if (m_zeilenZahl == 0)
        {
            m_ausgabe.AddLine(DatumZeile());
            ++m_zeilenZahl;
            HaengeZeileAn(RnZeile(m_routenNummer));
            ++m_routenNummer;
            ++m_zeilenZahl;
        }
        // 0 would divide by zero: it leaves all points in one route, as 1
        // does. The lower bound is taken in 64 bits so that the smallest
        // value cannot overflow.
        const std::int32_t n = wegepunkteProRoute;
        if (n != 0 && m_zeilenZahl % n == 1 &&
            static_cast<std::int64_t>(m_zeilenZahl) > static_cast<std::int64_t>(n) - 1)
        {
            const int routenNummer = m_routenNummer;
            ++m_routenNummer;
            // Past route 19 every later point is dropped without a number.
            if (m_routenNummer > 20)
                return;
            HaengeZeileAn(RnZeile(routenNummer));
            ++m_zeilenZahl;
        }
        // The number is used up also by a point that is not written.
        const int punktNummer = m_punktNummer++;
        if (gueltig)
        {
            HaengeZeileAn(RpZeile(kennung, punktNummer, punkt));
            ++m_zeilenZahl;
        }
        break;
    }
    case AUSGABE_TRACK:
        // The DATUM line is not counted, so it comes again for every point
        // until the first one that is written.
        if (m_zeilenZahl == 0)
            m_ausgabe.AddLine(DatumZeile());
        if (gueltig)
        {
            HaengeZeileAn(TpZeile(kennung, punkt, m_zeilenZahl == 0));
            ++m_zeilenZahl;
        }
        break;
    case AUSGABE_WEGEPUNKTE:
    {
        if (m_zeilenZahl == 0)
            m_ausgabe.AddLine(DatumZeile());
        const int punktNummer = m_punktNummer++;
        if (gueltig)
        {
            HaengeZeileAn(WpZeile(kennung, punktNummer, punkt));
            ++m_zeilenZahl;
        }
        break;
    }
    default:
        break;  // no such kind: nothing is written
    }
}

void RovakKonvert::CloseInput()
{
    m_eingabe.Close();
}

bool RovakKonvert::WriteOutput()
{
    bool geschrieben = false;
    try
    {
        geschrieben = SchreibeAusgabe();
    }
    catch (const std::bad_alloc&)
    {
        // The temporary file has been removed on the way out.
    }
    m_ausgabe.Close();
    return geschrieben;
}

// wxTextFile::Write ignores a failed write and still moves its temporary
// file into place, so a full disk would leave a truncated route that looks
// complete. Here the temporary file takes the output's place only after
// every write succeeded, and is removed otherwise.
bool RovakKonvert::SchreibeAusgabe()
{
    const Ausgabeort ort(m_exportDatei);
    Zwischendatei datei(ort);
    if (!datei.IsOpened())
    {
        MeldeNichtErstellt(datei.Fehler());
        return false;
    }
    // Writing in blocks is much faster than line by line.
    const size_t BLOCK = 1 << 16;
    wxString block;
    block.reserve(BLOCK + 256);
    const size_t zeilen = m_ausgabe.GetLineCount();
    for (size_t i = 0; i < zeilen; ++i)
    {
        // CR LF on every platform; Latin-1 writes each character as its
        // own byte.
        block += m_ausgabe.GetLine(i);
        block += wxS("\r\n");
        if (block.size() >= BLOCK)
        {
            if (!datei.Write(block, wxConvISO8859_1))
                return false;
            block.clear();
        }
    }
    if (!datei.Write(block, wxConvISO8859_1))
        return false;
    return datei.Commit();
}
