/*
 * Carries out what the learner does on the Beginner and Advanced pages, given as a verb with an
 * argument from the page's address. Each page's entry point tries the shared verbs first, then its
 * own, and hands the rest to the word verbs together with a callback that applies list changes.
 * Arguments are resolved against the current clause list before use, and one that names no clause
 * or word has no effect. Effects go to the learner's lists, to the host or into the loaded
 * document, where clauses and frames are replaced in place without rebuilding the page.
 */
#include "app/study/html/study_verbs.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "app/study/html/advanced_page.h"
#include "app/study/html/beginner_page.h"
#include "app/study/html/page_text.h"
#include "app/study/html/word_popup.h"
#include "app/study/translate_clause.h"

namespace study {

namespace {

using lexicon::LearnerList;

// The clause stays owned by the study's list; the pointer is borrowed and is null for a negative
// index or one past the end. The sign is tested before the cast, which would turn -1 into a huge
// number.
CClause* ClauseAt(const StudyContext& study, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= study.clauses.size()) return nullptr;
    return study.clauses[static_cast<std::size_t>(index)].get();
}

// The clause and word of an "i-j" argument; nothing when either is outside the study text.
struct WordRef {
    CClause* clause;
    // Already checked against the clause's words, so WordOf may index without a test.
    std::size_t word;
    std::u16string id;
};

std::optional<WordRef> WordAt(const StudyContext& study, std::u16string_view argument) {
    std::optional<WordId> id = ParseWordId(argument);
    if (!id) return std::nullopt;
    CClause* clause = ClauseAt(study, id->clause);
    if (!clause || id->word < 0 || static_cast<std::size_t>(id->word) >= clause->words.size()) return std::nullopt;
    // The id is written anew from the parsed numbers, not copied from the argument, so it has the
    // form the page's elements use.
    return WordRef{clause, static_cast<std::size_t>(id->word), WordIdText(id->clause, id->word)};
}

const std::string& WordOf(const WordRef& ref) { return ref.clause->words[ref.word]; }

const std::string& TagOf(const WordRef& ref) {
    // Static because the function returns a reference; a clause can have fewer tags than words,
    // and a local empty string would be gone on return.
    static const std::string none;
    return ref.word < ref.clause->tags.size() ? ref.clause->tags[ref.word] : none;
}

std::u16string WordColour(const CClause& clause, std::size_t word) {
    return u"#" + std::u16string(PosColour(word < clause.tags.size() ? clause.tags[word] : std::string()));
}

// A removal clears the frame whichever list it concerns, so when a word moves between lists the
// addition must come last.
std::u16string_view FrameFor(const ListChange& change) {
    if (!change.added) return kNoFrame;
    return change.list == LearnerList::Known ? kKnownFrame : kToLearnFrame;
}

// The new HTML carries the same "d" id as the element it replaces, so the clause can be found and
// replaced again later.
void ShowClause(PageDocument& page, const CClause& clause, const StudyFonts& fonts) {
    page.ReplaceOuterHtml(u"d" + Decimal(clause.index), BeginnerClauseHtml(clause, fonts));
}

void Translate(const StudyContext& study, PageDocument& page, std::u16string_view argument) {
    CClause* clause = ClauseAt(study, LeadingNumber(argument));
    if (!clause) return;
    ToggleTranslation(*clause);
    ShowClause(page, *clause, study.host.Fonts());
}

// Translates the clauses not yet translated; a translated clause keeps its English.
void TranslateClauses(const StudyContext& study, PageDocument& page, const std::vector<CClause*>& clauses) {
    // The settings are read once, so all clauses of this run get the same fonts and aids.
    const StudyFonts fonts = study.host.Fonts();
    for (CClause* clause : clauses) {
        if (clause->translated) continue;
        TranslateClause(*clause);
        // Shown straight after its own translation, so finished clauses appear while later ones
        // are still waiting.
        ShowClause(page, *clause, fonts);
    }
}

std::vector<CClause*> AllClauses(const StudyContext& study) {
    std::vector<CClause*> all;
    for (const auto& clause : study.clauses) all.push_back(clause.get());
    return all;
}

// "3,4,5": the listed clauses of the study text; a list of another form gives none.
std::vector<CClause*> ListedClauses(const StudyContext& study, std::u16string_view list) {
    std::vector<CClause*> listed;
    std::size_t from = 0;
    // The bound includes the end of the list so that an empty last item is seen and refused:
    // "3,4," and an empty list both give none. For "3,4" from goes 0, 2, 4 and the loop ends, as 4
    // is past the length of 3.
    while (from <= list.size()) {
        std::size_t comma = std::min(list.find(u',', from), list.size());
        std::u16string_view item = list.substr(from, comma - from);
        // At most nine digits keep the number at 999999999 or below, which fits in 32 bits.
        if (item.empty() || item.size() > 9 || item.find_first_not_of(u"0123456789") != std::u16string_view::npos)
            return {};
        CClause* clause = ClauseAt(study, LeadingNumber(item));
        // One index outside the text discards the whole list, including clauses already collected.
        if (!clause) return {};
        listed.push_back(clause);
        from = comma + 1;
    }
    return listed;
}

// The verbs both pages share: the word's pop-up comes with each page's own rule.
bool DoSharedVerb(const StudyContext& study, const AppAddress& address) {
    if (address.verb == u"fullSearch") {
        if (!address.argument.empty()) study.host.ShowExamples(address.argument);
        // True means the verb was recognised, even if its argument was empty and nothing was done;
        // the page then does not try it as one of its own.
        return true;
    }
    if (address.verb == u"speakword") {
        if (!address.argument.empty()) study.host.Speak(address.argument);
        return true;
    }
    if (address.verb == u"readingAids") {
        if (std::optional<ReadingAids> aids = ParseReadingAids(address.argument)) {
            // The argument has no digit for the characters, so the current choice is carried over;
            // otherwise changing the pinyin would switch the text back to simplified.
            aids->traditional = study.host.Fonts().reading.traditional;
            study.host.SetReadingAids(*aids);
        }
        return true;
    }
    if (address.verb == u"characters") {
        if (address.argument == u"0" || address.argument == u"1") {
            // The reverse case: pinyin and tone colours are kept and just the characters change.
            ReadingAids aids = study.host.Fonts().reading;
            aids.traditional = address.argument == u"1";
            study.host.SetReadingAids(aids);
        }
        return true;
    }
    return false;
}

// How a page changes a learner set for a word of its text.
using ChangeWord = std::function<void(const std::string& word, const ListChange& change)>;

// "lookup", "knowThis", "notKnowThis" and "review": the verbs about one word of the text.
void DoWordVerb(const StudyContext& study, PageDocument& page, const AppAddress& address, const ChangeWord& change) {
    const std::u16string& verb = address.verb;
    if (verb == u"review") {
        std::optional<ReviewArgument> review = ParseReviewArgument(address.argument);
        // The word is resolved only if the mark could be parsed, so both must be valid before a
        // list is touched.
        std::optional<WordRef> ref = review ? WordAt(study, review->id) : std::nullopt;
        if (!ref) return;
        for (const ListChange& listChange : ReviewChanges(review->mark)) change(WordOf(*ref), listChange);
        return;
    }
    // The remaining verbs take a plain "i-j" argument. A verb that matches none of the branches
    // below is ignored.
    std::optional<WordRef> ref = WordAt(study, address.argument);
    if (!ref) return;
    if (verb == u"lookup") {
        // A translated clause keeps its pop-ups: the English does not explain each word.
        ShowWordPopup(page, study.lexicon, ref->id, WordOf(*ref), TagOf(*ref), true, study.host.Fonts().reading);
    } else if (verb == u"knowThis") {
        change(WordOf(*ref), {LearnerList::Known, true});
    } else if (verb == u"notKnowThis") {
        change(WordOf(*ref), {LearnerList::Known, false});
    }
}

}  // namespace

