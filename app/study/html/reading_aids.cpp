/*
 * Writes Chinese words with optional pinyin above them and tone colours, and the controls that
 * choose these aids. A word's numbered pinyin from the dictionary is split into syllables, each
 * with its tone, and these are paired one to one with the shown characters. When the counts
 * differ, the plain characters are written, so a reading cannot slip onto the wrong character. The
 * chosen aids travel back from the page as a short digit string, which is checked before it is
 * turned into settings.
 */
#include "app/study/html/reading_aids.h"

#include <array>

#include "app/study/html/html_escape.h"
#include "app/study/html/page_text.h"
#include "lexicon/dictionary.h"
#include "lexicon/text_utils.h"
#include "lexicon/tone_pinyin.h"

namespace study {

namespace {

constexpr std::u16string_view kPlainRubyColour = u"707070";

// The position of each label is the number of its ToneColours value, which the page sends back;
// reordering one without the other would select the wrong aid.
constexpr std::array<std::u16string_view, 4> kToneChoices{u"no tone colours", u"tones on pinyin",
                                                          u"tones on characters", u"tones on both"};

// The tone is the syllable's last character: "xue2" gives 2. A syllable that is empty or ends in
// anything but 1 to 5 counts as neutral, 5.
int ToneOf(std::string_view syllable) {
    char last = syllable.empty() ? '5' : syllable.back();
    return last >= '1' && last <= '5' ? last - '0' : 5;
}

std::u16string Coloured(std::u16string_view tag, std::u16string_view text, std::u16string_view colour) {
    return u"<" + std::u16string(tag) + u" style='color:#" + std::u16string(colour) + u"'>" + EscapeHtml(text) + u"</" +
           std::u16string(tag) + u">";
}

// The tone is written as a single character after "t", so it must be one digit; ToneOf keeps it
// within 1 to 5.
std::u16string ToneClassed(std::u16string_view tag, std::u16string_view text, int tone) {
    const std::u16string name(tag);
    return u"<" + name + u" class='t" + std::u16string(1, static_cast<char16_t>(u'0' + tone)) + u"'>" +
           EscapeHtml(text) + u"</" + name + u">";
}

// Builds the character first and then, if asked for, its reading in an rt element, which needs the
// ruby element that SyllablesHtml puts around the whole word. Character and reading are coloured
// independently; an uncoloured reading gets a grey of its own in the inline style and no class in
// the other.
std::u16string CharacterHtml(char16_t character, const Syllable& syllable, const ReadingAids& aids, ToneStyle style) {
    std::u16string_view text(&character, 1);
    const bool classes = style == ToneStyle::Classes;
    std::u16string base = EscapeHtml(text);
    if (ColoursCharacters(aids))
        base = classes ? ToneClassed(u"span", text, syllable.tone) : Coloured(u"span", text, ToneColour(syllable.tone));
    if (!aids.pinyinOver) return base;
    if (!ColoursPinyin(aids))
        return base + (classes ? u"<rt>" + EscapeHtml(syllable.pinyin) + u"</rt>"
                               : Coloured(u"rt", syllable.pinyin, kPlainRubyColour));
    return base + (classes ? ToneClassed(u"rt", syllable.pinyin, syllable.tone)
                           : Coloured(u"rt", syllable.pinyin, ToneColour(syllable.tone)));
}

// The characters with their readings, one for each; without a reading for each, the characters alone.
std::u16string SyllablesHtml(std::u16string_view unicode, const std::vector<Syllable>& syllables,
                             const ReadingAids& aids, ToneStyle style) {
    // Both sides are counted in UTF-16 units, so a character outside the basic plane counts as
    // two. This check also keeps the index into syllables below within range, and covers words for
    // which no reading was found.
    if (syllables.size() != unicode.size()) return EscapeHtml(unicode);
    std::u16string html;
    for (std::size_t c = 0; c < unicode.size(); ++c) html += CharacterHtml(unicode[c], syllables[c], aids, style);
    return aids.pinyinOver ? u"<ruby>" + html + u"</ruby>" : html;
}

}  // namespace

bool ColoursPinyin(const ReadingAids& aids) {
    return aids.tones == ToneColours::Pinyin || aids.tones == ToneColours::Both;
}

bool ColoursCharacters(const ReadingAids& aids) {
    return aids.tones == ToneColours::Characters || aids.tones == ToneColours::Both;
}

// Brackets are dropped before splitting, so they stick to neither the first nor the last syllable.
// The tone is read from the numbered form, since the displayed pinyin carries it as a mark.
std::vector<Syllable> Syllables(const CLexicon& lexicon, std::string_view numberedPinyin) {
    std::string inside = lexicon::replaceAll(lexicon::replaceAll(std::string(numberedPinyin), "[", ""), "]", "");
    std::vector<Syllable> syllables;
    for (const std::string& syllable : lexicon::splitWords(inside))
        syllables.push_back({ToUnicode(lexicon, lexicon::learnerPinyin(syllable)), ToneOf(syllable)});
    return syllables;
}

std::vector<Syllable> WordSyllables(CLexicon& lexicon, const std::string& word) {
    if (!lexicon.dictionary) return {};
    std::size_t characters = ToUnicode(lexicon, word).size();
    // Entries are tried in the order the dictionary gives them, and one whose syllable count does
    // not fit the word is passed over: a two-character word skips a reading of three syllables.
    for (const lexicon::DictionaryEntry& entry : lexicon::lookupWord(*lexicon.dictionary, word)) {
        std::vector<Syllable> syllables = Syllables(lexicon, entry.pinyin);
        if (syllables.size() == characters) return syllables;
    }
    return {};
}

std::u16string_view ToneColour(int tone) {
    switch (tone) {
    case 1: return u"E30000";
    case 2: return u"E07800";
    case 3: return u"1F9A1F";
    case 4: return u"1565D8";
    default: return u"808080";
    }
}

std::u16string ReadingHtml(CLexicon& lexicon, const std::string& word, const ReadingAids& aids) {
    return ReadingHtml(lexicon, word, ToUnicode(lexicon, word), aids);
}

std::u16string ReadingHtml(CLexicon& lexicon, const std::string& word, std::u16string_view unicode,
                           const ReadingAids& aids, ToneStyle style) {
    // Without pinyin above or coloured characters no reading is needed, so the dictionary lookup
    // is spared. Tone colours on pinyin alone change nothing here, as there is no pinyin to
    // colour.
    if (!aids.pinyinOver && !ColoursCharacters(aids)) return EscapeHtml(unicode);
    return SyllablesHtml(unicode, WordSyllables(lexicon, word), aids, style);
}

const std::vector<Syllable>& SyllableCache::Of(CLexicon& lexicon, const std::string& word) {
    auto found = readings_.find(word);
    // A word without a reading is stored too, as an empty list, so it is not looked up again.
    // Entries of an unordered_map stay in place when it grows, so a returned reference remains
    // valid while the cache lives.
    if (found == readings_.end()) found = readings_.emplace(word, WordSyllables(lexicon, word)).first;
    return found->second;
}

std::u16string ClauseWordHtml(const CClause& clause, std::size_t j, const ReadingAids& aids, SyllableCache& readings) {
    CLexicon& lexicon = *clause.lexicon;
    const std::string& word = clause.words[j];
    // A clause may hold fewer original words than words; those beyond the end are shown in the
    // lexicon's form.
    std::u16string shown = aids.traditional && j < clause.originalWords.size() ? clause.originalWords[j]
                                                                                : ToUnicode(lexicon, word);
    if (!aids.pinyinOver && !ColoursCharacters(aids)) return EscapeHtml(shown);
    // The reading is looked up by the lexicon's word even when the original characters are shown.
    // If their number differs from the syllables', the characters appear without aids.
    return SyllablesHtml(shown, readings.Of(lexicon, word), aids, ToneStyle::Classes);
}

std::u16string_view SpaceBefore(const CClause& clause, std::size_t j) {
    return j < clause.spaceBefore.size() && clause.spaceBefore[j] ? u" " : u"";
}

std::u16string PinyinLineHtml(const CLexicon& lexicon, std::string_view numberedPinyin, const ReadingAids& aids) {
    // Uncoloured pinyin is converted as one line, keeping its own spacing and brackets as
    // learnerPinyin leaves them; the coloured form below is rebuilt from syllables, without
    // brackets and with one space between them.
    if (!ColoursPinyin(aids)) return HtmlText(lexicon, lexicon::learnerPinyin(numberedPinyin));
    std::u16string line;
    for (const Syllable& syllable : Syllables(lexicon, numberedPinyin)) {
        if (!line.empty()) line += u" ";
        line += Coloured(u"span", syllable.pinyin, ToneColour(syllable.tone));
    }
    return line;
}

std::u16string ReadingAidsBar(const ReadingAids& aids) {
    std::u16string choices;
    for (std::size_t n = 0; n < kToneChoices.size(); ++n)
        choices += u"<option value='" + Decimal(static_cast<std::int64_t>(n)) + u"'" +
                   (static_cast<std::size_t>(aids.tones) == n ? u" selected='selected'" : u"") + u">" +
                   std::u16string(kToneChoices[n]) + u"</option>";
    return u"<div id='reading-aids' style='margin: 0 10px; font-size: 14px;'>"
           u"<label><input type='checkbox' id='pinyinOver' onclick='readingAids()'" +
           std::u16string(aids.pinyinOver ? u" checked='checked'" : u"") +
           u" />Pinyin over the characters</label>&nbsp;&nbsp;<select id='toneColours' onchange='readingAids()'>" +
           choices + u"</select>&nbsp;&nbsp;" + CharactersSwitch(aids) + u"</div>";
}

// The option values 0 and 1 are what the "characters" verb accepts; exactly one of the two is
// marked as selected.
std::u16string CharactersSwitch(const ReadingAids& aids) {
    auto option = [&](char16_t value, std::u16string_view label, bool chosen) {
        return u"<option value='" + std::u16string(1, value) + u"'" + (chosen ? u" selected='selected'" : u"") + u">" +
               std::u16string(label) + u"</option>";
    };
    return u"<select id='characters' title='Characters' onchange='showCharacters()'>" +
           option(u'0', u"简体 simplified", !aids.traditional) + option(u'1', u"繁體 as written", aids.traditional) +
           u"</select>";
}

// Both numbers are one digit long, so no separator is needed: pinyin over the characters with
// tones on both gives "13". The choice of traditional characters is not part of it.
std::u16string ReadingAidsArgument(const ReadingAids& aids) {
    return Decimal(aids.pinyinOver ? 1 : 0) + Decimal(static_cast<std::int64_t>(aids.tones));
}

std::optional<ReadingAids> ParseReadingAids(std::u16string_view argument) {
    // The length is tested first so that both indexes exist, and the range of the second digit
    // makes the cast below yield a named ToneColours value.
    if (argument.size() != 2 || (argument[0] != u'0' && argument[0] != u'1') || argument[1] < u'0' || argument[1] > u'3')
        return std::nullopt;
    // The traditional flag stays false here; the caller has to fill it in from the current
    // settings.
    return ReadingAids{argument[0] == u'1', static_cast<ToneColours>(argument[1] - u'0')};
}

}  // namespace study
