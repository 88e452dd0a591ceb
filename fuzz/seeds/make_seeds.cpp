// Writes the seed inputs of every fuzz target, made from the fixtures through
// the project's own writers, into <folder>/<target>/.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "arpa_cache.h"
#include "arpa_model.h"
#include "arpa_text.h"
#include "file_frames.h"
#include "fixture_files.h"
#include "fixture_texts.h"
#include "lexicon/corpus/corpus_files.h"
#include "lexicon/phrasetree/checksum_file.h"
#include "lexicon/phrasetree/store_files.h"
#include "lexicon/text_utils.h"
#include "scratch_folder.h"
#include "sirvan/model_layout.h"
#include "sirvan/model_writer.h"

namespace {

namespace fs = std::filesystem;
using sirvan::test::Gbk;
using Seeds = std::vector<std::string>;

// A file that cannot be read ends the whole run with status 1, so a fixture that was not written
// never turns into an empty seed.
std::string fileBytes(const fs::path& path) {
    auto bytes = lexicon::readFileBytes(path);
    if (!bytes) {
        std::fprintf(stderr, "fuzz-seeds: cannot read %s\n", path.c_str());
        std::exit(1);
    }
    return *bytes;
}

// Keeps the order of the paths. Callers that join the result rely on it, because a frame carries
// no name and a target tells its files apart by position alone.
Seeds filesOf(const std::vector<std::string>& paths) {
    Seeds bytes;
    for (const std::string& path : paths) bytes.push_back(fileBytes(path));
    return bytes;
}

// The fixture texts are UTF-8, while the engines under test read GBK, so the conversion happens
// here, one seed for each text.
Seeds gbkOf(const std::vector<std::string>& texts) {
    Seeds gbk;
    for (const std::string& text : texts) gbk.push_back(Gbk(text));
    return gbk;
}

// The numbers are positions in sirvan::kModelFiles, and the files come back in the order of the
// numbers.
Seeds modelSeeds(const fs::path& folder, const std::vector<int>& files) {
    std::vector<std::string> paths;
    for (int file : files) paths.push_back((folder / sirvan::kModelFiles[file]).string());
    return filesOf(paths);
}

// A dictionary of the first rows' words, cut after its last non-empty row: a
// file that ends early leaves the later rows empty.
std::string firstRowsDictionary(const fs::path& scratch) {
    const fs::path path = scratch / "first-rows.dct";
    if (!sirvan::WriteDictionary(path, sirvan::test::Words(fuzz::firstRowWords()))) std::exit(1);
    // Zero bytes are dropped from the end four at a time, so a file ending in nine of them loses
    // eight and keeps one. The size check stops the subtraction from wrapping once fewer than four
    // bytes are left.
    std::string bytes = fileBytes(path);
    while (bytes.size() >= 4 && bytes.compare(bytes.size() - 4, 4, std::string(4, '\0')) == 0) bytes.resize(bytes.size() - 4);
    return bytes;
}

Seeds storeSeeds(const fs::path& scratch) {
    Seeds seeds;
    for (auto variant : {lexicon::StoreVariant::Dictionary, lexicon::StoreVariant::PhraseTable}) {
        const fs::path folder = scratch / (variant == lexicon::StoreVariant::Dictionary ? "dictionary" : "table");
        fuzz::buildStore(variant, folder);
        const lexicon::StoreFiles names = lexicon::storeFiles(variant, folder.string());
        // The order is part of the seed's format. The target vocabulary comes last and so has no
        // length in front of it.
        const Seeds files = filesOf({names.index, names.tree, names.target, names.sourceVocabulary,
                                     names.targetVocabulary});
        // One byte ahead of the frames names the variant, 0 for the dictionary and 1 for the
        // phrase table. It is a char, so adding it to the string prepends exactly that byte, even
        // when it is zero.
        const char selector = variant == lexicon::StoreVariant::Dictionary ? '\0' : '\1';
        seeds.push_back(selector + fuzz::joinFrames(files));
    }
    return seeds;
}

Seeds arpaSeeds(const fs::path& scratch) {
    const std::string text = fuzz::arpaText();
    qelto::ArpaBackoffModel model;
    std::string problem;
    qelto::readArpaText(text, model, problem);
    const std::string textPath = (scratch / "EN.lm").string();
    fuzz::writeFile(textPath, text);
    // The cache is saved with the checksum of the very text that goes into the seed, so the two
    // frames belong together.
    qelto::ArpaCache::save(textPath, lexicon::crc32(text), model);
    // The first seed pairs the text with its cache file, the second pairs it with an empty cache.
    return {fuzz::joinFrames({text, fileBytes(qelto::ArpaCache::pathFor(textPath))}), fuzz::joinFrames({text, ""})};
}

Seeds mapSeeds(const fs::path& scratch) {
    const fs::path folder = scratch / "maps";
    fuzz::writeCharacterMaps(folder, fuzz::MapCoverage::FixtureCharacters);
    Seeds files = filesOf({(folder / "mpun.dat").string(), (folder / "mpan.dat").string(),
                           (folder / "mptr.dat").string(), (folder / "mpsp.dat").string()});
    Seeds seeds;
    for (const std::string& sentence : fuzz::sampleSentences()) {
        // The sentence joins the four maps as the fifth and last frame, the one the target
        // converts. It is taken off again after joining, so the next seed starts from the maps
        // alone.
        files.push_back(Gbk(sentence));
        seeds.push_back(fuzz::joinFrames(files));
        files.pop_back();
    }
    return seeds;
}

Seeds corpusSeeds(const fs::path& scratch) {
    const fs::path folder = scratch / "corpus";
    fuzz::writeCorpus(folder);
    const lexicon::CorpusPaths paths = lexicon::corpusPaths(folder);
    return {fuzz::joinFrames(
        filesOf({paths.vocabulary, paths.sentenceIndex, paths.sentences, paths.postingIndex, paths.postings}))};
}

// The frames are pattern, replacement and text. The target also uses the pattern as the delimiters
// when it splits the text into tokens.
Seeds replaceSeeds() {
    Seeds seeds;
    for (const std::string& clause : fuzz::sampleClauses()) seeds.push_back(fuzz::joinFrames({" ", "_", Gbk(clause)}));
    seeds.push_back(fuzz::joinFrames({Gbk("中国"), "China", Gbk(fuzz::sampleClauses()[0])}));
    // The replacement contains the pattern, so a replace that searched its own output again would
    // never finish; one pass over the four letters gives eight. As a delimiter, "a" leaves no
    // token at all.
    seeds.push_back(fuzz::joinFrames({"a", "aa", "aaaa"}));
    return seeds;
}

Seeds buildSeeds() {
    // The first byte selects the input as in storeSeeds. The zero has to be built with a count,
    // since a "\0" literal would be read as an empty C string and add nothing.
    return {std::string(1, '\0') + Gbk(fuzz::dictionaryInput()), "\1" + Gbk(fuzz::phraseTableText())};
}

// Low byte first on any machine, which is how the address target puts its units together: U+4E2D
// becomes 2D 4E.
std::string utf16le(const std::u16string& text) {
    std::string bytes;
    for (char16_t unit : text) bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    return bytes;
}

const std::vector<std::string>& pageAddresses() {
    static const std::vector<std::string> addresses = {
        "app:lookup?0-1", "app:translate?1", "app:speak?0",       "app:speakword?0-0", "app:review?2-1@1",
        "app:knowThis?0-2", "app:notKnowThis?1-0", "app:tagKnown?", "app:untagKnown?", "app:gotoAdvanced?1",
        "app:gotoBasic?0", "app:fullSearch?1-1", "app:review?k0-0@2"};
    return addresses;
}

Seeds addressSeeds() {
    Seeds seeds;
    // Each char is widened to one UTF-16 unit, which is right only while the addresses stay plain
    // ASCII.
    for (const std::string& address : pageAddresses()) seeds.push_back(utf16le({address.begin(), address.end()}));
    return seeds;
}

Seeds pageSeeds() {
    std::string text;
    for (const std::string& clause : fuzz::sampleClauses()) {
        // Every clause becomes one line of word/tag pairs, and all the lines together form the
        // text that each address below is paired with.
        for (const std::string& word : lexicon::splitWords(clause)) text += Gbk(word) + "/n ";
        text += "\n";
    }
    Seeds seeds;
    for (const std::string& address : pageAddresses()) seeds.push_back(fuzz::joinFrames({text, address}));
    return seeds;
}

Seeds favouriteSeeds() {
    return {"\xEF\xBB\xBF中文新闻|||https://news.example.cn/\r\nBlog|||http://example.org/a?b=1|||3\r\n",
            "no separator\n|||\n", ""};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz-seeds FOLDER\n");
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path scratch = fuzz::scratchFolder();
    // Has to come before the modelSeeds calls, which read these files back.
    fuzz::writeSegmenterModels(scratch / "segmenter");
    const fs::path models = scratch / "segmenter";

    // The key is the target's name and becomes the name of its seed folder.
    std::map<std::string, Seeds> seeds;
    seeds["fuzz_sirvan_text"] = gbkOf(fuzz::sampleSentences());
    seeds["fuzz_sirvan_dct"] = modelSeeds(models, {0, 1, 3, 5});
    seeds["fuzz_sirvan_dct"].push_back(firstRowsDictionary(scratch));
    seeds["fuzz_sirvan_ctx"] = modelSeeds(models, {2, 4, 6});
    // All seven in index order, because the target writes frame i to the model file with number i.
    seeds["fuzz_sirvan_models"] = {fuzz::joinFrames(modelSeeds(models, {0, 1, 2, 3, 4, 5, 6}))};
    seeds["fuzz_qelto_tr"] = gbkOf(fuzz::sampleClauses());
    seeds["fuzz_qelto_text"] = replaceSeeds();
    // Repeats, bracket depth, unit: a long clause, deep brackets, one long number.
    seeds["fuzz_qelto_long"] = {std::string("\x40\x00", 2) + gbkOf({"中国 人民 的 学生"})[0],
                                std::string("\x00\xFF", 2) + gbkOf({"很 好"})[0], std::string("\xFF\x00", 2) + "1234567890",
                                std::string("\x10\x10", 2) + gbkOf({"我 是 ，"})[0]};
    seeds["fuzz_arpa"] = arpaSeeds(scratch);
    seeds["fuzz_phrase_store"] = storeSeeds(scratch);
    seeds["fuzz_store_build"] = buildSeeds();
    seeds["fuzz_character_maps"] = mapSeeds(scratch);
    seeds["fuzz_hsk_list"] = {fuzz::hskText(), "***HSK1\n***HSK2\n"};
    seeds["fuzz_learner_list"] = {fuzz::learnerListText(), "\xEF\xBB\xBF", ""};
    seeds["fuzz_corpus"] = corpusSeeds(scratch);
    seeds["fuzz_app_address"] = addressSeeds();
    seeds["fuzz_study_pages"] = pageSeeds();
    // 伊 at the start as "i", 夫 at the end as "v", and a letter pair.
    seeds["fuzz_transliteration"] = {"w\t0.5\ns\t\xD2\xC1\t0\ti\t-0.1\ns\t\xB7\xF2\t2\tv\t-0.2\nb\ti\tv\t-1.5\n",
                                     "w\t0.5\n", ""};
    seeds["fuzz_favourites"] = favouriteSeeds();

    // Seeds are numbered from 0 within each target, so a later run into the same folder replaces
    // the files with the same numbers.
    for (const auto& [target, inputs] : seeds) {
        fs::create_directories(out / target);
        for (std::size_t i = 0; i < inputs.size(); ++i)
            fuzz::writeFile(out / target / ("seed-" + std::to_string(i)), inputs[i]);
    }
    return 0;
}
