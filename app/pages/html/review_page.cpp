/*
 * Builds the Review page, which lists the to-learn words of one level, and the box that reveals
 * one word. ReviewHead fills state.reviewLists, ReviewLevelList writes its rows from them, and
 * RevealBox combines dictionary entries with quiz sentences. Row ids are level and position in
 * those lists, so refilling the lists can leave the ids of a page already shown out of date. The
 * page goes through the template, while a reveal box fills its own placeholders.
 */
#include "app/pages/html/review_page.h"

#include <array>
#include <set>

#include "app/pages/html/learning_text.h"
#include "app/study/html/html_escape.h"
#include "app/study/html/page_template.h"
#include "app/study/html/page_text.h"
#include "app/study/html/study_pages.h"
#include "app/study/html/word_popup.h"
#include "lexicon/corpus/example_search.h"
#include "lexicon/dictionary.h"
#include "lexicon/tone_pinyin.h"

namespace pages {

namespace {

// Indexed like reviewLists: the HSK levels from 0, then the words beyond them.
constexpr std::array<std::u16string_view, kReviewLevels> kLevelTitles{u"HSK1", u"HSK2", u"HSK3", u"HSK4",
                                                                      u"HSK5", u"HSK6", u"Beyond HSK"};

constexpr std::u16string_view kLevelGap = u"&nbsp;&nbsp;&nbsp;&nbsp;";

std::u16string LevelTitle(std::size_t level) {
    return u"<div style='font-size:150%;padding:10px;text-indent:24px'>" + std::u16string(kLevelTitles[level]) +
           u"</div>";
}

// The word is percent-encoded for the link but HTML-escaped for the alt text, since the two places
// have different special characters.
std::u16string SpeakerLink(std::u16string_view word) {
    return u"<a href='app:speakword?" + study::PercentEncode(word) + u"'><img src=\"" +
           std::u16string(study::kSpeakerPicture) +
           u"\"  style='border-width:0px; width: 16px; height: 16px' alt=\"Speak " + study::EscapeHtml(word) + u"\" /></a>";
}

// The id goes unescaped into a quoted script argument, so it must be plain text such as "2-14", as
// WordIdText gives in the list below.
std::u16string RevealButton(std::u16string_view id) {
    return u"<input  type=\"button\"  value=\"reveal\"\t onclick=\"reveal('" + std::u16string(id) + u"')\"/>";
}

std::u16string ConcealButton(std::u16string_view id) {
    return u"<div  style=\"text-align:right\"><input   type=\"button\"  value=\"conceal\"\t onclick=\"conceal('" +
           std::u16string(id) + u"')\"/></div>";
}

// The quiz sentences with the keyword red and the English blue.
std::u16string QuizExamples(study::CLexicon& lexicon, ShownExamples& shownExamples, bool englishFirst,
                            const std::string& word) {
    std::string fragment =
        lexicon::findExampleSentences(lexicon.exampleCorpus, shownExamples, word, true, englishFirst);
    std::u16string html = study::ToUnicode(lexicon, fragment);
    // Only the colours are filled in here; the font placeholders are left for RevealBox, which
    // knows the sizes.
    html = study::ReplaceAll(std::move(html), u"<-KeywordColor->", u"FF0000");
    return study::ReplaceAll(std::move(html), u"<-EnColor->", u"0000FF");
}

}  // namespace

void FillReviewLists(const study::CLexicon& lexicon, ReviewPageState& state) {
    // A copy, because words are struck off as the levels claim them.
    std::set<std::string> toLearn = lexicon.learner.lists.toLearnWords;
    // The loop below appends, so without clearing, a second fill would list the words twice.
    for (std::vector<std::string>& list : state.reviewLists) list.clear();
    for (std::size_t i = 0; i < lexicon::kHskFileSections; ++i) {
        // Levels count from 1 and the lists from 0, so a section of level 5 goes to list 4.
        // Sections of the same level run on in one list, in file order.
        std::size_t level = static_cast<std::size_t>(lexicon.hsk.hskSectionLevel[i] - 1);
        // The erase both tests and strikes off, so a word that stands in several sections is
        // listed once, under the first that has it.
        for (const std::string& word : lexicon.hsk.hskSections[i])
            if (toLearn.erase(word) > 0) state.reviewLists[level].push_back(word);
    }
    // Whatever no section claimed comes here, sorted by the set's byte order, where the other
    // lists keep the order of the HSK file.
    state.reviewLists[kBeyondHskLevel].assign(toLearn.begin(), toLearn.end());
}

std::u16string ReviewHead(const study::CLexicon& lexicon, ReviewPageState& state) {
    FillReviewLists(lexicon, state);
    std::u16string head = u"List to-learn words in" + std::u16string(kLevelGap);
    // The number is an index into the review lists, whereas the HSK page's links with the same
    // verb carry a file section: 4 means the whole of HSK5 here, but only its first thousand words
    // there.
    for (std::size_t level = 0; level < kBeyondHskLevel; ++level)
        head += u"<a href=app:hsk?" + study::Decimal(static_cast<std::int64_t>(level)) + u">" +
                std::u16string(kLevelTitles[level]) + u"</a>" + std::u16string(kLevelGap);
    return head +
           u"<a href=app:hsk?6>beyond HSK</a><br/>Example Sentences:&nbsp;&nbsp;"
           u"<input type='radio' name='example_direction' onclick='exaDirection(0)' checked=''checked />"
           u"Chinese-English&nbsp;&nbsp;"
           u"<input type='radio' name='example_direction' onclick='exaDirection(1)' />English-Chinese";
}

std::u16string ReviewLevelList(const study::CLexicon& lexicon, const ReviewPageState& state, std::size_t level,
                               const LearningFonts& fonts) {
    std::u16string list = LevelTitle(level);
    const std::vector<std::string>& words = state.reviewLists[level];
    // The size goes in raw because ListedWordSpan escapes the style; calling FontSize here would
    // escape it twice.
    std::u16string style = u"font-size:" + std::u16string(fonts.reviewChinese);
    for (std::size_t f = 0; f < words.size(); ++f) {
        // Shown numbers count from 1 and ids from 0, so the third word of HSK1 is shown as 3 with
        // the id "0-2". The reveal button and the empty div "q0-2" use that same id, which ties
        // them to the row.
        std::u16string id = study::WordIdText(static_cast<std::int32_t>(level), static_cast<std::int32_t>(f));
        list += study::Decimal(static_cast<std::int64_t>(f + 1)) + u"&nbsp;&nbsp;" +
                ListedWordSpan(lexicon, style, id, words[f]) + u"&nbsp;&nbsp;" +
                SpeakerLink(study::ToUnicode(lexicon, words[f])) + u"&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;" +
                RevealButton(id) + u"<div   id=q" + id + u"></div><br/>";
    }
    return list;
}

std::u16string BuildReviewPage(study::CLexicon& lexicon, ReviewPageState& state, const LearningFonts& fonts) {
    // A newly built page has only empty reveal boxes, so the memory of an earlier reveal is
    // dropped.
    state.lastRevealed = kNothingRevealed;
    // The head refills the review lists before the current one is written.
    std::u16string head = ReviewHead(lexicon, state);
    std::u16string body =
        u"<div id='HskHead' style='border:1px solid #<-HskBorder->; background-color:#<-HskBG->; margin: 0px 10px "
        u"10px 10px; padding:0px 5px 0px 5px;line-height:2' >" +
        head + u"</div><div id='HskLevel' style='padding: 0px 5px 5px 5px'>" +
        ReviewLevelList(lexicon, state, state.currentLevel, fonts) + u"</div>";
    std::u16string parameters = u"&<-DisplayAnalysis->=none&<-DisplayPOS->=none&<-HskBorder->=082E54&<-HskBG->=F0FFFF"
                                u"&<-QuizBorder->=082E54&<-QuizBG->=FAEBD7&<-HskFont->=" +
                                FontSize(fonts.hskChinese) +
                                u"&<-KnownBorder->=4169E1&<-ci->=0000FF&<-pinyin->=A020F0&<-definition->=000000"
                                u"&<-DicCnSize->=24px&<-DicPySize->=24px&<-DicEnSize->=18px";
    return study::ApplyTemplate(study::kPageTemplate, body, parameters);
}

std::u16string DefinitionBox(study::CLexicon& lexicon, const std::string& word) {
    std::vector<lexicon::DictionaryEntry> entries;
    // Without a dictionary the entries stay empty and the word is treated like one that was not
    // found: the box gets an empty definition list. A word with several entries gets one block for
    // each, pinyin above definitions.
    if (lexicon.dictionary) entries = lexicon::lookupWord(*lexicon.dictionary, word);
    if (entries.empty()) return study::DefinitionList(u"");
    std::u16string box;
    for (const lexicon::DictionaryEntry& entry : entries)
        box += u"<font style='background-color:#191970;color:#FFFFFF'>&nbsp; Definition &nbsp;</font><br/>"
               u"<div style='padding-left: 24px;'><span class='pinyin'>" +
               study::HtmlText(lexicon, lexicon::learnerPinyin(entry.pinyin)) + u"</span>" +
               study::DefinitionList(study::DefinitionsText(lexicon, entry.definitions)) + u"</div>";
    return box;
}

std::u16string RevealBox(study::CLexicon& lexicon, ShownExamples& shownExamples, const ReviewPageState& state,
                         std::u16string_view id, const std::string& word, const LearningFonts& fonts) {
    // This HTML does not pass through the page template here, so its colours are written out and
    // its font placeholders are replaced below.
    std::u16string box =
        u"<div style='border:3px solid #191970; background-color:#FAEBD7; margin: 0px 10px 10px 10px; padding:5px;' >" +
        DefinitionBox(lexicon, word) +
        u"<br/><font style='background-color:#191970;color:#FFFFFF'>&nbsp; Example Sentences &nbsp;</font><br/>"
        u"<div style='text-indent: 24px;'>" +
        QuizExamples(lexicon, shownExamples, state.exampleEnglishFirst != 0, word) + u"</div>" + ConcealButton(id) + u"</div>";
    // Escaped before use because both sizes end up inside HTML, the English one within a quoted
    // style attribute.
    std::u16string chinese = FontSize(fonts.reviewChinese);
    std::u16string english = FontSize(fonts.reviewEnglish);
    // The replacing waits until the box is complete, because these placeholders can come in with
    // the example sentences.
    box = study::ReplaceAll(std::move(box), u"<-CnFont->", chinese);
    box = study::ReplaceAll(std::move(box), u"<-EnFont->", english);
    // The class is swapped for an inline size: with "120%", class='english' becomes
    // style='font-size:120%'. This covers the whole box, the definitions as well as the sentences.
    return study::ReplaceAll(std::move(box), u"class='english'", u"style='font-size:" + english + u"'");
}

}  // namespace pages
