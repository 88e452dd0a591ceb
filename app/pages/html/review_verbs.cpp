/*
 * Carries out the links of the Review page. A verb is first offered to the handler shared with
 * other pages, and what that leaves is matched here by name. Word arguments are resolved against
 * the review lists in the page state, so an id means the word at that place when the lists were
 * last filled. An argument that resolves to no word changes nothing.
 */
#include <optional>

#include "app/pages/html/learning_text.h"
#include "app/pages/html/learning_verbs.h"
#include "app/pages/html/review_page.h"
#include "app/study/html/word_popup.h"

namespace pages {

namespace {

std::optional<ListedWord> ReviewWord(const ReviewPageState& state, std::u16string_view argument) {
    return WordOfLists(state.reviewLists.data(), kReviewLevels, argument);
}

// One box open at a time: the last one is emptied before the new one is filled.
void Reveal(const LearningContext& context, LearningDocument& page, ReviewPageState& state,
            std::u16string_view argument) {
    // Resolved before the page is touched, so an argument that names no listed word leaves the
    // open box as it is.
    std::optional<ListedWord> listed = ReviewWord(state, argument);
    if (!listed) return;
    // With 0-1 open, revealing 0-3 empties q0-1 and then fills q0-3. Revealing 0-1 again skips
    // this step, since its box is overwritten anyway, and the initial u"none" has no box to empty.
    if (state.lastRevealed != listed->id && state.lastRevealed != kNothingRevealed)
        page.SetInnerHtml(u"q" + state.lastRevealed, u"");
    page.SetInnerHtml(u"q" + listed->id, RevealBox(context.lexicon, context.shownExamples, state, listed->id,
                                                      *listed->word, context.host.Fonts()));
    state.lastRevealed = listed->id;
}

}  // namespace

void DoReviewVerb(const LearningContext& context, LearningDocument& page, ReviewPageState& state,
                  const study::AppAddress& address) {
    study::CLexicon& lexicon = context.lexicon;
    const std::u16string& verb = address.verb;
    if (DoSharedVerb(context, address)) return;
    if (verb == u"hsk") {
        std::optional<std::size_t> level = IndexArgument(address.argument, kReviewLevels);
        if (!level) return;
        // Set before the build because the builder learns the level from the state alone.
        state.currentLevel = *level;
        page.LoadPage(BuildReviewPage(lexicon, state, context.host.Fonts()));
    } else if (verb == u"refresh") {
        page.LoadPage(BuildReviewPage(lexicon, state, context.host.Fonts()));
    } else if (verb == u"lookup") {
        if (std::optional<ListedWord> listed = ReviewWord(state, address.argument))
            study::ShowWordPopup(page, lexicon, listed->id, *listed->word, "", true);
    } else if (verb == u"review") {
        // A listed word can only be found when the argument was parsed, so review->mark below is
        // read only from a parsed argument.
        std::optional<study::ReviewArgument> review = study::ParseReviewArgument(address.argument);
        std::optional<ListedWord> listed = review ? ReviewWord(state, review->id) : std::nullopt;
        if (listed) SetLearningState(lexicon.learner, *listed->word, review->mark);
    } else if (verb == u"setDirection") {
        // The page is not reloaded here; the new direction reaches the boxes revealed afterwards,
        // through the state passed to RevealBox.
        state.exampleEnglishFirst = study::LeadingNumber(address.argument);
    } else if (verb == u"reveal") {
        Reveal(context, page, state, address.argument);
    }
}

}  // namespace pages
