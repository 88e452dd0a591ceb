/*
 * Tells measure words from other GBK words, and the tags that may come before one.
 */
#include "app/study/measure_words.h"

namespace study {

bool IsMeasureWord(const lexicon::CharacterMaps& maps, const std::string& word) {
    std::u16string text = lexicon::gbkToUnicode(maps, word);
    // The slash only separates groups in the list, so it must not match.
    return text.size() == 1 && text[0] != u'/' && kMeasureWords.find(text[0]) != std::u16string_view::npos;
}

bool CountsMeasureWord(const std::string& tag) { return tag == "m" || tag == "r"; }

}  // namespace study
