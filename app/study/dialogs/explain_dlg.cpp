#include "app/study/dialogs/explain_dlg.h"

#include "app/shell/tavelin_dlg.h"
#include "app/study/dialogs/study_host.h"

void CExplainDlg::LoadPage(const std::u16string& html) {
    state_ = {};
    CStudyPageDlg::LoadPage(html);
}

void CExplainDlg::OnVerb(const study::AppAddress& address) {
    CTavelinDlg* main = mainWindow();
    if (!main->lexicon()) return;
    CStudyHost host(main);
    study::DoAdvancedVerb({*main->lexicon(), main->clauses(), host}, document(), state_, address);
}
