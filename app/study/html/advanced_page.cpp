/*
 * Builds the Advanced page's HTML from the clauses and, separately, the lists of borders to set on
 * its words afterwards. A full page and a single clause go through the same ClauseHtml, so a
 * clause redrawn alone has the same markup as in the page. The three frame functions differ only
 * in the rule they hand to Frames, which walks all the words and pairs element ids with borders.
 */
#include "app/study/html/advanced_page.h"

#include <functional>

#include "app/study/html/app_address.h"
#include "app/study/html/html_escape.h"
#include "app/study/html/page_template.h"
#include "app/study/html/page_text.h"
#include "app/study/html/reading_aids.h"
#include "lexicon/hsk_list.h"

namespace study {

namespace {

constexpr std::u16string_view kAdvancedColours =
    u"&<-AnalysisBorder->=082E54&<-AnalysisBG->=F5DeB3&<-hsk1C->=FF0000&<-hsk2C->=802A2A&<-hsk3C->=FF8000"
    u"&<-hsk4C->=3D9140&<-hsk5C->=0000FF&<-hsk6C->=A020F0&<-tolearnBorder->=E3170D&<-knownBorder->=4169E1"
    u"&<-ci->=0000FF&<-pinyin->=A020F0&<-definition->=000000&<-DicCnSize->=24px&<-DicPySize->=24px"
    u"&<-DicEnSize->=18px";

std::u16string Parameters(const WordCounters& counters) {
    std::u16string parameters =
        u"&<-NoSentenceBG->=FFFFFF&<-HiSentenceBG->=F5DEB3&<-DisplayAnalysis->=block&<-DisplayPOS->=none&<-words->=" +
        Decimal(counters[0]);
    // counters[0] has gone into "words" above; from here the index is the level, so counters[3]
    // fills "hsk3".
    for (std::size_t level = 1; level < kWordCounters; ++level)
        parameters += u"&<-hsk" + Decimal(static_cast<std::int64_t>(level)) + u"->=" + Decimal(counters[level]);
    return parameters + std::u16string(kAdvancedColours);
}

using FrameOf = std::function<std::u16string_view(const std::string& word)>;

// frameOf gets the word in GBK as the clause stores it. An empty view means the word is left out
// of the result, so its present border stays.
std::vector<ElementValue> Frames(const ClauseList& clauses, const FrameOf& frameOf) {
    std::vector<ElementValue> frames;
    for (const auto& clause : clauses)
        for (std::size_t j = 0; j < clause->words.size(); ++j) {
            std::u16string_view frame = frameOf(clause->words[j]);
            // The id is "k" and the word's place, so word 3 of clause 12 gives "k12-3"; it has to
            // agree with the id on the word's span.
            if (!frame.empty())
                frames.push_back({u"k" + WordIdText(clause->index, static_cast<std::int32_t>(j)), std::u16string(frame)});
        }
    return frames;
}

}  // namespace

namespace {

// The readings cache comes from the caller, so that clauses built in one run can share it.
std::u16string ClauseHtml(const CClause& clause, const StudyFonts& fonts, SyllableCache& readings) {
    const CLexicon& lexicon = *clause.lexicon;
    std::u16string i = Decimal(clause.index);
    std::u16string size = EscapeHtml(fonts.advancedChinese);
    std::u16string html = u"<span id='d" + i + u"' onclick='div_adv_click(" + i + u")'><font style='font-size:" + size + u"'>";
    for (std::size_t j = 0; j < clause.words.size(); ++j) {
        std::u16string id = WordIdText(clause.index, static_cast<std::int32_t>(j));
        std::u16string word = ToUnicode(lexicon, clause.words[j]);
        // The level is looked up by the GBK word and becomes the span's class name, widened char
        // by char, which holds for ASCII names only.
        std::string level = lexicon::hskLevel(lexicon.hsk, clause.words[j]);
        html += std::u16string(SpaceBefore(clause, j)) + u"<span class='" + std::u16string(level.begin(), level.end()) + u"'" + BareWordAttributes(id, word) +
                u">" + ClauseWordHtml(clause, j, fonts.reading, readings) + u"</span>";
    }
    html += u"</font></span>";
    // The arrow to the Basic page follows only a sentence's last clause and carries that clause's
    // index, not the sentence's first.
    if (clause.endsSentence)
        html += u"<a href='app:gotoBasic?" + i +
                u"' style='text-decoration:none'><font style='font-weight: 900;color: #FF9900;font-size:" + size +
                u"'>←</font></a>";
    return html;
}

}  // namespace

std::u16string AdvancedClauseHtml(const CClause& clause, const StudyFonts& fonts) {
    SyllableCache readings;
    return ClauseHtml(clause, fonts, readings);
}

std::u16string BuildAdvancedPage(const ClauseList& clauses, const WordCounters& counters, const StudyFonts& fonts) {
    SyllableCache readings;
    // Each paragraph a block of its own, laid out only when it comes near the view.
    std::u16string body = ReadingAidsBar(fonts.reading) +
                          u"<div style='padding: 0px 5px 5px 5px; line-height: 1.5; text-indent: 24px;'><div class='flow'>";
    for (const auto& clause : clauses) {
        // Closes the open block before starting the next, so one "flow" block is open at any time
        // and the two closing tags after the loop always balance.
        if (clause->startsParagraph) body += u"</div><hr/><div class='flow'>";
        body += ClauseHtml(*clause, fonts, readings);
    }
    body += u"</div></div>";
    return ApplyTemplate(kPageTemplate, body, Parameters(counters));
}

std::vector<ElementValue> ListFrames(const ClauseList& clauses, const lexicon::LearnerLists& lists) {
    return Frames(clauses, [&lists](const std::string& word) {
        // This test comes first, so a word in both lists is framed as known. A word in neither
        // still gets an entry, which clears a frame left from before.
        if (lists.knownWords.contains(word)) return kKnownFrame;
        if (lists.toLearnWords.contains(word)) return kToLearnFrame;
        return kNoFrame;
    });
}

std::vector<ElementValue> NoFrames(const ClauseList& clauses) {
    // kNoFrame is a transparent border, not an empty view, so each word gets an entry and its old
    // frame is overwritten.
    return Frames(clauses, [](const std::string&) { return kNoFrame; });
}

std::vector<ElementValue> WordFrames(const ClauseList& clauses, const std::string& word, std::u16string_view frame) {
    // Other words yield an empty view and are skipped, so only occurrences of this word change.
    return Frames(clauses, [&](const std::string& candidate) { return candidate == word ? frame : std::u16string_view(); });
}

}  // namespace study
