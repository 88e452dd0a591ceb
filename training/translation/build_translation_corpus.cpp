// Writes the training and held-out sides of the translation models from the
// Tatoeba pairs: the Chinese side simplified with OpenCC and turned into the
// gloss lines the engine receives, the English side lower-cased and tokenised.
//
//   build-translation-corpus --pairs cmn.txt --held-out heldout-lines.txt --dictionary sample/cedict.txt --out DIR
//       [--more-chinese FILE --more-english FILE] [--place-names FILE]
//
// Runs in the program folder (libsirvan.so and data/ are found there). Writes
// to DIR: train.zh (GBK, clauses separated by tabs), train.en, train.cmn
// (the simplified UTF-8 text of train.zh, for measuring choices on a part of
// the training pairs), heldout.zh
// (simplified UTF-8, the text to translate), heldout.en (the references as
// they stand), heldout.gloss (GBK, as train.zh) and dictionary.txt (the
// renderings of every dictionary word under the tokens the gloss line gives
// it: the word itself when the segmenter keeps it, its hyphenated gloss when
// the analysis joins it from several segmenter words). A training pair whose
// Chinese or English sentence equals a held-out one is left out as well.
// --more-chinese and --more-english name line-aligned files (simplified
// Chinese, English) of further training pairs, such as TICO-19.
// --place-names names the place-name table, whose English replaces the
// dictionary's renderings of the names it holds.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/study/dictionary_gloss.h"
#include "app/study/segment_clause.h"
#include "lexicon/character_maps.h"
#include "place_names.h"
#include "dictionary_phrases.h"
#include "english_text.h"
#include "held_out.h"
#include "line_aligned_pairs.h"
#include "pair_line.h"
#include "simplifier.h"
#include "study_glosser.h"
#include "tool_arguments.h"

namespace {

using namespace translation;

struct Pair {
    std::size_t line;
    std::string chinese;  // simplified
    std::string english;
    std::string tokens;   // lower-cased and tokenised
    bool ascii;
};

Pair pairOf(std::size_t line, std::string chinese, std::string english) {
    const Tokens tokens = englishTokens(english);
    return {line, std::move(chinese), std::move(english), joinTokens(tokens), isPlainAscii(tokens)};
}

std::vector<Pair> readPairs(const std::filesystem::path& path, std::size_t& malformed) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    examples::Simplifier simplifier;
    std::vector<Pair> pairs;
    std::size_t number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        auto pair = examples::parsePairLine(line);
        if (!pair) {
            ++malformed;
            continue;
        }
        pairs.push_back(pairOf(number, simplifier.simplify(pair->chinese), pair->english));
    }
    return pairs;
}

// Line-aligned training pairs; their line numbers are 0, so no held-out number names them.
void addLineAlignedPairs(const std::filesystem::path& chinesePath, const std::filesystem::path& englishPath,
                         std::vector<Pair>& pairs) {
    std::ifstream chinese(chinesePath, std::ios::binary), english(englishPath, std::ios::binary);
    if (!chinese || !english) throw std::runtime_error("cannot read " + chinesePath.string() + " or " + englishPath.string());
    for (auto& [zh, en] : readLineAlignedPairs(chinese, english)) pairs.push_back(pairOf(0, std::move(zh), std::move(en)));
}

// The sentences of the held-out pairs; throws when a listed line is not a pair.
struct HeldOut {
    std::set<std::size_t> lines;
    std::set<std::string> chinese, english;

    HeldOut(std::set<std::size_t> listed, const std::vector<Pair>& pairs) : lines(std::move(listed)) {
        for (const Pair& pair : pairs)
            if (lines.count(pair.line)) {
                chinese.insert(pair.chinese);
                english.insert(pair.tokens);
            }
        if (chinese.empty() && !lines.empty()) throw std::runtime_error("no held-out line is a sentence pair");
    }
    bool holds(const Pair& pair) const { return lines.count(pair.line) > 0; }
    bool repeats(const Pair& pair) const { return chinese.count(pair.chinese) || english.count(pair.tokens); }
};

std::string glossText(const std::vector<GlossClause>& clauses) {
    std::string text;
    for (const GlossClause& clause : clauses) {
        if (!text.empty()) text += '\t';
        text += joinTokens(clause);
    }
    return text;
}

// Characters without a GBK code are passed through the English, never learned.
bool holdsNoGbkWord(const std::vector<GlossClause>& clauses) {
    for (const GlossClause& clause : clauses)
        for (const std::string& token : clause)
            if (lexicon::isKeptCharacters(token)) return true;
    return false;
}

// The table's English by GBK word; a name the dictionary knows as a common
// word ("内湖", an inland lake, also a district's name) keeps the dictionary's renderings.
std::map<std::string, Tokens> placeNameRenderings(const PlaceNameTable& table, study::CLexicon& lexicon) {
    std::map<std::string, Tokens> renderings;
    for (const auto& [chinese, english] : table.names()) {
        const std::string word = lexicon::utf8ToGbk(lexicon.maps, chinese);
        std::string gloss, tag;
        if (lexicon::gbkToUtf8(lexicon.maps, word) != chinese || (study::GlossOf(lexicon, word, gloss, tag) && tag != "nx"))
            continue;
        renderings.emplace(word, englishTokens(english));
    }
    return renderings;
}

