#include "app/pages/html/learning_verbs.h"

#include "app/study/html/study_verbs.h"

namespace pages {

bool DoSharedVerb(const LearningContext& context, const study::AppAddress& address) {
    if (address.verb == u"fullSearch") {
        if (!address.argument.empty()) context.host.ShowExamples(address.argument);
        return true;
    }
    if (address.verb == u"speakword") {
        if (!address.argument.empty()) context.host.Speak(address.argument);
        return true;
    }
    return false;
}

void SetLearningState(lexicon::LearnerLists& lists, const std::string& word, study::ReviewMark mark) {
    for (const study::ListChange& change : study::ReviewChanges(mark)) study::ApplyListChange(lists, word, change);
}

}  // namespace pages
