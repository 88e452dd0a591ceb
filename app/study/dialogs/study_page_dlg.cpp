/*
 * Puts a StudyWebPage into the dialog's browser, so that "app:" addresses reach OnVerb and
 * document() changes that same page; page_ is declared before document_ because document_ is built
 * from it.
 */
#include "app/study/dialogs/study_page_dlg.h"

#include "app/frame/page_view.h"
#include "app/study/dialogs/load_page_html.h"
#include "app/study/dialogs/study_web_page.h"

CStudyPageDlg::CStudyPageDlg(QWidget* parent, PageServices& services, PageBrowser start)
    : CPageDlg(parent, services, start),
      page_(new StudyWebPage([this](const study::AppAddress& address) { OnVerb(address); }, browser())),
      document_(page_) {
    browser()->setPage(page_);
    if (start == PageBrowser::Blank) page_->setUrl(QUrl(QStringLiteral("about:blank")));
}

void CStudyPageDlg::LoadPage(const std::u16string& html) { LoadPageHtml(browser(), html); }
