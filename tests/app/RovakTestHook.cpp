#include "RovakTestHook.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/modalhook.h>

namespace
{
int aktiveHooks = 0;

class UnexpectedDialogGuard : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dlg) override
    {
        if (RovakTestHook::Aktiv() || dynamic_cast<wxWizard*>(dlg))
            return wxID_NONE;
        wxString text = dlg->GetTitle();
        if (auto* box = dynamic_cast<wxMessageDialog*>(dlg))
            text = box->GetMessage();
        ADD_FAILURE() << "unexpected modal dialog: " << text.utf8_str().data();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};
}

RovakTestHook::RovakTestHook(const char* file, int line, const char* func)
    : wxTestingModalHook(file, line, func)
{
    ++aktiveHooks;
}

RovakTestHook::~RovakTestHook()
{
    --aktiveHooks;
}

bool RovakTestHook::Aktiv()
{
    return aktiveHooks > 0;
}

int RovakTestHook::Enter(wxDialog* dlg)
{
    // The wizard runs for real; the test drives its buttons.
    if (dynamic_cast<wxWizard*>(dlg))
        return wxID_NONE;
    const int rc = wxTestingModalHook::Enter(dlg);
    // An unexpected box must not block the test: dismiss it.
    return rc == wxID_NONE ? wxID_CANCEL : rc;
}

void RovakTestHook::ReportFailure(const wxString& msg)
{
    ADD_FAILURE() << msg.utf8_str().data();
}

int ExpectBox::OnInvoked(wxMessageDialog* dlg) const
{
    if (m_info)
    {
        m_info->message = dlg->GetMessage();
        m_info->caption = dlg->GetTitle();
        m_info->style = dlg->GetMessageDialogStyle();
        m_info->parent = dlg->GetParent();
    }
    return m_antwort;
}

int ExpectFileDialog::OnInvoked(wxFileDialog* dlg) const
{
    if (m_info)
    {
        m_info->title = dlg->GetMessage();
        m_info->wildcard = dlg->GetWildcard();
        m_info->directory = dlg->GetDirectory();
        m_info->filename = dlg->GetFilename();
        m_info->style = dlg->GetWindowStyle();
        m_info->parent = dlg->GetParent();
    }
    if (m_antwort == wxID_OK)
        dlg->SetPath(m_pfad);
    return m_antwort;
}

void InstallUnexpectedDialogGuard()
{
    static UnexpectedDialogGuard guard;
    guard.Register();
}

void SpaeterAusfuehren(std::function<void()> schritt)
{
    wxTheApp->CallAfter(schritt);
}
