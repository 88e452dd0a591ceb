#include "app/pages/dialogs/learning_host.h"

#include "app/shell/tavelin_dlg.h"
#include "platform/settings_store.h"
#include "platform/speech.h"

namespace {

std::u16string FontSetting(const char* name) {
    return platform::FontPercent(QString::fromLatin1(name)).toStdU16String();
}

}  // namespace

pages::LearningFonts LearningFontsFromSettings() {
    return {FontSetting("font_exa_cn"), FontSetting("font_exa_en"), FontSetting("font_hsk_cn"),
            FontSetting("font_rev_cn"), FontSetting("font_rev_en")};
}

void CLearningHost::Speak(std::u16string_view text) {
    platform::SpeakText(mainWindow_->speech().voice.get(), QString::fromStdU16String(std::u16string(text)));
}

void CLearningHost::ShowExamples(std::u16string_view word) {
    const QString text = QString::fromStdU16String(std::u16string(word));
    mainWindow_->SetExamplesWord(text);
    mainWindow_->ShowExamplesFor(text);
}

pages::LearningFonts CLearningHost::Fonts() { return LearningFontsFromSettings(); }
