// What the three learning pages' verbs have in common.
#pragma once

#include <string>

#include "app/pages/html/learning_pages.h"
#include "app/study/html/app_address.h"
#include "app/study/learner_state.h"

namespace pages {

// "fullSearch" and "speakword"; true when the verb was one of them.
bool DoSharedVerb(const LearningContext& context, const study::AppAddress& address);

// The mark's changes of the two sets, in order, for a GBK word.
void SetLearningState(study::LearnerState& learner, const std::string& word, study::ReviewMark mark);

}  // namespace pages
