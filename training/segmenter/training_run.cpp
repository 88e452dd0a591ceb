/*
 * Runs a whole training: reads the corpus, sets the held-out clauses aside, counts core models per
 * fold and merges them, then adds derived and outside words. The merged core model is written
 * first. After that the character tagger, the word tagger and one role count per fold run at the
 * same time on shared inputs that no longer change. Results go into a staging folder, and files
 * reach the output folder only once all of them have been written.
 */
#include "training_run.h"

#include <chrono>
#include <fstream>
#include <future>
#include <stdexcept>

#include "char_tagger_training.h"
#include "first_cut.h"
#include "lexicon_words.h"
#include "outvoted_words.h"
#include "reduplication.h"
#include "role_model.h"
#include "sirvan/model_layout.h"
#include "word_tagger_training.h"

namespace segtrain {
namespace {

// Cuts per whole occurrence from which a word is left out of Ci.dct.
constexpr std::int64_t kOutvotingRatio = 2;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Role counts of one fold, cut with the core models of all other folds.
NameModels CountFold(const std::vector<Clause>& clauses, const SurnameSet& surnames,
                     const std::vector<CoreModel>& folds, const DictionaryCounts& lexicon, int fold,
                     const std::filesystem::path& scratch) {
    // With 5 folds, fold 2 merges folds 0, 1, 3 and 4, so clauses of days 2, 7, 12 and so on are
    // not counted in the model that cuts them.
    CoreModel others;
    for (int k = 0; k < static_cast<int>(folds.size()); ++k)
        if (k != fold) others.Merge(folds[k]);
    AddUnseenWords(others.words, lexicon);
    // Folds run at the same time, so each needs a folder of its own; FirstCut is then given the
    // model by that folder.
    std::filesystem::path folder = scratch / ("fold-" + std::to_string(fold));
    std::filesystem::create_directories(folder);
    if (!WriteCoreModel(others, folder)) throw std::runtime_error("cannot write into " + folder.string());
    FirstCut cut(folder);
    NameModels models;
    // This remainder must match the one TrainModels files clauses by, or a clause would be cut by
    // a model that counted it.
    for (const Clause& clause : clauses)
        if (clause.day % static_cast<int>(folds.size()) == fold) models.AddClause(clause, cut.Cut(clause.text), surnames);
    return models;
}

bool WriteBytes(const std::string& bytes, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    // Flushing before the result is taken brings late write errors, such as a full disk, into the
    // returned value.
    return file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && file.flush();
}

}  // namespace

void TrainModels(const TrainingOptions& options, std::ostream& log) {
    const auto start = std::chrono::steady_clock::now();
    ClauseSplit split = SplitCorpus(ReadCorpus((options.corpora / kCorpusFile).string()), options.heldOutFrom);
    if (split.training.empty()) throw std::runtime_error("the corpus holds no training paragraphs");
    log << "training clauses: " << split.training.size() << ", held out: " << split.heldOut.size() << '\n';

    SurnameCounts surnameCounts;
    for (const Clause& clause : split.training) CountSurnames(clause.tokens, surnameCounts);
    const SurnameSet surnames = CommonSurnames(surnameCounts);

    std::vector<CoreModel> folds(static_cast<std::size_t>(options.folds));
    for (const Clause& clause : split.training)
        folds[clause.day % options.folds].AddClause(clause, options.names, surnames);
    CoreModel all;
    for (const CoreModel& fold : folds) all.Merge(fold);
    // Done on the merged counts before anything is derived or added, so a dropped word is no base
    // for a doubled form; the per-fold counts are left as they were.
    DropOutvotedWords(all.words, split.training, kOutvotingRatio);
    std::vector<LexiconWord> offered = ReduplicatedForms(all.words);
    if (!options.lexicon.empty())
        for (LexiconWord& word : ReadLexicon(options.lexicon)) offered.push_back(std::move(word));
    const DictionaryCounts lexicon = LexiconEntries(offered, split.training, options.lexiconFrequency);
    AddUnseenWords(all.words, lexicon);
    // Models are made in a staging folder and moved into place together, so
    // that a stopped run leaves the old set whole.
    const std::filesystem::path staging = options.out / ".training";
    // A run that threw or was stopped leaves its staging folder behind, and old files in it must
    // not mix with new ones.
    std::filesystem::remove_all(staging);
    std::filesystem::create_directories(staging);
    if (!WriteCoreModel(all, staging))
        throw std::runtime_error("cannot write the core models into " + staging.string());
    log << "core models made after " << SecondsSince(start) << " s\n";

    // The taggers learn alongside the folds; they need none of their cuts.
    std::future<sirvan::CharTaggerWeights> chars =
        std::async(std::launch::async, TrainCharTagger, std::cref(split.training), CharTaggerOptions{});
    // The futures are declared after the data their tasks refer to, so on a throw their
    // destructors wait for the tasks before that data goes.
    std::future<sirvan::WordTaggerWeights> tags =
        std::async(std::launch::async, TrainWordTagger, std::cref(split.training), options.names,
                   std::cref(surnames), WordTaggerOptions{});
    const std::filesystem::path scratch = staging / "folds";
    std::vector<std::future<NameModels>> counted;
    for (int fold = 0; fold < options.folds; ++fold)
        counted.push_back(std::async(std::launch::async, CountFold, std::cref(split.training), std::cref(surnames),
                                     std::cref(folds), std::cref(lexicon), fold, scratch));
    NameModels names;
    // get() waits for the fold and rethrows its error here; merging goes in fold order, whichever
    // finishes first.
    for (std::future<NameModels>& fold : counted) names.Merge(fold.get());
    std::filesystem::remove_all(scratch);
    if (!WriteNameModels(names, staging))
        throw std::runtime_error("cannot write the name models into " + staging.string());
    const std::filesystem::path charFile = std::filesystem::path(sirvan::kCharTaggerFile).filename();
    if (!WriteBytes(sirvan::CharTaggerBytes(chars.get()), staging / charFile))
        throw std::runtime_error("cannot write the character tagger into " + staging.string());
    const std::filesystem::path wordFile = std::filesystem::path(sirvan::kWordTaggerFile).filename();
    if (!WriteBytes(sirvan::WordTaggerBytes(tags.get()), staging / wordFile))
        throw std::runtime_error("cannot write the word tagger into " + staging.string());
    // Staging lies inside the output folder, so plain renames suffice, and they replace old files
    // of the same name.
    for (const char* model : sirvan::kModelFiles) {
        const std::filesystem::path file = std::filesystem::path(model).filename();
        std::filesystem::rename(staging / file, options.out / file);
    }
    std::filesystem::rename(staging / charFile, options.out / charFile);
    std::filesystem::rename(staging / wordFile, options.out / wordFile);
    std::filesystem::remove_all(staging);
    log << "seven models and the two taggers written to " << options.out.string() << " after " << SecondsSince(start) << " s\n";
}

}  // namespace segtrain
