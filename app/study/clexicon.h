// The one shared record of a run: the lexicon data, the bound engine entry
// points and the learner's lists. Filled once by the loader, then used from
// the user-interface thread only. The pages keep their own state.
#pragma once

#include "app/study/engine_entries.h"
#include "app/study/learner_state.h"
#include "app/study/lexicon_data.h"

namespace study {

struct CLexicon : LexiconData {
    EngineEntries engines;
    LearnerState learner;
};

}  // namespace study
