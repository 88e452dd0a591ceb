/*
 * Measures the segmenter's output against gold words, first on the held-out corpus clauses and
 * then on UD sentences. The training split supplies the surnames and two vocabularies, raw and
 * normalised, which both rounds share, so a UD word too counts as known by what the training
 * clauses hold. Each round cuts its text into clauses, sends their chunks to the segmenter in one
 * run, gathers the answers per clause and scores the same analysis against both golds. Clauses and
 * analyses are matched by index alone, so neither list may be reordered or thinned in between.
 */
#include "evaluation.h"

#include <fstream>
#include <unordered_set>

#include "error_types.h"
#include "gold_words.h"
#include "scoring.h"
#include "segmenter_run.h"
#include "ud_corpus.h"

namespace segtrain {
namespace {

using Analysis = std::vector<GoldWord>;  // predicted words with their tags

// clauses[k] is the analysis of input clause k.
struct Analysed {
    std::vector<Analysis> clauses;
    int unparsed = 0;  // output lines that did not spell their input
};

// Flattens the clauses into one list of lines, so that the segmenter is run once and not per
// clause. The second pass calls Chunks again instead of storing the spans, so Chunks must give the
// same result for the same text. The counter line then walks lines and answers in step, which
// needs one answer for each line sent: a clause of three chunks takes three answers, and their
// words go into one Analysis.
Analysed Analyse(const std::vector<std::string>& command, const std::vector<Clause>& clauses) {
    std::vector<std::string> lines;
    for (const Clause& clause : clauses)
        for (const Span& chunk : Chunks(clause.text)) lines.push_back(clause.text.substr(chunk.begin, chunk.end - chunk.begin));
    std::vector<std::string> answers = RunSegmenter(command, lines);
    Analysed analysed;
    std::size_t line = 0;
    for (const Clause& clause : clauses) {
        Analysis words;
        for (const Span& chunk : Chunks(clause.text)) {
            // chunk.begin is the chunk's offset in its clause. The words need it because their
            // spans are later used on the whole clause text, next to gold spans that count from
            // the clause start.
            if (!ParseAnalysis(answers[line], lines[line], chunk.begin, words)) ++analysed.unparsed;
            ++line;
        }
        // Added even when a chunk could not be parsed, since leaving a clause out would shift the
        // index of those after it.
        analysed.clauses.push_back(std::move(words));
    }
    return analysed;
}

// The forms must come from the same kind of gold as the words looked up in them later. The raw set
// holds a surname and a given name as two entries, the normalised set holds the joined name, so
// mixing them would make known names look unseen.
std::unordered_set<std::string> Vocabulary(const std::vector<Clause>& clauses, bool normalised,
                                           const SurnameSet& surnames) {
    std::unordered_set<std::string> words;
    for (const Clause& clause : clauses)
        for (const GoldWord& word : normalised ? NormalisedGold(clause.tokens, surnames) : RawGold(clause.tokens))
            words.insert(clause.text.substr(word.span.begin, word.span.end - word.span.begin));
    return words;
}

// The tag is part of the text, so WriteErrors, which compares two rendered strings, also lists a
// clause that is cut like the gold but tagged differently.
std::string Render(const std::string& text, const std::vector<GoldWord>& words) {
    std::string out;
    for (const GoldWord& word : words)
        out += text.substr(word.span.begin, word.span.end - word.span.begin) + "/" + word.tag + " ";
    return out;
}

void WriteErrors(const std::filesystem::path& path, const std::vector<Clause>& clauses, const Analysed& analysed,
                 const SurnameSet& surnames) {
    // Binary mode keeps the line ends as plain newlines on each platform.
    std::ofstream out(path, std::ios::binary);
    for (std::size_t k = 0; k < clauses.size(); ++k) {
        std::string gold = Render(clauses[k].text, NormalisedGold(clauses[k].tokens, surnames));
        std::string got = Render(clauses[k].text, analysed.clauses[k]);
        if (gold != got) out << "gold " << gold << "\nsaw  " << got << "\n\n";
    }
}

// Figures of analysed clauses against their gold, raw and normalised.
void Score(const std::vector<Clause>& clauses, const Analysed& analysed, const SurnameSet& surnames,
           const std::unordered_set<std::string>& rawVocabulary,
           const std::unordered_set<std::string>& normalVocabulary, Scores& raw, Scores& normalised) {
    for (std::size_t k = 0; k < clauses.size(); ++k) {
        raw.Add(clauses[k].text, RawGold(clauses[k].tokens), analysed.clauses[k], rawVocabulary);
        normalised.Add(clauses[k].text, NormalisedGold(clauses[k].tokens, surnames), analysed.clauses[k],
                       normalVocabulary);
    }
}

void EvaluateUd(const EvaluationOptions& options, const SurnameSet& surnames,
                const std::unordered_set<std::string>& rawVocabulary,
                const std::unordered_set<std::string>& normalVocabulary, std::ostream& out) {
    const std::filesystem::path folder = options.corpora / "ud-gsdsimp";
    UdCorpus corpus;
    // Either file may be absent; the scores then cover the one that is there.
    for (const char* file : {"zh_gsdsimp-ud-dev.conllu", "zh_gsdsimp-ud-test.conllu"})
        if (std::filesystem::exists(folder / file)) ReadConllu(folder / file, corpus);
    // Having no UD sentences is reported and not treated as a failure, because the held-out
    // figures are already printed by then.
    if (corpus.sentences.empty()) {
        out << "ud-gsdsimp: not found under " << folder.string() << '\n';
        return;
    }
    std::vector<Clause> clauses;
    for (const Paragraph& sentence : corpus.sentences)
        for (Clause& clause : SplitClauses(sentence)) clauses.push_back(std::move(clause));
    Analysed analysed = Analyse(options.segmenter, clauses);
    Scores raw, normalised;
    Score(clauses, analysed, surnames, rawVocabulary, normalVocabulary, raw, normalised);
    out << "ud-gsdsimp dev+test: " << corpus.sentences.size() << " sentences (" << corpus.skipped
        << " skipped: not GBK), " << analysed.unparsed << " unparsed lines\n";
    raw.Print(out, "ud-gsdsimp raw", false);
    normalised.Print(out, "ud-gsdsimp normalised (numbers and letters as graph units)", false);
}

}  // namespace

void Evaluate(const EvaluationOptions& options, std::ostream& out) {
    ClauseSplit split = SplitCorpus(ReadCorpus((options.corpora / kCorpusFile).string()), options.heldOutFrom);
    SurnameCounts counts;
    // The surnames must be complete before any normalised gold is made, as they help decide which
    // nr words are joined. They are counted on training clauses, which keeps the held-out days out
    // of the model of what a name is.
    for (const Clause& clause : split.training) CountSurnames(clause.tokens, counts);
    const SurnameSet surnames = CommonSurnames(counts);
    const auto rawVocabulary = Vocabulary(split.training, false, surnames);
    const auto normalVocabulary = Vocabulary(split.training, true, surnames);

    Analysed analysed = Analyse(options.segmenter, split.heldOut);
    Scores raw, normalised;
    Score(split.heldOut, analysed, surnames, rawVocabulary, normalVocabulary, raw, normalised);
    out << "held-out days from " << options.heldOutFrom << ": " << split.heldOut.size() << " clauses, "
        << analysed.unparsed << " unparsed lines\n";
    raw.Print(out, "held-out raw (corpus words as they stand)", true);
    normalised.Print(out, "held-out normalised (names joined, numbers and letters as graph units)", true);
    if (!options.errors.empty()) WriteErrors(options.errors, split.heldOut, analysed, surnames);
    if (options.errorTypes > 0) {
        ErrorTypes errors;
        // Uses the normalised gold with its own vocabulary, so that mere differences of
        // convention, such as a name written as two words, do not fill the lists.
        for (std::size_t k = 0; k < split.heldOut.size(); ++k)
            errors.Add(split.heldOut[k].text, NormalisedGold(split.heldOut[k].tokens, surnames), analysed.clauses[k],
                       normalVocabulary);
        out << "held-out normalised errors by kind (GBK):\n";
        errors.Print(out, options.errorTypes);
    }
    EvaluateUd(options, surnames, rawVocabulary, normalVocabulary, out);
}

}  // namespace segtrain