// The changes are meant to be applied in order, the removal before the addition. With frames
// shown, marking a word Known first clears its frame and then draws the Known one; the other way
// round, the removal would leave the word without a frame.
std::vector<ListChange> ReviewChanges(ReviewMark mark) {
    switch (mark) {
    case ReviewMark::None: return {{LearnerList::ToLearn, false}, {LearnerList::Known, false}};
    case ReviewMark::ToLearn: return {{LearnerList::Known, false}, {LearnerList::ToLearn, true}};
    case ReviewMark::Known: return {{LearnerList::ToLearn, false}, {LearnerList::Known, true}};
    }
    return {};
}

// Moves a white-on-red highlight through the clause while its words are spoken one after another.
// For three words, word 0 is lit and spoken, then 0 is restored and 1 lit, then 1 restored and 2
// lit; the last one is restored after the loop.
void SpeakClause(const StudyContext& study, PageDocument& page, std::int32_t index) {
    const CClause* found = ClauseAt(study, index);
    if (!found || found->words.empty()) return;
    // The page repaints between the words, and whatever the learner does meanwhile
    // (even a new study run) leaves this copy as it is.
    const CClause clause = *found;
    // Words lie on the page's own background in the flowing paragraphs.
    const std::u16string background = u"transparent";
    auto wordId = [&](std::size_t j) { return u"k" + WordIdText(clause.index, static_cast<std::int32_t>(j)); };
    for (std::size_t j = 0; j < clause.words.size(); ++j) {
        if (j > 0) page.SetTextColours(wordId(j - 1), WordColour(clause, j - 1), background);
        page.SetTextColours(wordId(j), u"#FFFFFF", u"#FF0000");
        // The repaint must come before the speech, so that the highlight is on the screen when the
        // word is heard.
        page.Repaint();
        study.host.Speak(ToUnicode(study.lexicon, clause.words[j]));
    }
    // The early return for a clause without words keeps this subtraction from wrapping around.
    std::size_t last = clause.words.size() - 1;
    page.SetTextColours(wordId(last), WordColour(clause, last), background);
    page.Repaint();
}

