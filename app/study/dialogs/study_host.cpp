#include "app/study/dialogs/study_host.h"

#include "app/shell/tavelin_dlg.h"
#include "app/study/dialogs/explain_dlg.h"
#include "app/study/dialogs/sentence_dlg.h"

study::StudyFonts StudyFontsFromSettings() {
    return {FontSettingCss("font_beg_cn"), FontSettingCss("font_beg_en"), FontSettingCss("font_adv_cn")};
}

void CStudyHost::ShowBeginnerClause(std::int32_t clause) {
    auto* beginner = static_cast<CSentenceDlg*>(mainWindow_->page(CTavelinDlg::TabBeginner));
    beginner->document().SelectBeginnerClause(clause);
    mainWindow_->ShowPage(CTavelinDlg::TabBeginner);
    beginner->update();
}

void CStudyHost::ShowAdvancedClause(std::int32_t clause) {
    auto* advanced = static_cast<CExplainDlg*>(mainWindow_->page(CTavelinDlg::TabAdvanced));
    advanced->document().SelectAdvancedClause(clause);
    mainWindow_->ShowPage(CTavelinDlg::TabAdvanced);
    advanced->update();
}

study::StudyFonts CStudyHost::Fonts() { return StudyFontsFromSettings(); }
