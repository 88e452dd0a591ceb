/*
 * Builds a card's example line from a tokenised corpus sentence. Each language is first joined in
 * the corpus's GBK encoding and then converted to UTF-8. corpusExamples wraps this in a callable
 * that takes a GBK word, and it returns an empty string when the corpus has no sentence for it.
 */
#include "lexicon/review/card_examples.h"

#include <cctype>

#include "lexicon/corpus/example_search.h"
#include "lexicon/text_utils.h"

namespace review {

namespace {

// Bytes from 0x80 up are refused before isalnum is asked, so the locale cannot turn them into
// letters.
bool isAsciiWordByte(char c) { return static_cast<unsigned char>(c) < 0x80 && std::isalnum(static_cast<unsigned char>(c)); }

std::string joinedChinese(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        // Latin words inside the Chinese keep a space between them.
        if (!text.empty() && isAsciiWordByte(text.back()) && isAsciiWordByte(word.front())) text += ' ';
        text += word;
    }
    return text;
}

// The tokens "studying" and "." join as "studying.". Only a single mark from the list attaches; a
// token such as "..." keeps its space.
std::string untokenisedEnglish(std::string_view english) {
    std::string text;
    for (const std::string& token : lexicon::splitWords(english)) {
        const bool attached = token.size() == 1 && std::string_view(".,!?;:").find(token[0]) != std::string_view::npos;
        if (!text.empty() && !attached) text += ' ';
        text += token;
    }
    return text;
}

}  // namespace

std::string exampleLine(const lexicon::ExampleSentence& sentence, const lexicon::CharacterMaps& maps) {
    return lexicon::gbkToUtf8(maps, joinedChinese(sentence.chineseWords)) + " " +
           lexicon::gbkToUtf8(maps, untokenisedEnglish(sentence.english));
}

ExampleLookup corpusExamples(lexicon::ExampleCorpus& corpus, const lexicon::CharacterMaps& maps) {
    return [&corpus, &maps](const std::string& gbkWord) {
        auto sentence = lexicon::bestExampleSentence(corpus, gbkWord);
        return sentence ? exampleLine(*sentence, maps) : std::string();
    };
}

}  // namespace review
