/*
 * Carries out the links clicked on the Examples page. A pop-up finds its word by position in the
 * shown sentences, while the marks read the word back from the page, so they do not depend on that
 * list. That reading may finish after the verb has returned, and the learner's lists change only
 * in the answer callback.
 */
#include <functional>
#include <optional>

#include "app/pages/html/element_word.h"
#include "app/pages/html/examples_page.h"
#include "app/pages/html/learning_verbs.h"
#include "app/study/html/word_popup.h"
#include "lexicon/character_maps.h"

namespace pages {

namespace {

using study::ReviewMark;

// Word j of sentence i of the sentences on display.
const std::string* ShownWord(const ShownExamples& shown, const study::WordId& id) {
    // The id comes from the page, and the list may have been replaced since the page was written,
    // so both indexes are checked. The pointer returned leads into the list and holds only until
    // the list changes.
    if (id.clause < 0 || static_cast<std::size_t>(id.clause) >= shown.size()) return nullptr;
    const std::vector<std::string>& words = shown[static_cast<std::size_t>(id.clause)].chineseWords;
    if (id.word < 0 || static_cast<std::size_t>(id.word) >= words.size()) return nullptr;
    return &words[static_cast<std::size_t>(id.word)];
}

void Lookup(const LearningContext& context, LearningDocument& page, std::u16string_view argument) {
    std::optional<study::WordId> id = study::ParseWordId(argument);
    const std::string* word = id ? ShownWord(context.shownExamples, *id) : nullptr;
    if (word) study::ShowWordPopup(page, context.lexicon, study::WordIdText(id->clause, id->word), *word, "", true);
}

// The word as the page shows it in element "k" + id, once the page has answered.
void WithElementWord(study::CLexicon& lexicon, LearningDocument& page, std::u16string_view argument,
                     std::function<void(const std::string& word)> use) {
    std::optional<study::WordId> id = study::ParseWordId(argument);
    if (!id) return;
    // The callback keeps the lexicon by reference, so the lexicon must outlive a late answer; use
    // is moved in because the parameter is gone by then.
    page.ReadInnerHtml(u"k" + study::WordIdText(id->clause, id->word),
                       [&lexicon, use = std::move(use)](std::u16string_view html) {
                           std::string word = lexicon::unicodeToGbk(lexicon.maps, ElementWord(html));
                           // An element whose text gives no word leaves the learner's lists alone.
                           if (!word.empty()) use(word);
                       });
}

}  // namespace

void DoExamplesVerb(const LearningContext& context, LearningDocument& page, const study::AppAddress& address) {
    study::CLexicon& lexicon = context.lexicon;
    const std::u16string& verb = address.verb;
    if (verb == u"speakword") {
        // Of the shared verbs only this one is passed on; fullSearch has no effect here.
        DoSharedVerb(context, address);
    } else if (verb == u"lookup") {
        Lookup(context, page, address.argument);
    } else if (verb == u"knowThis" || verb == u"notKnowThis") {
        // Both verbs touch the known list alone, unlike review, which applies the whole series of
        // changes its mark stands for.
        bool known = verb == u"knowThis";
        WithElementWord(lexicon, page, address.argument, [&lexicon, known](const std::string& word) {
            study::ApplyListChange(lexicon.learner, word, {lexicon::LearnerList::Known, known});
        });
    } else if (verb == u"review") {
        std::optional<study::ReviewArgument> review = study::ParseReviewArgument(address.argument);
        if (!review) return;
        // Copied out because review no longer exists when a late answer arrives.
        ReviewMark mark = review->mark;
        WithElementWord(lexicon, page, review->id, [&lexicon, mark](const std::string& word) {
            SetLearningState(lexicon.learner, word, mark);
        });
    }
}

}  // namespace pages
