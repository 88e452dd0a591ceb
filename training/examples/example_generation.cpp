/*
 * Turns lines of sentence pairs into corpus entries. addPairs parses each line, brings both sides
 * into GBK, cuts them into words and passes them to the builder. The first check that fails counts
 * the line under its reason and skips it, so kept and the four reasons add up to lines.
 */
#include "example_generation.h"

#include <algorithm>
#include <optional>

#include "english_tokens.h"
#include "gbk_converter.h"
#include "lexicon/corpus/example_sentence.h"
#include "lexicon/text_utils.h"
#include "pair_line.h"
#include "simplifier.h"

namespace examples {

namespace {

// The program removes spaces from a text before it segments it; zero-width
// spaces and byte-order marks are spacing too, not characters to leave a pair out for.
std::string withoutSpaces(std::string text) {
    // Works on UTF-8, where the bytes of a space or tab never occur inside a longer character, so
    // they can be erased one by one.
    for (std::string_view space : {"\u3000", "\u200B", "\uFEFF"}) text = lexicon::replaceAll(std::move(text), space, "");
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t'; });
    return text;
}

bool holdsSeparator(const SentencePair& pair) {
    return pair.english.find(lexicon::kLanguageSeparator) != std::string::npos ||
           pair.chinese.find(lexicon::kLanguageSeparator) != std::string::npos;
}

}  // namespace

GenerationCounts addPairs(std::istream& pairs, const ChineseSegmenter& segment, lexicon::ExampleCorpusBuilder& builder) {
    GenerationCounts counts;
    Simplifier simplifier;
    GbkConverter converter;
    for (std::string line; std::getline(pairs, line);) {
        ++counts.lines;
        const auto pair = parsePairLine(line);
        if (!pair || holdsSeparator(*pair)) {
            ++counts.malformed;
            continue;
        }
        // Simplified first, so that the check for GBK codes applies to the characters that are
        // stored.
        const auto chinese = converter.toGbk(withoutSpaces(simplifier.simplify(pair->chinese)));
        if (!chinese) {
            ++counts.chineseWithoutGbk;
            continue;
        }
        // The marks become ASCII before the conversion, because tokeniseEnglish would not
        // recognise a curly quote in its GBK form.
        const auto english = converter.toGbk(plainPunctuation(pair->english));
        if (!english) {
            ++counts.englishWithoutGbk;
            continue;
        }
        const std::vector<std::string> chineseWords = segment(*chinese);
        const std::vector<std::string> englishWords = tokeniseEnglish(*english);
        if (chineseWords.empty() || englishWords.empty()) {
            ++counts.withoutWords;
            continue;
        }
        builder.addSentence(chineseWords, englishWords);
        ++counts.kept;
    }
    return counts;
}

}  // namespace examples
