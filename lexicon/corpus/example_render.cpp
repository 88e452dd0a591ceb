/*
 * Builds the HTML of one sentence from the inside out: a word is escaped, highlighted if it is the
 * query, joined to its neighbours and wrapped in a font tag, and the public functions add the
 * numbering and controls. Corpus text passes through escapeHtml before tags are put around it, so
 * the outer helpers take finished markup and must not escape it again.
 */
#include "lexicon/corpus/example_render.h"

namespace lexicon {

namespace {

std::string displayWord(const std::string& word, std::string_view query) {
    std::string escaped = escapeHtml(word);
    // Compares the raw word, not the escaped one: a query of "&" still matches although the text
    // shown is "&amp;".
    if (word != query) return escaped;
    return "<font color=#<-KeywordColor->>" + escaped + "</font>";
}

std::string chineseFont(const std::string& words) {
    return "<font style='color:#<-NormalColor->;font-size:<-CnFont->'>" + words + "</font>";
}

std::string englishFont(const std::string& english) {
    return "<font style='color:#<-EnColor->;font-size:<-EnFont->'>" + escapeHtml(english) + "</font>";
}

// One id ties the parts together: "0-2" gives the word span "k0-2", the pop-up span "popup0-2" and
// the argument of the script calls. The id goes into double quotes because the attributes use
// single ones.
std::string clickableWord(const std::string& word, const std::string& id, std::string_view query) {
    const std::string quotedId = "\"" + id + "\"";
    return "<span id='k" + id + "' onclick='lookup(" + quotedId + ")' onmouseout='closePopup(" + quotedId +
           ")'>" + displayWord(word, query) + "</span>" + "<span class='dicitionary' id='popup" + id +
           "' onmouseout='closePopup2(" + quotedId + ")'></span>" + "&nbsp;";
}

std::string plainWords(const ExampleSentence& sentence, std::string_view query) {
    std::string words;
    for (const std::string& word : sentence.chineseWords) words += displayWord(word, query) + "&nbsp;";
    return chineseFont(words);
}

}  // namespace

std::string escapeHtml(std::string_view text) {
    // GBK trail bytes start at 0x40, so these ASCII bytes are always characters of their own.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string renderExamplesSentence(const ExampleSentence& sentence, std::size_t number, std::string_view query) {
    // number counts from 1 while the ids count from 0, so the third word of sentence 1 gets "0-2".
    // It must not be 0, as the unsigned subtraction would wrap.
    const std::string prefix = std::to_string(number - 1) + "-";
    std::string words;
    for (std::size_t j = 0; j < sentence.chineseWords.size(); ++j)
        words += clickableWord(sentence.chineseWords[j], prefix + std::to_string(j), query);
    return "<div>" + std::to_string(number) + ". " + chineseFont(words) + "<br/>&nbsp;&nbsp;&nbsp;" +
           englishFont(sentence.english) + "</div>";
}

std::string renderQuizSentence(const ExampleSentence& sentence, std::size_t number, std::string_view query,
                               bool englishFirst) {
    // Links the button to its block: sentence 3 calls revealEN(2), and the hidden side sits in
    // "qe2".
    const std::string index = std::to_string(number - 1);
    const std::string chinese = plainWords(sentence, query);
    const std::string english = englishFont(sentence.english);
    // The two references pick opposite sides without copying, and the button below is labelled
    // with the language it reveals.
    const std::string& shown = englishFirst ? english : chinese;
    const std::string& hidden = englishFirst ? chinese : english;
    return "<div>" + std::to_string(number) + ". " + shown +
           "&nbsp;&nbsp;&nbsp;  <input type='button' value='" + (englishFirst ? "Chinese" : "English") +
           "' onclick='revealEN(" + index + ")' />" + "<div id='qe" + index + "' style='display:none' />" +
           "&nbsp;&nbsp;&nbsp;" + hidden + "</div>" + "</div>";
}

}  // namespace lexicon
