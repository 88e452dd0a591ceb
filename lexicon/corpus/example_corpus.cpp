/*
 * Answers lookups in two steps: an offset index held in memory gives the byte position of a list,
 * and the list of ids is then read from its open file. A word becomes a token id, the token id
 * leads to sentence ids, and a sentence's own token ids go back through the vocabulary to become
 * text. open must run first, since until then both indexes are empty and lookups find nothing.
 */
#include "lexicon/corpus/example_corpus.h"

#include "lexicon/corpus/corpus_files.h"
#include "lexicon/phrasetree/store_file.h"
#include "lexicon/phrasetree/vocabulary_file.h"
#include "lexicon/text_utils.h"

namespace lexicon {

bool ExampleCorpus::open(const std::filesystem::path& dataFolder) {
    const CorpusPaths paths = corpusPaths(dataFolder);
    const bool vocabularyRead = readVocabularyFile(paths.vocabulary, VocabularyRule::WhitespaceWord, vocabulary_);
    sentenceIndex_ = readOffsetIndexFile(paths.sentenceIndex);
    const bool sentencesOpen = sentences_.open(paths.sentences);
    postingIndex_ = readOffsetIndexFile(paths.postingIndex);
    const bool postingsOpen = postings_.open(paths.postings);
    // Combined at the end rather than chained, so a part that fails does not keep the later files
    // from being tried.
    return vocabularyRead && sentencesOpen && postingsOpen && !sentenceIndex_.empty() && !postingIndex_.empty();
}

std::vector<std::uint32_t> ExampleCorpus::postings(std::uint32_t tokenId, std::size_t limit) {
    // The range test comes first because it guards the index access beside it.
    if (tokenId >= postingIndex_.size() || postingIndex_[tokenId] == kInvalidOffset) return {};
    return readIdList(postings_, postingIndex_[tokenId], limit).value_or(std::vector<std::uint32_t>{});
}

std::uint32_t ExampleCorpus::sentencesWith(std::string_view token) {
    const std::optional<std::uint32_t> id = tokenId(token);
    if (!id || *id >= postingIndex_.size() || postingIndex_[*id] == kInvalidOffset) return 0;
    return readIdCount(postings_, postingIndex_[*id]).value_or(0);
}

std::optional<std::string> ExampleCorpus::sentenceText(std::uint32_t sentenceId) {
    if (sentenceId >= sentenceIndex_.size()) return std::nullopt;
    auto ids = readIdList(sentences_, sentenceIndex_[sentenceId], SIZE_MAX);
    if (!ids) return std::nullopt;
    std::string text;
    for (std::uint32_t id : *ids) {
        if (id >= vocabulary_.size()) {
            reportCorruptCorpus(sentences_.path(), "sentence " + std::to_string(sentenceId) + " holds token id " +
                                                       std::to_string(id) + ", outside the vocabulary");
            continue;
        }
        // Puts a space before the first word too; the trim at the end removes it.
        text += ' ';
        text += vocabulary_.word(id);
    }
    return trimWhitespace(text);
}

}  // namespace lexicon
