// "study [--gloss] [FILE...]": the study analysis of the UTF-8 text of the
// files (or standard input) taken as one text.
// One line per clause: index, sentence number (0 when the clause continues a
// sentence), flags (E: ends a sentence, P: starts a paragraph, - for none) and
// the word/tag items, separated by tabs; --gloss adds the clause's gloss line
// on the next line. A last line gives the word counters of the run.
#include <iostream>

#include "app/study/analyse_text.h"
#include "app/study/word_counters.h"
#include "lexicon/character_maps.h"
#include "input_text.h"
#include "lexicon/utf8.h"
#include "study_lexicon.h"
#include "subcommands.h"

namespace cli {

namespace {

std::string flagsOf(const study::CClause& clause) {
    std::string flags = std::string(clause.endsSentence ? "E" : "") + (clause.startsParagraph ? "P" : "");
    return flags.empty() ? "-" : flags;
}

void printClause(const study::CLexicon& lexicon, const study::CClause& clause, bool withGloss) {
    std::cout << clause.index << '\t' << clause.sentenceNumber << '\t' << flagsOf(clause) << '\t';
    for (std::size_t w = 0; w < clause.words.size(); ++w)
        std::cout << (w ? " " : "") << lexicon::gbkToUtf8(lexicon.maps, clause.words[w]) << '/' << clause.tags[w];
    std::cout << '\n';
    if (withGloss) std::cout << "\tgloss:" << lexicon::gbkToUtf8(lexicon.maps, clause.glossLine) << '\n';
}

void printCounters(const study::WordCounters& counters) {
    std::cout << "words " << counters[0] << ", by HSK level 1-6:";
    for (std::size_t level = 1; level < study::kWordCounters; ++level) std::cout << ' ' << counters[level];
    std::cout << '\n';
}

}  // namespace

int runStudy(const Invocation& invocation) {
    const std::optional<std::string> input = ReadWholeInput(invocation);
    if (!input) return kBadUsage;
    const auto text = lexicon::utf8ToUtf16(*input);
    if (!text) {
        std::cerr << invocation.command << ": the input is not valid UTF-8\n";
        return kBadUsage;
    }
    study::CLexicon lexicon;
    if (!loadStudyLexicon(lexicon, false, invocation.command)) return kBadData;
    const std::vector<study::CClause> clauses = study::AnalyseText(lexicon, *text);
    for (const study::CClause& clause : clauses) printClause(lexicon, clause, invocation.has("gloss"));
    printCounters(study::CountWords(lexicon.hsk, clauses));
    return kSuccess;
}

}  // namespace cli
