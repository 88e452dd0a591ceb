// What the Examples, HSK and Review pages are written from, and what their
// verbs reach beyond the words of the page.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/study/clexicon.h"
#include "app/study/html/page_document.h"
#include "lexicon/corpus/example_sentence.h"

namespace pages {

// CSS font sizes such as "100%", as the settings give them.
struct LearningFonts {
    std::u16string examplesChinese = u"100%";  // "font_exa_cn"
    std::u16string examplesEnglish = u"100%";  // "font_exa_en"
    std::u16string hskChinese = u"100%";       // "font_hsk_cn"
    std::u16string reviewChinese = u"100%";    // "font_rev_cn"
    std::u16string reviewEnglish = u"100%";    // "font_rev_en"
};

class LearningPageHost {
public:
    virtual ~LearningPageHost() = default;
    // Returns when the text has been spoken.
    virtual void Speak(std::u16string_view text) = 0;
    // The word's example sentences on the Examples page, brought to the front.
    virtual void ShowExamples(std::u16string_view word) = 0;
    // The font sizes of the settings as they are now.
    virtual LearningFonts Fonts() = 0;
};

// A learning page's document: the DOM bridge, and besides it the writing of a
// whole page and the reading of an element back.
class LearningDocument : public study::PageDocument {
public:
    virtual void LoadPage(std::u16string_view html) = 0;
    // The page may answer later; a missing element never answers.
    virtual void ReadInnerHtml(std::u16string_view id, std::function<void(std::u16string_view html)> answer) = 0;
};

// The sentences on the Examples page, in their order. A Review reveal
// searches into the same list, and the Examples page's words then find
// nothing until it is built again.
using ShownExamples = std::vector<lexicon::ExampleSentence>;

struct LearningContext {
    study::CLexicon& lexicon;
    ShownExamples& shownExamples;
    LearningPageHost& host;
};

}  // namespace pages
