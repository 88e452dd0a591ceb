// Search latency over the corpus in data/: the 100 Chinese words found in the
// most sentences, each searched as the Examples page searches it. Run it in
// the program folder:  cd build/bin && ./example-search-bench
#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "lexicon/corpus/example_search.h"
#include "lexicon/text_utils.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Chinese words with the number of sentences that hold them, most first.
std::vector<std::pair<std::size_t, std::string>> commonestWords(lexicon::ExampleCorpus& corpus, std::size_t count) {
    // Counts sentences, not occurrences: each sentence adds at most one to a word's figure.
    std::map<std::string, std::size_t> sentencesWith;
    for (std::uint32_t id = 0; id < corpus.sentenceCount(); ++id) {
        auto sentence = lexicon::makeExampleSentence(corpus.sentenceText(id).value_or(""));
        if (!sentence) continue;
        std::vector<std::string> words = sentence->chineseWords;
        // Sorting brings repeats together, which std::unique needs to drop them. A sentence that
        // holds a word three times therefore adds one to its count.
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
        for (const std::string& word : words)
            if (!lexicon::isPunctuationToken(word)) ++sentencesWith[word];
    }
    std::vector<std::pair<std::size_t, std::string>> ranked;
    for (const auto& [word, sentences] : sentencesWith) ranked.emplace_back(sentences, word);
    // Sorting through reverse iterators puts the largest pair first. Equal counts are ordered by
    // the word itself, so the same corpus gives the same list.
    std::sort(ranked.rbegin(), ranked.rend());
    // The minimum stops resize from padding the list with empty words: 40 ranked words stay 40
    // when 100 are asked for.
    ranked.resize(std::min(count, ranked.size()));
    return ranked;
}

}  // namespace

int main() {
    auto start = Clock::now();
    lexicon::ExampleCorpus corpus;
    if (!corpus.open()) return 1;
    std::cout << "open: " << millisecondsSince(start) << " ms, " << corpus.sentenceCount() << " sentences\n";

    const auto words = commonestWords(corpus, 100);
    std::vector<lexicon::ExampleSentence> shown;
    std::vector<double> times, commonest;
    std::size_t shownTotal = 0;
    // The whole list is repeated, not each word five times in a row, so other searches come
    // between two searches of one word. A full list gives 500 times, five of them for the
    // commonest word.
    for (int round = 0; round < 5; ++round)
        for (const auto& [sentences, word] : words) {
            start = Clock::now();
            lexicon::findExampleSentences(corpus, shown, word, false);
            times.push_back(millisecondsSince(start));
            if (word == words.front().second) commonest.push_back(times.back());
            shownTotal += shown.size();
        }
    // Without a single word there is no front element, no median and a division by zero below.
    if (times.empty()) return 1;
    std::sort(times.begin(), times.end());
    std::sort(commonest.begin(), commonest.end());
    // Of the five sorted times, index 5 / 2 = 2 is the middle one.
    std::cout << "search, the commonest word (in " << words.front().first << " sentences): median "
              << commonest[commonest.size() / 2] << " ms\n";
    std::cout << "search, " << words.size() << " commonest words x 5: median " << times[times.size() / 2]
              << " ms, maximum " << times.back() << " ms, " << static_cast<double>(shownTotal) / times.size()
              << " sentences shown on average\n";
    return 0;
}
