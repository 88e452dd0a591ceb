// "segment": the segmenter's own cut of UTF-8 lines, sent the way the study
// analysis sends text: clause by clause, in chunks of at most 130 characters.
// With --tags every word keeps its tag.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/study/segment_clause.h"
#include "lexicon/character_maps.h"
#include "lexicon/utf8.h"
#include "study_lexicon.h"
#include "subcommands.h"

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

int runSegment(const Arguments& arguments) {
    const bool withTags = arguments.size() == 1 && arguments[0] == "--tags";
    if (!arguments.empty() && !withTags) {
        std::cerr << "usage: tavelin-cli segment [--tags] < TEXT\n";
        return 2;
    }
    study::CLexicon lexicon;
    if (!loadStudyLexicon(lexicon, false, "segment")) return 1;
    if (!lexicon.engines.segmentEntry) return 1;
    std::string line;
    for (long number = 1; std::getline(std::cin, line); ++number) {
        if (line.ends_with('\r')) line.pop_back();
        auto text = lexicon::utf8ToUtf16(line);
        if (!text) std::cerr << "tavelin-cli segment: line " << number << " is not valid UTF-8\n";
        std::cout << (text ? Segment(lexicon, *text, withTags) : std::string()) << '\n';
    }
    return 0;
}

}  // namespace cli
