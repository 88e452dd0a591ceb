// What a grade costs when the schedule is saved after every one: a learner
// with a large to-learn list (three cards a word), saved to a temporary
// folder, and the day's session worked out. Run it anywhere:  ./review-bench [WORDS]
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "lexicon/review/review_store.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy, leaving the caller's order alone. For an even count it takes the upper of
// the two middle values: index 50 of 100 grades. The list must not be empty.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int wordCount = argc > 1 ? std::atoi(argv[1]) : 5000;
    // mkdtemp replaces the six X characters in place, so the template has to be a writable string
    // that is still alive during the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "review-bench-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    std::vector<std::string> words;
    // The number at the end makes every word different, so none is a duplicate in the list.
    for (int i = 0; i < wordCount; ++i) words.push_back("词语" + std::to_string(i));

    review::ReviewStore store(folder);
    // The store object is already constructed here, so this figure covers open() and not the
    // constructor.
    auto start = Clock::now();
    store.open(words);
    std::cout << "open and first save of " << wordCount << " words (" << store.schedule().cards().size()
              << " cards): " << millisecondsSince(start) << " ms, file "
              << std::filesystem::file_size(store.file()) / 1024 << " KiB\n";

    std::vector<double> grades;
    const review::Seconds morning = 1'800'000'000;
    // Each grade goes to another word and is one second later than the last, so no card is graded
    // twice.
    for (int i = 0; i < 100; ++i) {
        start = Clock::now();
        store.grade({words[i], review::Direction::HanziToMeaning}, review::Grade::Good, morning + i);
        grades.push_back(millisecondsSince(start));
    }
    std::cout << "grade and atomic save (fsync included): median " << median(grades) << " ms, maximum "
              << *std::max_element(grades.begin(), grades.end()) << " ms\n";

    start = Clock::now();
    // The moment asked about is ten days after the first grade, and the count is finished before
    // the line is printed.
    const std::size_t due = store.schedule().dueCount(review::ReviewSettings{}, morning + 10 * review::kDay);
    std::cout << "due count ten days later (" << due << " cards): " << millisecondsSince(start) << " ms\n";

    start = Clock::now();
    // A second store on the same folder has to take its state from what the first one saved.
    // Unlike the first figure, this one includes the constructor.
    review::ReviewStore reopened(folder);
    reopened.open(words);
    std::cout << "reopen: " << millisecondsSince(start) << " ms\n";
    std::filesystem::remove_all(folder);
}
