// "translate": every line of UTF-8 Chinese on standard input analysed as the
// Text page does and every clause translated; one line of English per input
// line, the phrases of its clauses in order, spaced as English is.
//
// Lines are analysed here, one after another, while a pool of threads sends
// their pieces to the engine, which takes concurrent calls; the pieces of a
// batch of lines are placed and written once they are all back.
#include <algorithm>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/study/analyse_text.h"
#include "app/study/english_spacing.h"
#include "app/study/translate_clause.h"
#include "lexicon/character_maps.h"
#include "input_text.h"
#include "study_lexicon.h"
#include "subcommands.h"
#include "task_pool.h"
#include "thread_count.h"

namespace cli {

namespace {

// Enough lines to keep every thread busy while the first of them are analysed.
constexpr std::size_t kBatchLines = 512;

struct ClauseWork {
    std::vector<study::TranslationPiece> pieces;
    std::vector<std::string> results;  // one per piece, written by the pool
};

struct LineWork {
    std::vector<study::CClause> clauses;
    std::vector<ClauseWork> work;  // one per clause
};

// Analyses the line and hands its pieces to the pool; the work must stay in place until the pool is done.
void startLine(study::CLexicon& lexicon, TaskPool& pool, std::u16string_view text, LineWork& line) {
    line.clauses = study::AnalyseText(lexicon, text);
    line.work.resize(line.clauses.size());
    for (std::size_t c = 0; c < line.clauses.size(); ++c) {
        line.work[c].pieces = study::TranslationPieces(line.clauses[c]);
        line.work[c].results.resize(line.work[c].pieces.size());
    }
    const study::TranslateEntry translate = lexicon.engines.translateEntry;
    for (ClauseWork& clause : line.work)
        for (std::size_t k = 0; k < clause.pieces.size(); ++k)
            pool.run([translate, &clause, k] { clause.results[k] = study::TranslatePiece(translate, clause.pieces[k]); });
}

std::string englishOf(study::CLexicon& lexicon, LineWork& line) {
    std::vector<std::string> phrases;
    for (std::size_t c = 0; c < line.clauses.size(); ++c) {
        study::CClause& clause = line.clauses[c];
        study::PlaceTranslation(clause, line.work[c].pieces, line.work[c].results);
        for (const std::string& phrase : clause.phraseTexts)
            if (!phrase.empty()) phrases.push_back(lexicon::gbkToUtf8(lexicon.maps, phrase));
    }
    return study::JoinedEnglish(phrases);
}

}  // namespace

int runTranslate(const Invocation& invocation) {
    const std::optional<std::size_t> threads =
        ThreadCount(invocation, std::max(1u, std::thread::hardware_concurrency()));
    if (!threads) return kBadUsage;
    study::CLexicon lexicon;
    if (!loadStudyLexicon(lexicon, true, invocation.command) || !lexicon.engines.translateEntry) return kBadData;
    TaskPool pool(*threads);
    const int status = AnswerLineBatches(invocation, kBatchLines, [&](const std::vector<InputLine>& lines) {
        std::vector<LineWork> work(lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text) startLine(lexicon, pool, *lines[i].text, work[i]);
        pool.wait();
        std::vector<std::string> answers;
        for (LineWork& line : work) answers.push_back(englishOf(lexicon, line));
        return answers;
    });
    return afterTranslating(lexicon, invocation.command, status);
}

}  // namespace cli
