/*
 * Doubles the characters of frequent measure words, verbs and adjectives to make candidate words,
 * each with the tag its doubled form takes.
 */
#include "reduplication.h"

#include "sirvan/model_layout.h"

namespace segtrain {
namespace {

// The bytes are compared as unsigned, since where char is signed the bytes from 0x80 up are
// negative and would fail.
bool IsHanzi(const std::string& text, std::size_t characters) {
    if (text.size() != 2 * characters) return false;
    for (std::size_t k = 0; k < text.size(); k += 2)
        if (static_cast<unsigned char>(text[k]) < 0xB0 || static_cast<unsigned char>(text[k + 1]) < 0xA1)
            return false;
    return true;
}

}  // namespace

std::vector<LexiconWord> ReduplicatedForms(const DictionaryCounts& words) {
    static const std::string kOne = "\xD2\xBB";  // 一
    const std::int32_t measure = sirvan::PackTag("q"), verb = sirvan::PackTag("v"), adjective = sirvan::PackTag("a");
    std::vector<LexiconWord> forms;
    for (const sirvan::DictionaryWord& entry : words.Words()) {
        // The threshold applies to each record: two sightings as v and two as q give nothing.
        if (entry.frequency < kReduplicatedBase) continue;
        const std::string& w = entry.word;
        if (entry.tag == measure && IsHanzi(w, 1)) {
            forms.push_back({w + w, measure});
            forms.push_back({kOne + w + w, sirvan::PackTag("m")});
        } else if (entry.tag == verb && IsHanzi(w, 1)) {
            forms.push_back({w + w, verb});
        } else if (entry.tag == adjective && IsHanzi(w, 2) && w.substr(0, 2) != w.substr(2)) {
            // Equal characters were kept out above, as AABB would then be one character four
            // times.
            const std::string a = w.substr(0, 2), b = w.substr(2);
            forms.push_back({a + a + b + b, sirvan::PackTag("z")});
        }
    }
    return forms;
}

}  // namespace segtrain
