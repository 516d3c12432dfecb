/*
 * Application object that keeps the locale for the program's whole run.
 */
#ifndef ROVAK_ROVAKAPP_H
#define ROVAK_ROVAKAPP_H

#include <wx/app.h>
#include <wx/intl.h>

class RovakApp : public wxApp
{
public:
    ~RovakApp() override;

    bool OnInit() override;

private:
    wxLocale m_locale;
};

#endif
