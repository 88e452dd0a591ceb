// The Beginner and Advanced pages built from arbitrary words and tags, then
// an arbitrary "app:" address performed on both. The first frame is the
// study text, a clause a line, "word/tag" items between spaces, every other
// clause translated; the second is the address in UTF-8.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/study/clexicon.h"
#include "app/study/html/advanced_page.h"
#include "app/study/html/app_address.h"
#include "app/study/html/beginner_page.h"
#include "app/study/html/study_verbs.h"
#include "file_frames.h"
#include "fixture_files.h"
#include "fixture_texts.h"
#include "lexicon/hsk_list.h"
#include "lexicon/text_utils.h"
#include "lexicon/utf8.h"
#include "quiet_output.h"
#include "scratch_folder.h"

namespace {

// The browser's document and the rest of the program, which the verbs only
// hand their changes to.
class DiscardingDocument : public study::PageDocument {
public:
    void SetInnerHtml(std::u16string_view, std::u16string_view) override {}
    void SetBorders(const std::vector<study::ElementValue>&) override {}
    void SetTextColours(std::u16string_view, std::u16string_view, std::u16string_view) override {}
    void ReplaceOuterHtml(std::u16string_view, std::u16string_view) override {}
    void PlacePopup(std::u16string_view) override {}
    void SelectBeginnerClause(std::int32_t) override {}
    void SelectAdvancedClause(std::int32_t) override {}
    void Repaint() override {}
};

class DiscardingHost : public study::StudyPageHost {
public:
    void Speak(std::u16string_view) override {}
    void ShowBeginnerClause(std::int32_t) override {}
    void ShowAdvancedClause(std::int32_t) override {}
    void ShowExamples(std::u16string_view) override {}
    // The one method here that has to return something; the verbs get default fonts, as the page
    // builders below do.
    study::StudyFonts Fonts() override { return {}; }
    void SetReadingAids(const study::ReadingAids&) override {}
    void SetTranslateAsRead(bool) override {}
};

// Built on the first call and handed out by reference to each later input, so a change made to it
// outlasts the input that made it unless it is put back.
study::CLexicon& fixtureLexicon() {
    static const std::unique_ptr<study::CLexicon> lexicon = [] {
        // Has to come before the store is built, as the entry point does not call it itself.
        fuzz::quietOutput();
        auto owned = std::make_unique<study::CLexicon>();
        study::CLexicon& made = *owned;
        // Set first, because loadHskList below takes the maps from here.
        made.maps = fuzz::fixtureMaps();
        const auto folder = fuzz::scratchFolder() / "dictionary";
        // The store's files must be on disk before the tree over the same folder is read;
        // HskAll.txt is likewise written before it is loaded.
        fuzz::buildStore(lexicon::StoreVariant::Dictionary, folder);
        made.dictionary = std::make_unique<lexicon::PhraseDictionaryTree>(lexicon::StoreVariant::Dictionary,
                                                                          folder.string());
        made.dictionary->read();
        fuzz::writeFile(fuzz::scratchFolder() / "HskAll.txt", fuzz::hskText());
        lexicon::loadHskList(made.hsk, made.maps, fuzz::scratchFolder() / "HskAll.txt");
        for (const std::string& word : fuzz::lookupWords()) made.learner.lists.toLearnWords.insert(sirvan::test::Gbk(word));
        // The words were inserted directly rather than loaded from a file, so the flag is set by
        // hand.
        made.learner.loaded = true;
        return owned;
    }();
    return *lexicon;
}

// One phrase over all the words, as a translation of the whole clause gives it.
void translateWhole(study::CClause& clause) {
    // The clause must have at least one word: with none, the phrase would end at -1 and front()
    // and back() below would be undefined. clausesOf tests this before calling.
    const auto words = static_cast<std::int32_t>(clause.words.size());
    clause.translated = true;
    clause.phraseStarts = {0};
    clause.phraseEnds = {words - 1};
    clause.phraseTexts = {clause.glossLine};
    clause.alignment.assign(clause.words.size(), 0);
    // Adding instead of assigning lets a clause of one word carry both marks: it gets 3, while
    // three words get 1, 0, 2.
    clause.alignment.front() += 1;
    clause.alignment.back() += 2;
}

// The input supplies only words and tags; sentence, paragraph and translation all follow from the
// clause's index. Clauses keep a pointer to the lexicon, which must therefore outlive the list.
study::ClauseList clausesOf(std::string_view text, study::CLexicon& lexicon) {
    study::ClauseList clauses;
    for (std::string_view line : lexicon::splitLines(text)) {
        auto clause = std::make_unique<study::CClause>();
        clause->lexicon = &lexicon;
        clause->index = static_cast<std::int32_t>(clauses.size());
        // Sentences are three clauses long: indices 0, 3 and 6 get the numbers 1, 2 and 3, and the
        // clauses between them get 0.
        clause->sentenceNumber = clause->index % 3 == 0 ? clause->index / 3 + 1 : 0;
        clause->endsSentence = clause->index % 3 == 2;
        // Paragraphs are out of step with sentences: the clause at index 5 starts a paragraph and
        // also ends a sentence.
        clause->startsParagraph = clause->index % 5 == 0;
        for (const std::string& item : lexicon::splitWords(line)) {
            const std::size_t slash = item.rfind('/');
            // Cut at the last slash, so "a/b/n" gives the word "a/b" and the tag "n", and "/n"
            // gives an empty word. Without a slash the whole item is the word and the tag is
            // empty, which keeps words and tags the same length.
            clause->words.push_back(item.substr(0, slash));
            clause->tags.push_back(slash == std::string::npos ? std::string() : item.substr(slash + 1));
            clause->glossLine += " " + clause->words.back();
        }
        clause->alignment.assign(clause->words.size(), 0);
        // Comes after the loop over the items because translateWhole copies the finished gloss
        // line and sizes the alignment by the words.
        if (clause->index % 2 == 1 && !clause->words.empty()) translateWhole(*clause);
        clauses.push_back(std::move(clause));
    }
    return clauses;
}

}  // namespace

// Both pages and the frame list are built for each input; the verbs run only when the second frame
// converts to UTF-16 and parses as an address.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    study::CLexicon& lexicon = fixtureLexicon();
    const auto parts = fuzz::splitFrames(data, size, 2);
    study::ClauseList clauses = clausesOf(parts[0], lexicon);

    const study::StudyFonts fonts;
    study::BuildBeginnerPage(clauses, fonts);
    study::BuildAdvancedPage(clauses, study::WordCounters{}, fonts);
    study::ListFrames(clauses, lexicon.learner.lists);

    const auto address = lexicon::utf8ToUtf16(parts[1]);
    const auto parsed = address ? study::ParseAppAddress(*address) : std::nullopt;
    if (!parsed) return 0;
    // Copied before either verb runs, since the lexicon is shared with later inputs.
    const lexicon::LearnerLists before = lexicon.learner.lists;
    DiscardingDocument page;
    DiscardingHost host;
    const study::StudyContext context{lexicon, clauses, host};
    study::DoBeginnerVerb(context, page, *parsed);
    study::AdvancedPageState state;
    study::DoAdvancedVerb(context, page, state, *parsed);
    // Puts the learner lists back, so that a result does not depend on the inputs run earlier in
    // the process through these lists.
    lexicon.learner.lists = before;
    return 0;
}
