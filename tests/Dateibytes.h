#ifndef ROVAK_TEST_DATEIBYTES_H
#define ROVAK_TEST_DATEIBYTES_H

// Files in the tests are compared and written as raw bytes, never through
// the toolkit's text classes that the code under test uses.

#include <wx/string.h>

#include <fstream>
#include <iterator>
#include <string>

inline std::string LiesBytes(const wxString& name)
{
    std::ifstream in(name.fn_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void SchreibBytes(const wxString& name, const std::string& bytes)
{
    std::ofstream out(name.fn_str(), std::ios::binary);
    out << bytes;
}

#endif
