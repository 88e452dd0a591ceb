// What the Beginner and Advanced pages do with their "app:" addresses. The
// verbs take only their documented argument forms; an unknown verb, an
// argument of another form or an index outside the study text does nothing.
#pragma once

#include <string>
#include <string_view>

#include "app/study/clexicon.h"
#include "app/study/html/app_address.h"
#include "app/study/html/page_document.h"
#include "app/study/html/study_pages.h"
#include "lexicon/learner_lists.h"

namespace study {

// What the verbs reach beyond the page they came from.
class StudyPageHost {
public:
    virtual ~StudyPageHost() = default;
    // Returns when the text has been spoken.
    virtual void Speak(std::u16string_view text) = 0;
    // Selects the clause on that page and brings its tab to the front.
    virtual void ShowBeginnerClause(std::int32_t clause) = 0;
    virtual void ShowAdvancedClause(std::int32_t clause) = 0;
    // The example sentences of the word on the Examples page.
    virtual void ShowExamples(std::u16string_view word) = 0;
    // The font sizes and reading aids of the settings as they are now.
    virtual StudyFonts Fonts() = 0;
    // Keeps the aids in the settings and writes both study pages again with them.
    virtual void SetReadingAids(const ReadingAids& aids) = 0;
    // Keeps the choice in the settings; the page itself starts or stops watching.
    virtual void SetTranslateAsRead(bool on) = 0;
};

struct StudyContext {
    CLexicon& lexicon;
    ClauseList& clauses;
    StudyPageHost& host;
};

// The Advanced page's framing of the learner's words: off after every load.
struct AdvancedPageState {
    bool tagKnown = false;
};

void DoBeginnerVerb(const StudyContext& study, PageDocument& page, const AppAddress& address);

void DoAdvancedVerb(const StudyContext& study, PageDocument& page, AdvancedPageState& state, const AppAddress& address);

// The changes a mark makes, in order: the last one decides a word's frame.
std::vector<ListChange> ReviewChanges(ReviewMark mark);

// Word by word: the word white on red while it is spoken, then its colours back.
void SpeakClause(const StudyContext& study, PageDocument& page, std::int32_t clause);

}  // namespace study
