#include "RovakKonvert.h"

#include <wx/filefn.h>
#include <wx/strconv.h>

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
    // Latin-1 maps every byte to the character of the same code, so umlauts
    // and the degree sign arrive as single characters whatever the locale.
    if (!m_eingabe.Open(m_importDatei, wxConvISO8859_1))
        return false;
    // Only the lines are kept; wxTextFile has already closed the file.
    return true;
}

bool RovakKonvert::OpenOutput()
{
    // Create() refuses an existing file; the user has agreed to replace it.
    if (m_ausgabe.Create(m_exportDatei))
        return true;
    if (!wxRemoveFile(m_exportDatei))
        return false;
    return m_ausgabe.Create(m_exportDatei);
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
}

void RovakKonvert::CloseInput()
{
    m_eingabe.Close();
}

void RovakKonvert::WriteOutput()
{
    // CR LF on every platform; Latin-1 writes each character as its own byte.
    m_ausgabe.Write(wxTextFileType_Dos, wxConvISO8859_1);
    m_ausgabe.Close();
}
