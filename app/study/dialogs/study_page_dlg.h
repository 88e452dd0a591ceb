// A page whose browser shows a page written by the program: its "app:"
// addresses come to OnVerb, and the program changes the loaded document in
// place through document().
#pragma once

#include <string>

#include "app/frame/page_dlg.h"
#include "app/study/dialogs/web_page_document.h"
#include "app/study/html/app_address.h"

class StudyWebPage;

class CStudyPageDlg : public CPageDlg {
public:
    WebPageDocument& document() { return document_; }
    // Replaces the page (LoadPageHtml).
    virtual void LoadPage(const std::u16string& html);

protected:
    // The browser starts with an empty document, or, for a page built on its
    // first showing, unloaded.
    CStudyPageDlg(QWidget* parent, PageServices& services, PageBrowser start = PageBrowser::Blank);

    virtual void OnVerb(const study::AppAddress& address) = 0;

private:
    StudyWebPage* page_;
    WebPageDocument document_;
};
