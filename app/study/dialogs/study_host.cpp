#include "app/study/dialogs/study_host.h"

#include "app/shell/tavelin_dlg.h"
#include "app/study/dialogs/explain_dlg.h"
#include "app/study/dialogs/sentence_dlg.h"
#include "platform/settings_store.h"

namespace {

std::u16string FontSetting(const char* name) {
    return platform::FontPercent(QString::fromLatin1(name)).toStdU16String();
}

}  // namespace

study::StudyFonts StudyFontsFromSettings() {
    return {FontSetting("font_beg_cn"), FontSetting("font_beg_en"), FontSetting("font_adv_cn")};
}

void CStudyHost::Speak(std::u16string_view text) {
    platform::SpeakText(mainWindow_->speech().voice.get(), QString::fromStdU16String(std::u16string(text)));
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

void CStudyHost::ShowExamples(std::u16string_view word) {
    const QString text = QString::fromStdU16String(std::u16string(word));
    mainWindow_->SetExamplesWord(text);
    mainWindow_->ShowExamplesFor(text);
}

study::StudyFonts CStudyHost::Fonts() { return StudyFontsFromSettings(); }
