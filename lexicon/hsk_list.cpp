/*
 * Fills the HSK list from a text file and looks up levels in it. Loading reads and checks the
 * bytes, reports unreadable lines in one message, then walks the lines in order: a header moves on
 * to the next section, and the first token of another line, converted to GBK, goes into the
 * current section and the level map. The character maps must be filled beforehand, since headers
 * too are recognised after conversion.
 */
#include "lexicon/hsk_list.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include "lexicon/phrasetree/checksum_file.h"
#include "lexicon/reporter.h"
#include "lexicon/text_utils.h"
#include "lexicon/unreadable_lines.h"

namespace lexicon {

namespace {

constexpr std::string_view kSectionHeader = "***HSK";

// Each failure is both reported and returned, and the bytes are handed over only on success.
FileStatus readHskFile(const std::filesystem::path& path, std::string& bytes) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        report("File HskAll.txt not found!");
        return fileFailed(path, "is missing");
    }
    // Cleared so that the message cannot quote an error left by an earlier call.
    errno = 0;
    std::optional<std::string> read = readFileBytes(path);
    FileStatus status = read ? fileOk(path) : fileFailedWithErrno(path, "cannot be read");
    if (read)
        if (auto wrong = checksumMismatch(path.string(), *read)) status = fileFailed(path, *wrong);
    if (!status) report("The HSK list cannot be loaded: " + status.describe());
    else bytes = std::move(*read);
    return status;
}

// Lines that cannot be read are left out; the learner is told once which.
void reportUnreadableLines(const std::filesystem::path& path, const std::vector<std::string_view>& lines) {
    std::size_t count = 0, first = 0;
    std::string firstReason;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (std::string reason = unreadableReason(lines[i]); !reason.empty() && count++ == 0) {
            first = i + 1;
            firstReason = std::move(reason);
        }
    if (count > 0)
        report(path.string() + ": " + std::to_string(count) + (count == 1 ? " line" : " lines") +
               " of the HSK list cannot be read and are left out, the first is line " + std::to_string(first) +
               ": " + firstReason);
}

}  // namespace

FileStatus loadHskList(HskList& list, const CharacterMaps& maps, const std::filesystem::path& path) {
    list = HskList{};
    std::string bytes;
    if (FileStatus read = readHskFile(path, bytes); !read) return read;
    const std::vector<std::string_view> lines = splitLines(bytes);
    reportUnreadableLines(path, lines);
    std::size_t section = 0;  // 0 = before the first header
    for (std::string_view line : lines) {
        if (!unreadableReason(line).empty()) continue;
        std::string token = firstToken(line);
        if (token.empty()) continue;
        std::string word = utf8ToGbk(maps, token);
        if (word.starts_with(kSectionHeader)) {
            // Words after a tenth header still go to the ninth section; the tenth slot is never
            // filled here.
            if (section < kHskFileSections) ++section;  // later headers are ignored
            continue;
        }
        if (section == 0 || word.empty()) continue;
        list.hskSections[section - 1].push_back(word);
        // The sixth header makes section 6, index 5, level 5; the seventh gives level 6. A word
        // that occurs twice stays in both places of the section lists, but its last level wins
        // here.
        list.hskLevelOf[word] = std::to_string(list.hskSectionLevel[section - 1]);
    }
    return fileOk(path);
}

std::string hskLevel(const HskList& list, const std::string& gbkWord) {
    auto hit = list.hskLevelOf.find(gbkWord);
    return hit == list.hskLevelOf.end() ? std::string() : hit->second;
}

}  // namespace lexicon
