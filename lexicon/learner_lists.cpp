#include "lexicon/learner_lists.h"

#include <fstream>
#include <system_error>

#include "lexicon/reporter.h"
#include "lexicon/text_utils.h"
#include "lexicon/utf8.h"

namespace lexicon {

namespace {

// A word, then CR and the CR LF of a text-mode line break.
constexpr std::string_view kWordEnd = "\r\r\n";

std::filesystem::path withSuffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

void ensureListFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!std::filesystem::exists(file, ignored)) std::ofstream(file, std::ios::binary | std::ios::app);
}

std::string listBytes(const std::set<std::string>& words, const CharacterMaps& maps) {
    if (words.empty()) return std::string(kUtf8ByteOrderMark);
    std::string bytes;
    for (const std::string& word : words) bytes += gbkToUtf8(maps, word) + std::string(kWordEnd);
    return bytes;
}

}  // namespace

std::set<std::string>& wordsOf(LearnerLists& lists, LearnerList which) {
    return which == LearnerList::ToLearn ? lists.toLearnWords : lists.knownWords;
}

const std::set<std::string>& wordsOf(const LearnerLists& lists, LearnerList which) {
    return which == LearnerList::ToLearn ? lists.toLearnWords : lists.knownWords;
}

std::filesystem::path learnerFolder(const std::filesystem::path& documentsFolder) {
    return documentsFolder / "Tavelin";
}

std::filesystem::path learnerListPath(const std::filesystem::path& documentsFolder, LearnerList which) {
    return learnerFolder(documentsFolder) / (which == LearnerList::ToLearn ? "ToLearn.txt" : "known.txt");
}

bool loadLearnerList(LearnerLists& lists, const CharacterMaps& maps, const std::filesystem::path& documentsFolder,
                     LearnerList which) {
    std::filesystem::path file = learnerListPath(documentsFolder, which);
    ensureListFile(file);
    auto bytes = readFileBytes(file);
    if (!bytes) {
        report("File of learning state not found!");
        return true;
    }
    std::string_view text = *bytes;
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
    std::set<std::string>& words = wordsOf(lists, which);
    for (std::string_view line : splitLines(text)) {
        if (!utf8ToUtf16(line)) continue;
        std::string word = utf8ToGbk(maps, firstToken(line));
        if (!word.empty()) words.insert(word);
    }
    return true;
}

bool saveLearnerList(const LearnerLists& lists, const CharacterMaps& maps,
                     const std::filesystem::path& documentsFolder, LearnerList which) {
    std::filesystem::path file = learnerListPath(documentsFolder, which);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (std::filesystem::exists(file, error)) {
        // Copied beside and renamed, so that a save cut short never leaves half a backup.
        const std::filesystem::path partial = withSuffix(file, ".bak.tmp");
        if (std::filesystem::copy_file(file, partial, std::filesystem::copy_options::overwrite_existing, error))
            std::filesystem::rename(partial, withSuffix(file, ".bak"), error);
    }
    std::filesystem::path temporary = withSuffix(file, ".tmp");
    if (!writeFileBytes(temporary, listBytes(wordsOf(lists, which), maps))) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, file, error);
    if (!error) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace lexicon
