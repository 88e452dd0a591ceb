/*
 * Cuts a line at its tabs and takes the first two fields as the pair, ignoring the rest.
 */
#include "pair_line.h"

#include "lexicon/text_utils.h"

namespace examples {

std::optional<SentencePair> parsePairLine(std::string_view line) {
    const auto fields = lexicon::splitAt(line, "\t");
    if (fields.size() < 2) return std::nullopt;
    SentencePair pair{lexicon::trimWhitespace(fields[0]), lexicon::trimWhitespace(fields[1])};
    // Tested after trimming, so a blank field counts as missing.
    if (pair.english.empty() || pair.chinese.empty()) return std::nullopt;
    return pair;
}

}  // namespace examples
