/*
 * Answers the clicks on the HSK page. Shared verbs are tried first; the others rewrite the section
 * list, load the page again, open a pop-up or change the learner's lists. Words are found by
 * section and position in the lexicon, so ids on the page hold only until the sections are
 * refilled. A review updates the lists and the word's frame, while the percentages and the
 * beyond-HSK section wait for a refresh.
 */
#include <optional>
#include <vector>

#include "app/pages/html/hsk_page.h"
#include "app/pages/html/learning_text.h"
#include "app/pages/html/learning_verbs.h"
#include "app/study/html/study_verbs.h"
#include "app/study/html/word_popup.h"

namespace pages {

namespace {

using lexicon::LearnerList;

std::optional<ListedWord> SectionWord(const study::CLexicon& lexicon, std::u16string_view argument) {
    return WordOfLists(lexicon.hsk.hskSections.data(), kHskPageSections, argument);
}

std::u16string_view BorderAfter(const study::ListChange& change) {
    // A removal clears the frame whichever list the word left; the list matters only for an
    // addition.
    if (!change.added) return kClearedBorder;
    return change.list == LearnerList::Known ? kKnownBorder : kToLearnBorder;
}

// Each change of the sets, then the word's frame after it.
void Review(study::CLexicon& lexicon, LearningDocument& page, std::u16string_view argument) {
    std::optional<study::ReviewArgument> review = study::ParseReviewArgument(argument);
    std::optional<ListedWord> listed = review ? SectionWord(lexicon, review->id) : std::nullopt;
    if (!listed) return;
    std::vector<study::ElementValue> borders;
    for (const study::ListChange& change : study::ReviewChanges(review->mark)) {
        study::ApplyListChange(lexicon.learner, *listed->word, change);
        // One entry per change, all for the same element and in the order the lists were changed.
        borders.push_back({u"k" + listed->id, std::u16string(BorderAfter(change))});
    }
    page.SetBorders(borders);
}

}  // namespace

void DoHskVerb(const LearningContext& context, LearningDocument& page, HskPageState& state,
               const study::AppAddress& address) {
    study::CLexicon& lexicon = context.lexicon;
    const std::u16string& verb = address.verb;
    if (DoSharedVerb(context, address)) return;
    if (verb == u"hsk") {
        std::optional<std::size_t> section = IndexArgument(address.argument, kHskPageSections);
        if (!section) return;
        // Kept so that a refresh comes back to the same section.
        state.currentSection = *section;
        // Only the list element is replaced, so the head keeps the figures of the last full load.
        page.SetInnerHtml(u"HskLevel", HskSectionList(lexicon, *section));
    } else if (verb == u"refresh") {
        // The fonts are asked for again, so changed settings show after a refresh.
        page.LoadPage(BuildHskPage(lexicon, state, context.host.Fonts()));
    } else if (verb == u"lookup") {
        if (std::optional<ListedWord> listed = SectionWord(lexicon, address.argument))
            study::ShowWordPopup(page, lexicon, listed->id, *listed->word, "", true);
    } else if (verb == u"review") {
        Review(lexicon, page, address.argument);
    }
}

}  // namespace pages
