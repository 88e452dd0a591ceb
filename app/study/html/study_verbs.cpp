#include "app/study/html/study_verbs.h"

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

CClause* ClauseAt(const StudyContext& study, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= study.clauses.size()) return nullptr;
    return study.clauses[static_cast<std::size_t>(index)].get();
}

// The clause and word of an "i-j" argument; nothing when either is outside the study text.
struct WordRef {
    CClause* clause;
    std::size_t word;
    std::u16string id;
};

std::optional<WordRef> WordAt(const StudyContext& study, std::u16string_view argument) {
    std::optional<WordId> id = ParseWordId(argument);
    if (!id) return std::nullopt;
    CClause* clause = ClauseAt(study, id->clause);
    if (!clause || id->word < 0 || static_cast<std::size_t>(id->word) >= clause->words.size()) return std::nullopt;
    return WordRef{clause, static_cast<std::size_t>(id->word), WordIdText(id->clause, id->word)};
}

const std::string& WordOf(const WordRef& ref) { return ref.clause->words[ref.word]; }

const std::string& TagOf(const WordRef& ref) {
    static const std::string none;
    return ref.word < ref.clause->tags.size() ? ref.clause->tags[ref.word] : none;
}

std::u16string WordColour(const CClause& clause, std::size_t word) {
    return u"#" + std::u16string(PosColour(word < clause.tags.size() ? clause.tags[word] : std::string()));
}

std::u16string_view FrameFor(const ListChange& change) {
    if (!change.added) return kNoFrame;
    return change.list == LearnerList::Known ? kKnownFrame : kToLearnFrame;
}

void Translate(const StudyContext& study, PageDocument& page, std::u16string_view argument) {
    CClause* clause = ClauseAt(study, LeadingNumber(argument));
    if (!clause) return;
    ToggleTranslation(*clause);
    page.ReplaceOuterHtml(u"d" + Decimal(clause->index), BeginnerClauseHtml(*clause, study.host.Fonts()));
}

// The verbs both pages share: the word's pop-up comes with each page's own rule.
bool DoSharedVerb(const StudyContext& study, const AppAddress& address) {
    if (address.verb == u"fullSearch") {
        if (!address.argument.empty()) study.host.ShowExamples(address.argument);
        return true;
    }
    if (address.verb == u"speakword") {
        if (!address.argument.empty()) study.host.Speak(address.argument);
        return true;
    }
    if (address.verb == u"readingAids") {
        if (std::optional<ReadingAids> aids = ParseReadingAids(address.argument)) study.host.SetReadingAids(*aids);
        return true;
    }
    return false;
}

enum class WordPopups { Always, UntranslatedOnly };

// How a page changes a learner set for a word of its text.
using ChangeWord = std::function<void(const std::string& word, const ListChange& change)>;

// "lookup", "knowThis", "notKnowThis" and "review": the verbs about one word of the text.
void DoWordVerb(const StudyContext& study, PageDocument& page, const AppAddress& address, WordPopups popups,
                const ChangeWord& change) {
    const std::u16string& verb = address.verb;
    if (verb == u"review") {
        std::optional<ReviewArgument> review = ParseReviewArgument(address.argument);
        std::optional<WordRef> ref = review ? WordAt(study, review->id) : std::nullopt;
        if (!ref) return;
        for (const ListChange& listChange : ReviewChanges(review->mark)) change(WordOf(*ref), listChange);
        return;
    }
    std::optional<WordRef> ref = WordAt(study, address.argument);
    if (!ref) return;
    if (verb == u"lookup") {
        bool show = popups == WordPopups::Always || !ref->clause->translated;
        ShowWordPopup(page, study.lexicon, ref->id, WordOf(*ref), TagOf(*ref), show, study.host.Fonts().reading);
    } else if (verb == u"knowThis") {
        change(WordOf(*ref), {LearnerList::Known, true});
    } else if (verb == u"notKnowThis") {
        change(WordOf(*ref), {LearnerList::Known, false});
    }
}

}  // namespace

std::vector<ListChange> ReviewChanges(ReviewMark mark) {
    switch (mark) {
    case ReviewMark::None: return {{LearnerList::ToLearn, false}, {LearnerList::Known, false}};
    case ReviewMark::ToLearn: return {{LearnerList::Known, false}, {LearnerList::ToLearn, true}};
    case ReviewMark::Known: return {{LearnerList::ToLearn, false}, {LearnerList::Known, true}};
    }
    return {};
}

void SpeakClause(const StudyContext& study, PageDocument& page, std::int32_t index) {
    const CClause* found = ClauseAt(study, index);
    if (!found || found->words.empty()) return;
    // The page repaints between the words, and whatever the learner does meanwhile
    // (even a new study run) leaves this copy as it is.
    const CClause clause = *found;
    std::u16string background(ClauseBackground(clause));
    auto wordId = [&](std::size_t j) { return u"k" + WordIdText(clause.index, static_cast<std::int32_t>(j)); };
    for (std::size_t j = 0; j < clause.words.size(); ++j) {
        if (j > 0) page.SetTextColours(wordId(j - 1), WordColour(clause, j - 1), background);
        page.SetTextColours(wordId(j), u"#FFFFFF", u"#FF0000");
        page.Repaint();
        study.host.Speak(ToUnicode(study.lexicon, clause.words[j]));
    }
    std::size_t last = clause.words.size() - 1;
    page.SetTextColours(wordId(last), WordColour(clause, last), background);
    page.Repaint();
}

void DoBeginnerVerb(const StudyContext& study, PageDocument& page, const AppAddress& address) {
    const std::u16string& verb = address.verb;
    if (DoSharedVerb(study, address)) return;
    if (verb == u"speak") return SpeakClause(study, page, LeadingNumber(address.argument));
    if (verb == u"translate") return Translate(study, page, address.argument);
    if (verb == u"gotoAdvanced") {
        if (const CClause* clause = ClauseAt(study, LeadingNumber(address.argument)))
            study.host.ShowAdvancedClause(clause->index);
        return;
    }
    DoWordVerb(study, page, address, WordPopups::UntranslatedOnly, [&](const std::string& word, const ListChange& change) {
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
        state.tagKnown = true;
        return;
    }
    if (verb == u"untagKnown") {
        page.SetBorders(NoFrames(study.clauses));
        state.tagKnown = false;
        return;
    }
    DoWordVerb(study, page, address, WordPopups::Always, [&](const std::string& word, const ListChange& change) {
        ApplyListChange(study.lexicon.learner, word, change);
        if (state.tagKnown) page.SetBorders(WordFrames(study.clauses, word, FrameFor(change)));
    });
}

}  // namespace study
