#include "app/study/dialogs/study_host.h"

#include <QTimer>

#include "app/study/html/advanced_page.h"
#include "app/study/html/beginner_page.h"
#include "app/study/word_counters.h"
#include "platform/settings_store.h"

namespace {

const QString kPinyinOverSetting = QStringLiteral("pinyin_over");
const QString kToneColoursSetting = QStringLiteral("tone_colours");
const QString kTraditionalSetting = QStringLiteral("traditional_characters");
const QString kTranslateAsReadSetting = QStringLiteral("translate_as_read");

}  // namespace

// Tones on the pinyin unless the learner chose otherwise: the pop-ups show them from the start.
study::ReadingAids ReadingAidsFromSettings() {
    std::int32_t tones = platform::RegReadInt(kToneColoursSetting).value_or(1);
    if (tones < 0 || tones > 3) tones = 1;
    return {platform::RegReadInt(kPinyinOverSetting).value_or(0) != 0, static_cast<study::ToneColours>(tones),
            platform::RegReadInt(kTraditionalSetting).value_or(0) != 0};
}

study::StudyFonts StudyFontsFromSettings() {
    return {FontSettingCss("font_beg_cn"), FontSettingCss("font_beg_en"), FontSettingCss("font_adv_cn"),
            ReadingAidsFromSettings(), platform::RegReadInt(kTranslateAsReadSetting).value_or(0) != 0};
}

study::StudyFonts StudyHost::Fonts() { return StudyFontsFromSettings(); }

void StudyHost::SetReadingAids(const study::ReadingAids& aids) {
    platform::RegWriteInt(kPinyinOverSetting, aids.pinyinOver ? 1 : 0);
    platform::RegWriteInt(kToneColoursSetting, static_cast<std::int32_t>(aids.tones));
    platform::RegWriteInt(kTraditionalSetting, aids.traditional ? 1 : 0);
    // The page that asked is still inside its navigation hook: rewrite it afterwards.
    PageServices* services = &services_;
    QTimer::singleShot(0, [services] { WriteStudyPages(*services); });
}

void StudyHost::SetTranslateAsRead(bool on) { platform::RegWriteInt(kTranslateAsReadSetting, on ? 1 : 0); }

void WriteStudyPages(PageServices& services) {
    study::CLexicon* lexicon = services.lexicon();
    if (!lexicon) return;
    const study::ClauseList& clauses = services.clauses();
    study::WordCounters counters{};
    for (const auto& clause : clauses)
        for (const std::string& word : clause->words) study::CountWord(lexicon->hsk, counters, word);
    const study::StudyFonts fonts = StudyFontsFromSettings();
    // The main window keeps the clauses; it makes a page only for the study run that is still on show.
    services.LoadStudyPages([&clauses, fonts] { return study::BuildBeginnerPage(clauses, fonts); },
                            [&clauses, counters, fonts] { return study::BuildAdvancedPage(clauses, counters, fonts); });
}
