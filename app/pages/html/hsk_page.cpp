/*
 * Builds the HSK page in two parts: a head with the known share of each file section and the list
 * sizes, and the words of the current section. HskHead also rebuilds the last section in the
 * lexicon from the learner's lists, so it has to run before that section is listed or its ids are
 * looked up. A word's id is its section and position, the same pair the verbs use to find it
 * again. Frames follow the learner's lists as they stand when the section is written.
 */
#include "app/pages/html/hsk_page.h"

#include <cstdio>
#include <set>

#include "app/pages/html/learning_text.h"
#include "app/study/html/page_template.h"
#include "app/study/html/page_text.h"

namespace pages {

namespace {

constexpr std::array<std::u16string_view, kHskPageSections> kSectionTitles{
    u"HSK1", u"HSK2", u"HSK3", u"HSK4", u"HSK5 (1-1000)", u"HSK5 (1001-1300)",
    u"HSK6 (1-1000)", u"HSK6 (1001-2000)", u"HSK6 (2001-2500)", u"To-learn & known words beyond HSK"};

// Words before each section's first word in the running numbering.
constexpr std::array<std::int64_t, kHskPageSections> kFirstNumbers{0, 0, 0, 0, 0, 1000, 0, 1000, 2000, 0};

constexpr std::int64_t kNumberedBlock = 100;
constexpr std::u16string_view kKnownLabel = u" known &nbsp;&nbsp;";

// The section index follows the "?", and DoHskVerb reads it back as the section to show.
std::u16string BandLink(std::size_t section, std::u16string_view label) {
    return u"<a href=app:hsk?" + study::Decimal(static_cast<std::int64_t>(section)) + u">" + std::u16string(label) +
           u"</a>&nbsp;&nbsp;";
}

std::u16string WordStyle(const study::CLexicon& lexicon, const std::string& word) {
    // Known is tested first, so a word in both lists gets the known frame.
    if (lexicon.learner.lists.knownWords.contains(word)) return u";border:" + std::u16string(kKnownBorder);
    if (lexicon.learner.lists.toLearnWords.contains(word)) return u";border:" + std::u16string(kToLearnBorder);
    return u"";
}

}  // namespace

std::u16string KnownPercent(std::size_t known, std::size_t total) {
    // Testing for zero avoids 0/0, which would print as not a number. The width of six pads on the
    // left: 1 of 8 gives " 12.50%".
    double percent = total == 0 ? 0.0 : static_cast<double>(known) / static_cast<double>(total) * 100.0;
    char text[32];
    std::snprintf(text, sizeof text, "%6.2f%%", percent);
    // The formatted text is plain ASCII, so widening it char by char gives valid UTF-16.
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

std::u16string HskHead(study::CLexicon& lexicon) {
    // These are copies, because words are struck out below as the HSK sections claim them, and the
    // learner's own lists must stay whole for the totals in the head.
    std::set<std::string> known = lexicon.learner.lists.knownWords;
    std::set<std::string> toLearn = lexicon.learner.lists.toLearnWords;
    std::array<std::u16string, lexicon::kHskFileSections> percent;
    for (std::size_t i = 0; i < lexicon::kHskFileSections; ++i) {
        std::size_t knownHere = 0;
        for (const std::string& word : lexicon.hsk.hskSections[i]) {
            toLearn.erase(word);
            // The erase succeeds once per word, so a known word that stands in two sections counts
            // as known only in the first, though the size of both sections includes it.
            if (known.erase(word) > 0) ++knownHere;
        }
        percent[i] = KnownPercent(knownHere, lexicon.hsk.hskSections[i].size());
    }
    // What is left lies outside the HSK file. Merging the two sets gives a word found in both a
    // single entry, and the set's order leaves the section sorted by the words' bytes. A change to
    // either list can therefore shift positions at the next refill, and with them the ids.
    known.insert(toLearn.begin(), toLearn.end());
    lexicon.hsk.hskSections[kBeyondHskSection].assign(known.begin(), known.end());

    std::u16string head;
    for (std::size_t i = 0; i < 4; ++i) head += BandLink(i, kSectionTitles[i]) + percent[i] + std::u16string(kKnownLabel);
    head += u"<br/>HSK5 &nbsp;&nbsp;" + BandLink(4, u"(1-1000)") + percent[4] + std::u16string(kKnownLabel) +
            BandLink(5, u"(1000-1300)") + percent[5] + std::u16string(kKnownLabel);
    head += u"<br/>HSK6 &nbsp;&nbsp;" + BandLink(6, u"(1-1000)") + percent[6] + std::u16string(kKnownLabel) +
            BandLink(7, u"(1001-2000)") + percent[7] + std::u16string(kKnownLabel) + BandLink(8, u"(2001-2500)") +
            percent[8] + std::u16string(kKnownLabel);
    head += u"<br/><a href=app:hsk?9>Beyond HSK</a>";
    // These totals count the learner's whole lists, words beyond HSK included.
    head += u"<br/><br/>Total  <span style='border:thin solid #E3170D'>to-learn</span>  " +
            study::Decimal(static_cast<std::int64_t>(lexicon.learner.lists.toLearnWords.size())) +
            u"&nbsp;&nbsp;<span style='border:thin solid #4169E1'>known</span>  " +
            study::Decimal(static_cast<std::int64_t>(lexicon.learner.lists.knownWords.size())) +
            u"&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <a href=app:refresh>Refresh</a>";
    return head;
}

std::u16string HskSectionList(const study::CLexicon& lexicon, std::size_t section) {
    std::u16string list = u"<font style='font-weight: bold'>" + std::u16string(kSectionTitles[section]) + u"</font>";
    const std::vector<std::string>& words = lexicon.hsk.hskSections[section];
    std::int64_t number = kFirstNumbers[section];
    for (std::size_t k = 0; k < words.size(); ++k, ++number) {
        // The number counts from 0 and is shown plus one. Section 5 starts at 1000, so its first
        // word stands under 1001 and the word at k = 100 under 1101. The starting numbers are
        // multiples of 100, so a section with words opens with a number, after one line break
        // instead of two.
        if (number % kNumberedBlock == 0)
            list += std::u16string(k == 0 ? u"<br/>" : u"<br/><br/>") + u"<font style='font-weight:bold'>" +
                    study::Decimal(number + 1) + u"</font>&nbsp;";
        std::u16string id = study::WordIdText(static_cast<std::int32_t>(section), static_cast<std::int32_t>(k));
        list += u" &nbsp; " + ListedWordSpan(lexicon, WordStyle(lexicon, words[k]), id, words[k]);
    }
    return list;
}

std::u16string BuildHskPage(study::CLexicon& lexicon, const HskPageState& state, const LearningFonts& fonts) {
    // The head refills the beyond-HSK section before any list is written.
    std::u16string head = HskHead(lexicon);
    // Placeholders such as <-HskBG-> stay in the body until the template step fills them from the
    // parameters below. The id HskLevel must match the element DoHskVerb rewrites when another
    // section is picked.
    std::u16string body =
        u"<div id='HskHead' style='border:1px solid #<-HskBorder->; background-color:#<-HskBG->; margin: 0px 10px "
        u"10px 10px; padding:5px;' >" +
        head +
        u"</div><div id='HskLevel' style='padding: 0px 5px 5px 5px; line-height: 2; text-indent: 24px; "
        u"font-size:<-HskFont->'>" +
        HskSectionList(lexicon, state.currentSection) + u"</div>";
    std::u16string parameters = u"&<-DisplayAnalysis->=none&<-DisplayPOS->=none&<-HskBorder->=082E54&<-HskBG->=F5DeB3"
                                u"&<-HskFont->=" + FontSize(fonts.hskChinese) +
                                u"&<-KnownBorder->=4169E1&<-ci->=0000FF&<-pinyin->=A020F0&<-definition->=000000"
                                u"&<-DicCnSize->=24px&<-DicPySize->=24px&<-DicEnSize->=18px";
    return study::ApplyTemplate(study::kPageTemplate, body, parameters);
}

}  // namespace pages
