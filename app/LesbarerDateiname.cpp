#include "LesbarerDateiname.h"

#include <wx/strconv.h>

#include <glib.h>

wxString LesbarerDateiname(const wxString& name)
{
    // fn_str() gives back the bytes that the toolkit's file name conversion
    // carried into the text; a text it cannot convert is shown as it is.
    const wxCharBuffer bytes = name.fn_str();
    if (!bytes.data() || (bytes.length() == 0 && !name.empty()))
        return name;
    gchar* gezeigt = g_filename_display_name(bytes.data());
    const wxString lesbar = wxString::FromUTF8(gezeigt);
    g_free(gezeigt);
    return lesbar;
}