DictionaryEvidence engineFormsOf(const std::filesystem::path& dictionary, study::CLexicon& lexicon,
                                 const std::map<std::string, Tokens>& placeNames) {
    std::ifstream in(dictionary, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + dictionary.string());
    const DictionaryEvidence dictionaryWords = readDictionaryTranslations(in);
    DictionaryEvidence words;
    for (const auto& [word, rendering] : placeNames) words.add(word, {rendering});
    for (const DictionaryTranslations& entry : dictionaryWords.entries())
        if (!placeNames.contains(entry.word)) words.add(entry.word, entry.targets);
    DictionaryEvidence evidence;
    for (const DictionaryTranslations& entry : words.entries()) {
        evidence.add(entry.word, entry.targets);
        std::string gloss, tag;
        if (study::HyphenatedGlossOf(lexicon, entry.word, gloss, tag) && gloss != entry.word &&
            gloss.find_first_of(" \t") == std::string::npos)
            evidence.add(gloss, entry.targets);
    }
    return evidence;
}

// Written under temporary names and moved into place together once all are
// complete, so that a stopped run leaves nothing that looks up to date.
class OutputFiles {
public:
    explicit OutputFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::ostream& operator[](const std::string& name) {
        auto [it, added] = files_.try_emplace(name);
        if (added) {
            it->second.open(part(name), std::ios::binary);
            if (!it->second) throw std::runtime_error("cannot write " + part(name).string());
        }
        return it->second;
    }

    void commit() {
        for (auto& [name, file] : files_) {
            file.close();
            if (!file) throw std::runtime_error("writing " + part(name).string() + " failed");
        }
        for (const auto& entry : files_) std::filesystem::rename(part(entry.first), folder_ / entry.first);
    }

private:
    std::filesystem::path part(const std::string& name) const { return folder_ / (name + ".part"); }

    std::filesystem::path folder_;
    std::map<std::string, std::ofstream> files_;
};

struct Tally {
    std::size_t heldOut = 0, trained = 0, repeating = 0, notAscii = 0, notGbk = 0, withoutWords = 0;
};

void writePair(OutputFiles& out, const HeldOut& heldOut, const Pair& pair, const std::vector<GlossClause>& clauses,
               Tally& tally) {
    const std::string gloss = glossText(clauses);
    if (heldOut.holds(pair)) {
        out["heldout.zh"] << pair.chinese << '\n';
        out["heldout.en"] << pair.english << '\n';
        out["heldout.gloss"] << gloss << '\n';
        ++tally.heldOut;
    } else if (heldOut.repeats(pair)) {
        ++tally.repeating;
    } else if (!pair.ascii) {
        ++tally.notAscii;
    } else if (holdsNoGbkWord(clauses)) {
        ++tally.notGbk;
    } else if (gloss.empty() || pair.tokens.empty()) {
        ++tally.withoutWords;
    } else {
        out["train.zh"] << gloss << '\n';
        out["train.en"] << pair.tokens << '\n';
        out["train.cmn"] << pair.chinese << '\n';
        ++tally.trained;
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const ToolArguments args(argc, argv, {"--pairs", "--held-out", "--dictionary", "--out"},
                                 {"--more-chinese", "--more-english", "--place-names"});
        const auto absolute = [&](const char* name) { return std::filesystem::absolute(args.value(name)); };
        const std::filesystem::path out = absolute("--out"), dictionary = absolute("--dictionary");
        std::size_t malformed = 0;
        std::vector<Pair> pairs = readPairs(absolute("--pairs"), malformed);
        const HeldOut heldOut(readHeldOutLines(absolute("--held-out")), pairs);
        if (args.has("--more-chinese")) addLineAlignedPairs(absolute("--more-chinese"), absolute("--more-english"), pairs);

        const std::filesystem::path programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
        std::filesystem::current_path(programFolder);
        StudyGlosser glosser(programFolder);
        std::filesystem::create_directories(out);
        OutputFiles files(out);
        Tally tally;
        for (const Pair& pair : pairs) writePair(files, heldOut, pair, glosser.clauses(pair.chinese), tally);
        const std::map<std::string, Tokens> placeNames =
            args.has("--place-names")
                ? placeNameRenderings(PlaceNameTable::read(absolute("--place-names")), glosser.lexicon())
                : std::map<std::string, Tokens>{};
        const DictionaryEvidence forms = engineFormsOf(dictionary, glosser.lexicon(), placeNames);
        if (!forms.write(files["dictionary.txt"])) throw std::runtime_error("writing the dictionary evidence failed");
        files.commit();

        std::cout << "pairs: " << pairs.size() << " (" << malformed << " malformed lines), held out: " << tally.heldOut
                  << ", training: " << tally.trained << "; left out: " << tally.repeating
                  << " repeating a held-out sentence, " << tally.notAscii << " with English beyond ASCII, "
                  << tally.notGbk << " with Chinese beyond GBK, "
                  << tally.withoutWords << " without words; dictionary tokens: " << forms.entries().size()
                  << " (place names: " << placeNames.size() << ")\n";
        if (tally.heldOut != heldOut.lines.size())
            std::cerr << "build-translation-corpus: " << heldOut.lines.size() - tally.heldOut
                      << " held-out line numbers name no sentence pair\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "build-translation-corpus: " << e.what() << '\n';
        return 1;
    }
}
