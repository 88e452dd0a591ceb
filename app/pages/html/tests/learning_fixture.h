// The study pages' fixture lexicon with an HSK list and an example corpus
// written by the test, and a document and host that write down every call.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/pages/html/bridged_document.h"
#include "app/study/html/app_address.h"
#include "page_fixture.h"
#include "recording_document.h"

namespace pages::testing {

using Calls = std::vector<std::u16string>;

// The bridge calls as the study pages' recording document writes them, a
// loaded page as "load", and each read of an element answered from the
// elements of the page last loaded.
class RecordingLearningDocument : public BridgedLearningDocument {
public:
    // The bridge is only bound here; it records from the first call on.
    RecordingLearningDocument() : BridgedLearningDocument(bridge_) {}

    void LoadPage(std::u16string_view html) override;
    void ReadInnerHtml(std::u16string_view id, std::function<void(std::u16string_view html)> answer) override;

    Calls& calls() { return bridge_.calls; }
    const std::u16string& loaded() const { return loaded_; }

private:
    study::testing::RecordingDocument bridge_;
    std::u16string loaded_;
};

// The inner HTML of the span with id='<id>' in the page text; nothing when there is none.
std::optional<std::u16string> SpanInnerHtml(std::u16string_view page, std::u16string_view id);

class RecordingLearningHost : public LearningPageHost {
public:
    explicit RecordingLearningHost(Calls& calls) : calls_(calls) {}
    void Speak(std::u16string_view text) override { calls_.push_back(u"speak " + std::u16string(text)); }
    void ShowExamples(std::u16string_view word) override { calls_.push_back(u"examples " + std::u16string(word)); }
    LearningFonts Fonts() override { return fonts; }

    LearningFonts fonts;

private:
    Calls& calls_;
};

class LearningFixture : public study::testing::PageFixture {
protected:
    // data/HskAll.txt from these UTF-8 lines, read again.
    void WriteHskList(const std::vector<std::u16string>& lines);
    // Sentence pairs "Chinese tokens ||| English tokens", written as the corpus and
    // opened; once in a test, as the corpus is opened once.
    void WriteCorpus(std::initializer_list<std::u16string_view> pairs);

    static study::AppAddress Address(std::u16string_view address) { return *study::ParseAppAddress(address); }
    std::set<std::string> GbkSet(std::initializer_list<std::u16string_view> words) const;
    std::vector<std::string> GbkList(std::initializer_list<std::u16string_view> words) const;
    std::set<std::string>& Known() { return lexicon.learner.lists.knownWords; }
    std::set<std::string>& ToLearn() { return lexicon.learner.lists.toLearnWords; }

    RecordingLearningDocument page;
    RecordingLearningHost host{page.calls()};
    ShownExamples shownExamples;
    LearningContext context{lexicon, shownExamples, host};
};

}  // namespace pages::testing
