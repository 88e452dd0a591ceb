// English for the Chinese words the engine leaves untranslated: names in
// pinyin as English news writes them, never Chinese characters.
#pragma once

#include <string>

#include "app/study/clexicon.h"

namespace study {

// A person's name: a Chinese name surname first, each part capitalised
// ("Li Keqiang"); a transliterated foreign name as the dictionary writes it
// in English, else as the transliteration model spells it.
std::string PersonNameEnglish(CLexicon& lexicon, const std::string& word);

// A transliterated name as the transliteration model spells it, each part
// between name dots capitalised ("Ivanov"); pinyin without the model.
std::string ForeignNameEnglish(CLexicon& lexicon, const std::string& word);

// A name's pinyin, each part between name dots capitalised ("Buleite Ka").
std::string NamePinyin(CLexicon& lexicon, const std::string& word);

// A name written with a Chinese surname ("李克强", "王"), not a transliteration.
bool IsChineseName(CLexicon& lexicon, const std::string& word);

// A word with the dot between the parts of a foreign name.
bool HasNameDot(CLexicon& lexicon, const std::string& word);

// The word's pinyin without tones, its syllables run together; characters
// the dictionary does not know are kept.
std::string ReadablePinyin(CLexicon& lexicon, const std::string& word);

}  // namespace study
