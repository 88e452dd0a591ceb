// The study fixture's small lexicon with a few more dictionary entries for
// the pop-up (a word with three readings, one with nine definitions), and
// clauses made by hand.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "app/study/html/study_pages.h"
#include "study_fixture.h"

namespace study::testing {

class PageFixture : public StudyFixture {
protected:
    PageFixture();

    struct FixtureWord {
        std::u16string_view word;
        const char* tag;
    };

    // Clause `index` of the page; a sentence number of 0 continues a sentence.
    CClause& AddClause(std::initializer_list<FixtureWord> words, std::int32_t sentenceNumber = 1,
                       bool endsSentence = true, bool startsParagraph = false);

    ClauseList clauses;
};

}  // namespace study::testing
