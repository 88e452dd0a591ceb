/*
 * Keeps a learner's studied texts as files named by a hash of their content, with a tab-separated
 * list that gives order, position and title. The constructor loads the list into texts_, and from
 * then on Find and Text answer from that vector. Record and SetPosition change the vector first
 * and then write the whole list out again through saveList.
 */
#include "app/shell/text_history.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "lexicon/durable_file.h"
#include "lexicon/text_utils.h"

namespace {

// No text file can take this name: ids are 16 hexadecimal digits.
constexpr const char* kListName = "History.txt";
constexpr std::size_t kTitleBytes = 60;

// FNV-1a: the same text gets the same file in every build.
std::string IdOf(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : text) hash = (hash ^ byte) * 1099511628211ull;
    char id[17];
    std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(hash));
    return id;
}

// The first line that holds something, cut at a character boundary.
std::string TitleOf(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line) && line.find_first_not_of(" \t\r") == std::string::npos) {
    }
    if (line.size() > kTitleBytes) {
        // line[end] is the first byte cut off; while it is a UTF-8 continuation byte, the cut
        // would split a character. One ASCII letter followed by three-byte characters steps back
        // from 60 to 58 and keeps 20 whole characters.
        std::size_t end = kTitleBytes;
        while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
        line = line.substr(0, end) + "\xE2\x80\xA6";
    }
    std::replace(line.begin(), line.end(), '\t', ' ');
    std::erase(line, '\r');
    return line;
}

}  // namespace

TextHistory::TextHistory(const std::filesystem::path& learnerFolder) : folder_(learnerFolder / "Texts") {
    const std::optional<std::string> list = lexicon::readFileBytes(folder_ / kListName);
    if (!list) return;
    std::istringstream lines(*list);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        StudiedText text;
        std::string position;
        if (!std::getline(fields, text.id, '\t') || !std::getline(fields, position, '\t')) continue;
        std::getline(fields, text.title);
        text.position = std::atoi(position.c_str());
        // An entry whose file has gone is left out, and the next saveList drops it from the disk
        // too.
        if (!text.id.empty() && std::filesystem::exists(textFile(text.id))) texts_.push_back(std::move(text));
    }
}

std::optional<std::string> TextHistory::Record(const std::string& text) {
    const std::string id = IdOf(text);
    StudiedText entry{id, TitleOf(text), 0};
    if (auto found = std::find_if(texts_.begin(), texts_.end(), [&](const StudiedText& t) { return t.id == id; });
        found != texts_.end()) {
        // Taken before the erase, which invalidates found.
        entry.position = found->position;
        texts_.erase(found);
    }
    texts_.insert(texts_.begin(), std::move(entry));
    // The new entry stands first, so the one removed is the text studied longest ago.
    while (texts_.size() > kMostTexts) {
        std::error_code ignored;
        std::filesystem::remove(textFile(texts_.back().id), ignored);
        texts_.pop_back();
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // The id comes from the content, so an existing file needs no rewriting. The text goes before
    // the list, so that a failed text write leaves the new entry out of the saved list.
    const bool saved = (std::filesystem::exists(textFile(id)) || lexicon::replaceFileDurably(textFile(id), text)) &&
                       saveList();
    if (!saved) return std::nullopt;
    return id;
}

bool TextHistory::SetPosition(const std::string& id, int position) {
    auto found = std::find_if(texts_.begin(), texts_.end(), [&](const StudiedText& t) { return t.id == id; });
    // An unknown id or an unchanged position is a success without a write.
    if (found == texts_.end() || found->position == position) return true;
    found->position = position;
    return saveList();
}

// The pointer goes into texts_, so the next Record invalidates it.
const StudiedText* TextHistory::Find(const std::string& id) const {
    auto found = std::find_if(texts_.begin(), texts_.end(), [&](const StudiedText& t) { return t.id == id; });
    return found == texts_.end() ? nullptr : &*found;
}

std::optional<std::string> TextHistory::Text(const std::string& id) const {
    if (!Find(id)) return std::nullopt;
    return lexicon::readFileBytes(textFile(id));
}

bool TextHistory::saveList() const {
    std::string list;
    for (const StudiedText& text : texts_)
        list += text.id + '\t' + std::to_string(text.position) + '\t' + text.title + '\n';
    return static_cast<bool>(lexicon::replaceFileDurably(folder_ / kListName, list));
}

std::filesystem::path TextHistory::textFile(const std::string& id) const { return folder_ / (id + ".txt"); }
