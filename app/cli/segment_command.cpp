// "segment": the segmenter's own cut of UTF-8 lines, sent the way the study
// analysis sends text: clause by clause, in chunks of at most 130 characters.
// With --tags every word keeps its tag.
#include <algorithm>
#include <string>
#include <thread>
#include <string_view>
#include <vector>

#include "app/study/segment_clause.h"
#include "lexicon/character_maps.h"
#include "input_text.h"
#include "study_lexicon.h"
#include "subcommands.h"
#include "thread_count.h"

namespace cli {

namespace {

constexpr std::u16string_view kClauseEnds = u"。，？！：；,?!:;";

// Each clause keeps its delimiter, so no character of the line is lost.
std::vector<std::u16string_view> Clauses(std::u16string_view line) {
    std::vector<std::u16string_view> clauses;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (kClauseEnds.find(line[i]) == std::u16string_view::npos) continue;
        clauses.push_back(line.substr(start, i + 1 - start));
        start = i + 1;
    }
    if (start < line.size()) clauses.push_back(line.substr(start));
    return clauses;
}

std::string Words(const std::string& analysis) {
    std::string words;
    for (const study::Token& token : study::Tokenise(analysis)) words += (words.empty() ? "" : " ") + token.word;
    return words;
}

std::string Segment(study::CLexicon& lexicon, std::u16string_view line, bool withTags) {
    std::string result;
    for (std::u16string_view clause : Clauses(line)) {
        std::string analysis = study::SegmentText(lexicon, clause);
        std::string items = withTags ? analysis : Words(analysis);
        auto first = items.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        result += (result.empty() ? "" : " ") + items.substr(first);
    }
    return lexicon::gbkToUtf8(lexicon.maps, result);
}

}  // namespace

int runSegment(const Invocation& invocation) {
    const bool withTags = invocation.has("tags");
    // The segmenter takes calls from several threads at once; nothing else
    // a line's answer reads changes. Each thread holds its own working
    // memory, so their number is bounded unless asked for.
    constexpr unsigned kMostThreads = 8;
    const std::optional<std::size_t> threads =
        ThreadCount(invocation, std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
    if (!threads) return kBadUsage;
    study::CLexicon lexicon;
    if (!loadStudyLexicon(lexicon, false, invocation.command) || !lexicon.engines.segmentEntry) return kBadData;
    return AnswerEveryLine(
        invocation, [&](const std::string&, const std::u16string& text) { return Segment(lexicon, text, withTags); },
        static_cast<unsigned>(*threads));
}

}  // namespace cli
