#ifndef ROVAK_TEST_LOGSAMMLER_H
#define ROVAK_TEST_LOGSAMMLER_H

#include <wx/log.h>

#include <vector>

// Collects what reaches the toolkit's log while it is the active target.
class LogSammler : public wxLog
{
public:
    LogSammler() : m_alt(wxLog::SetActiveTarget(this)) {}
    ~LogSammler() override { wxLog::SetActiveTarget(m_alt); }

    std::vector<wxString> meldungen;

protected:
    void DoLogRecord(wxLogLevel, const wxString& msg, const wxLogRecordInfo&) override
    {
        meldungen.push_back(msg);
    }

private:
    wxLog* m_alt;
};

#endif
