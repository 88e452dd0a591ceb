/*
 * Text goes through NormaliseStudyText first and its result through CutClauses. The former
 * restores lost name dots, drops blanks and widens ASCII punctuation, in that order, because each
 * step changes what the next one sees. The latter knows only the full-width marks and the line
 * break, so an ASCII comma in text that was not normalised cuts nothing.
 */
#include "app/study/study_text.h"

namespace study {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }

bool IsLatinLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool IsLatinWordCharacter(char16_t c) { return IsLatinLetter(c) || IsDigit(c); }

// Latin words keep the space between them, so that "Sutopo Purwo" stays two
// words through the segmenter and the translation.
bool SeparatesLatinWords(std::u16string_view out, std::u16string_view text, std::size_t i) {
    std::size_t next = i;
    while (next < text.size() && IsSpace(text[next])) ++next;
    if (out.empty() || next == text.size()) return false;
    // Only the first blank of a run can pass: once a space is pushed, out ends in that space,
    // which is no word character. Two digits do not pass either, so "3 000" becomes "3000" while
    // "page 5" keeps its space.
    const char16_t before = out.back(), after = text[next];
    return IsLatinWordCharacter(before) && IsLatinWordCharacter(after) && (IsLatinLetter(before) || IsLatinLetter(after));
}

// Without spaces but those between Latin words, with single line breaks, not
// starting with one.
std::u16string WithoutBlanks(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsSpace(c)) {
            if (SeparatesLatinWords(out, text, i)) out.push_back(u' ');
            continue;
        }
        // Blanks never reach this test, so a line of spaces alone collapses too: "a\n \nb" becomes
        // "a\nb".
        if (c == u'\n' && (out.empty() || out.back() == u'\n')) continue;
        out.push_back(c);
    }
    return out;
}

char16_t FullWidth(char16_t c) {
    switch (c) {
        case u'.': return u'。';
        case u',': return u'，';
        case u'?': return u'？';
        case u'!': return u'！';
        case u':': return u'：';
        case u';': return u'；';
        default: return c;
    }
}

bool IsDecimalPoint(std::u16string_view text, std::size_t i) {
    return text[i] == u'.' && i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1]);
}

bool IsHan(char16_t c) { return c >= u'\u4E00' && c <= u'\u9FFF'; }

// A "?" between two characters is the name dot of a transliterated name
// that a conversion lost ("尼尔?布莱克"), unless it ends a question.
bool IsLostNameDot(std::u16string_view text, std::size_t i) {
    // The character before the mark decides: "你好吗?他" stays a question because 吗 is listed, while 尔
    // in a name is not.
    static constexpr std::u16string_view kQuestionEnds = u"吗呢么吧啊嘛呀谁哪几样少何";
    return text[i] == u'?' && i > 0 && i + 1 < text.size() && IsHan(text[i - 1]) && IsHan(text[i + 1]) &&
           kQuestionEnds.find(text[i - 1]) == std::u16string_view::npos;
}

bool IsDelimiter(char16_t c) {
    return c == u'。' || c == u'，' || c == u'？' || c == u'！' || c == u'：' || c == u'；';
}

}  // namespace

std::u16string NormaliseStudyText(std::u16string_view text) {
    // Read before the blanks go: "布莱克? 他" asks a question.
    std::u16string dotted(text);
    for (std::size_t i = 0; i < dotted.size(); ++i)
        if (IsLostNameDot(text, i)) dotted[i] = u'\u00B7';
    std::u16string out = WithoutBlanks(dotted);
    // Replacing in place does not disturb the test of the neighbours, since FullWidth leaves
    // digits alone: "1.2.3" keeps both dots, "3.a" loses its one to "。".
    for (std::size_t i = 0; i < out.size(); ++i)
        if (!IsDecimalPoint(out, i)) out[i] = FullWidth(out[i]);
    return out;
}

std::vector<ClauseText> CutClauses(std::u16string_view s) {
    std::vector<ClauseText> clauses;
    bool startsSentence = true, startsParagraph = false;
    // Copies the start flags as they stand, so they may change only after the call; endsSentence
    // stays false until the last loop.
    auto add = [&](std::size_t from, std::size_t to) {
        clauses.push_back({std::u16string(s.substr(from, to - from)), startsSentence, startsParagraph});
    };
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsDelimiter(s[i])) {
            add(n, i + 1);
            startsParagraph = false;
            startsSentence = s[i] != u'，';
            n = i + 1;
        } else if (s[i] == u'\n') {
            // After "。\n" n already equals i, so the break adds no clause and only raises the
            // flags.
            if (n < i) add(n, i);
            startsSentence = startsParagraph = true;
            n = i + 1;
        }
    }
    if (n < s.size()) add(n, s.size());
    // Filled in afterwards because it depends on the following clause: in "我来了，\n他" the break, not
    // the comma, makes the first clause end its sentence.
    for (std::size_t k = 0; k < clauses.size(); ++k)
        clauses[k].endsSentence = k + 1 == clauses.size() || clauses[k + 1].startsSentence;
    return clauses;
}

}  // namespace study
