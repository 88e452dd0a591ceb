/*
 * Takes a one-word query through the whole search: the word's postings become candidates, the
 * selection step picks and orders some of them, and the pick is rendered to HTML. The sentences
 * handed back to the caller are those rendered, in the same order, so the one numbered n on the
 * page is at index n - 1. Unreadable sentences are dropped while candidates are collected.
 */
#include "lexicon/corpus/example_search.h"

#include <unordered_map>

#include "lexicon/corpus/example_render.h"
#include "lexicon/corpus/example_selection.h"
#include "lexicon/phrasetree/diagnostics.h"
#include "lexicon/text_utils.h"

namespace lexicon {

namespace {

constexpr std::size_t kDamaged = SIZE_MAX;  // a sentence that could not be read, tried once

std::string renderSelection(const ExampleSelection& selection, std::string_view word, bool quizLayout,
                            bool englishFirst) {
    std::string html;
    for (std::size_t n = 1; n <= selection.sentences.size(); ++n) {
        const ExampleSentence& sentence = selection.sentences[n - 1];
        if (quizLayout) {
            html += renderQuizSentence(sentence, n, word, englishFirst);
        } else {
            html += renderExamplesSentence(sentence, n, word);
            // The marker parts the balanced sentences from the fill; with no fill it would stand alone.
            if (n == selection.roundRobinCount && n < selection.sentences.size()) html += " - ";
        }
        html += "<br/>";
    }
    return html;
}

}  // namespace

std::vector<ExampleSentence> collectCandidates(ExampleCorpus& corpus, std::string_view word) {
    std::vector<ExampleSentence> candidates;
    auto id = corpus.tokenId(word);
    if (!id) return candidates;
    std::unordered_map<std::uint32_t, std::size_t> taken;  // sentence id -> candidate index
    std::int64_t lastAccepted = -1;
    for (std::uint32_t sentenceId : corpus.postings(*id, kMaxPostingsRead)) {
        // Repeats that follow each other count as one hit, later ones add to it: postings 5, 5, 8,
        // 5 give sentence 5 two hits and sentence 8 one. The -1 start value matches no unsigned
        // id.
        if (sentenceId > kLargestSentenceId || sentenceId == lastAccepted || sentenceId >= corpus.sentenceCount())
            continue;
        lastAccepted = sentenceId;
        if (auto known = taken.find(sentenceId); known != taken.end()) {
            if (known->second != kDamaged) ++candidates[known->second].hits;
            continue;
        }
        auto text = corpus.sentenceText(sentenceId);
        auto sentence = text ? makeExampleSentence(*text) : std::nullopt;
        // Text without a separator is reported here; text that could not be read at all adds no
        // message at this point.
        if (text && !sentence)
            diagnostics() << "ERROR: corpus sentence " << sentenceId << " has no " << kLanguageSeparator << "\n";
        if (!sentence) {
            // Remembered so that a later posting of the same id does not read and report the
            // sentence again.
            taken.emplace(sentenceId, kDamaged);
            continue;
        }
        sentence->hits = 1;
        // Must precede the push_back: the current size is the index the new candidate is about to
        // get.
        taken.emplace(sentenceId, candidates.size());
        candidates.push_back(std::move(*sentence));
    }
    return candidates;
}

std::optional<ExampleSentence> bestExampleSentence(ExampleCorpus& corpus, std::string_view word) {
    std::vector<ExampleSentence> candidates = collectCandidates(corpus, word);
    ExampleSelection selection = selectExampleSentences(candidates);
    if (selection.sentences.empty()) return std::nullopt;
    // The selection is sorted, so its front has the fewest words and, among those, the fewest
    // unclear marks.
    return std::move(selection.sentences.front());
}

std::string findExampleSentences(ExampleCorpus& corpus, std::vector<ExampleSentence>& shownExamples,
                                 std::string_view query, bool quizLayout, bool englishFirst) {
    const std::vector<std::string> words = splitWords(query);
    // Returns before the clear below, so a query of no words or several leaves shownExamples as it
    // was.
    if (words.size() != 1) return {};
    std::vector<ExampleSentence> candidates = collectCandidates(corpus, words[0]);
    shownExamples.clear();
    ExampleSelection selection = selectExampleSentences(candidates);
    std::string html = renderSelection(selection, words[0], quizLayout, englishFirst);
    // Moved out after rendering, which still needs the sentences. In the quiz layout the list
    // stays empty.
    if (!quizLayout) shownExamples = std::move(selection.sentences);
    if (trimWhitespace(html).empty()) return std::string(kNoExampleSentences);
    return html;
}

}  // namespace lexicon
