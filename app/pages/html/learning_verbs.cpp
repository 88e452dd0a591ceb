/*
 * Handles verbs that act through the page host, not the document, and applies review marks to the
 * learner's lists.
 */
#include "app/pages/html/learning_verbs.h"

#include "app/study/html/study_verbs.h"

namespace pages {

bool DoSharedVerb(const LearningContext& context, const study::AppAddress& address) {
    if (address.verb == u"fullSearch") {
        // An empty argument does nothing but still counts as handled, so the caller does not go on
        // to its own verbs.
        if (!address.argument.empty()) context.host.ShowExamples(address.argument);
        return true;
    }
    if (address.verb == u"speakword") {
        if (!address.argument.empty()) context.host.Speak(address.argument);
        return true;
    }
    return false;
}

void SetLearningState(study::LearnerState& learner, const std::string& word, study::ReviewMark mark) {
    for (const study::ListChange& change : study::ReviewChanges(mark)) study::ApplyListChange(learner, word, change);
}

}  // namespace pages
