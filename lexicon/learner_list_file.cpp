/*
 * Converts the bytes of a learner list to a set of GBK words and back. Parsing puts each line that
 * holds something either among the words or, with its number and reason, among the unreadable
 * lines; writing follows the order of the set.
 */
#include "lexicon/learner_list_file.h"

#include "lexicon/text_utils.h"
#include "lexicon/utf8.h"

namespace lexicon {

namespace {

// A word, then CR and the CR LF of a text-mode line break.
constexpr std::string_view kWordEnd = "\r\r\n";

}  // namespace

LearnerListText parseLearnerList(std::string_view bytes, const CharacterMaps& maps) {
    if (bytes.starts_with(kUtf8ByteOrderMark)) bytes.remove_prefix(kUtf8ByteOrderMark.size());
    LearnerListText text;
    std::size_t number = 0;
    for (std::string_view line : splitLines(bytes)) {
        ++number;
        std::string reason = unreadableReason(line);
        const std::string token = firstToken(line);
        std::string word;
        if (reason.empty() && !token.empty()) {
            word = utf8ToGbk(maps, token);
            // Converting back must give the same token, otherwise the next save would write a
            // different word from the one read.
            if (gbkToUtf8(maps, word) != token) reason = "a character without a GBK code";
        }
        if (!reason.empty()) {
            text.unreadable.push_back({number, std::string(line), std::move(reason)});
            continue;
        }
        // Blank lines vanish without a report, and repeated words merge in the set.
        if (!word.empty()) text.words.insert(std::move(word));
    }
    return text;
}

std::string learnerListBytes(const std::set<std::string>& words, const CharacterMaps& maps) {
    // Parsing strips this mark again, so the file reads back as an empty list.
    if (words.empty()) return std::string(kUtf8ByteOrderMark);
    std::string bytes;
    for (const std::string& word : words) bytes += gbkToUtf8(maps, word) + std::string(kWordEnd);
    return bytes;
}

}  // namespace lexicon
