/*
 * Every function here starts from the list EngineVoices gives and searches, sorts or formats it;
 * nothing is kept between calls. Lookups return a copy of the matching token, or none. The combo
 * box is filled from the sorted list, with each voice's id as item data, so a selection can be
 * turned back into a token with TokenFromId.
 */
#include "platform/voice_token.h"

#include <QComboBox>
#include <QString>
#include <algorithm>

#include "platform/speech_engine.h"

namespace platform {

namespace {

const QString kMandarin = QStringLiteral("cmn");

// espeak-ng's codes of the Chinese languages.
bool IsChineseVoice(const VoiceToken& voice) {
    // Matching the start of the code also takes in longer ones, such as zh-yue or cmn-latn-pinyin.
    for (const char* code : {"cmn", "yue", "hak", "nan", "wuu", "zh"})
        if (voice.language.startsWith(QLatin1String(code), Qt::CaseInsensitive)) return true;
    return false;
}

// Lower ranks are listed first. Only the exact code cmn gets 0, so cmn-latn-pinyin gets 1 like
// Cantonese, and any language that is not Chinese gets 2.
int ListRank(const VoiceToken& voice) {
    if (voice.language.compare(kMandarin, Qt::CaseInsensitive) == 0) return 0;
    return IsChineseVoice(voice) ? 1 : 2;
}

}  // namespace

std::optional<VoiceToken> TokenFromId(const QString& id) {
    for (const VoiceToken& voice : EngineVoices())
        if (voice.id == id) return voice;
    return std::nullopt;
}

std::optional<VoiceToken> DefaultVoiceToken() {
    // With several Mandarin voices the engine's first one wins, which is also the one
    // VoicesChineseFirst puts at the front.
    for (const VoiceToken& voice : EngineVoices())
        if (voice.language.compare(kMandarin, Qt::CaseInsensitive) == 0) return voice;
    return std::nullopt;
}

QString VoiceDescription(const VoiceToken& token) {
    return token.name + QStringLiteral(" [") + token.language + QLatin1Char(']');
}

std::vector<VoiceToken> VoicesChineseFirst() {
    std::vector<VoiceToken> voices = EngineVoices();
    // Voices of equal rank must keep the engine's order, which a plain sort would not promise.
    std::stable_sort(voices.begin(), voices.end(),
                     [](const VoiceToken& a, const VoiceToken& b) { return ListRank(a) < ListRank(b); });
    return voices;
}

bool FillVoiceList(QComboBox* list) {
    const int before = list->count();
    for (const VoiceToken& voice : VoicesChineseFirst()) list->addItem(VoiceDescription(voice), voice.id);
    if (list->count() == before) return false;
    // The old count is the index of the first added item: with two items already in the box, item
    // 2 is selected.
    list->setCurrentIndex(before);
    return true;
}

}  // namespace platform