void DoBeginnerVerb(const StudyContext& study, PageDocument& page, const AppAddress& address) {
    const std::u16string& verb = address.verb;
    // Shared verbs are settled first, so the page's own branches below see only what is left.
    if (DoSharedVerb(study, address)) return;
    if (verb == u"speak") return SpeakClause(study, page, LeadingNumber(address.argument));
    if (verb == u"translate") return Translate(study, page, address.argument);
    if (verb == u"translateAll") return TranslateClauses(study, page, AllClauses(study));
    if (verb == u"translateClauses") return TranslateClauses(study, page, ListedClauses(study, address.argument));
    if (verb == u"translateAsRead") {
        // Any argument other than "0" or "1" leaves the setting as it is.
        if (address.argument == u"0" || address.argument == u"1") study.host.SetTranslateAsRead(address.argument == u"1");
        return;
    }
    if (verb == u"gotoAdvanced") {
        if (const CClause* clause = ClauseAt(study, LeadingNumber(address.argument)))
            study.host.ShowAdvancedClause(clause->index);
        return;
    }
    // This page draws no list frames, so changing the learner's lists is all the callback does.
    DoWordVerb(study, page, address, [&](const std::string& word, const ListChange& change) {
        ApplyListChange(study.lexicon.learner, word, change);
    });
}

void DoAdvancedVerb(const StudyContext& study, PageDocument& page, AdvancedPageState& state, const AppAddress& address) {
    const std::u16string& verb = address.verb;
    if (DoSharedVerb(study, address)) return;
    if (verb == u"gotoBasic") {
        if (const CClause* clause = ClauseAt(study, LeadingNumber(address.argument)))
            study.host.ShowBeginnerClause(clause->index);
        return;
    }
    if (verb == u"tagKnown") {
        page.SetBorders(ListFrames(study.clauses, study.lexicon.learner.lists));
        // Remembered so that later word changes know whether frames are on show and need updating.
        state.tagKnown = true;
        return;
    }
    if (verb == u"untagKnown") {
        page.SetBorders(NoFrames(study.clauses));
        state.tagKnown = false;
        return;
    }
    // The list is changed whether or not frames are shown. With frames on, those of this word are
    // updated across the clauses, not just at the place that was clicked; with frames off, the
    // next "tagKnown" draws them from the lists.
    DoWordVerb(study, page, address, [&](const std::string& word, const ListChange& change) {
        ApplyListChange(study.lexicon.learner, word, change);
        if (state.tagKnown) page.SetBorders(WordFrames(study.clauses, word, FrameFor(change)));
    });
}

}  // namespace study
