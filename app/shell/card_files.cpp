/*
 * Writes one of the learner's lists as flashcard lines and takes the words of such a file into the
 * to-learn list. Export builds the whole text in memory before it replaces the file; import
 * changes the lists first and then tells the learner's change callback.
 */
#include "app/shell/card_files.h"

#include "lexicon/dictionary.h"
#include "lexicon/durable_file.h"
#include "lexicon/review/card_examples.h"
#include "lexicon/text_utils.h"

bool ExportCards(study::CLexicon& lexicon, lexicon::LearnerList list, review::CardFormat format,
                 const std::filesystem::path& file) {
    const review::WordLookup lookup = [&lexicon](const std::string& word) {
        return lexicon.dictionary ? lexicon::lookupWord(*lexicon.dictionary, word)
                                  : std::vector<lexicon::DictionaryEntry>{};
    };
    std::string text;
    for (const review::WordCard& card :
         review::wordCards(lexicon::wordsOf(lexicon.learner.lists, list), lexicon.maps, lookup, lexicon.hsk,
                           review::corpusExamples(lexicon.exampleCorpus, lexicon.maps)))
        text += review::cardLine(card, format) + '\n';
    return static_cast<bool>(lexicon::replaceFileDurably(file, text));
}

std::optional<review::ImportCount> ImportCards(study::CLexicon& lexicon, const std::filesystem::path& file) {
    const std::optional<std::string> bytes = lexicon::readFileBytes(file);
    // An unreadable file gives no value, while a readable one with nothing new gives a count whose
    // added is 0.
    if (!bytes) return std::nullopt;
    const review::ImportCount count =
        review::importToLearn(lexicon.learner.lists, review::cardFileWords(*bytes, lexicon.maps));
    // The callback may be unset, so it is tested first, and an import that added nothing does not
    // call it.
    if (count.added > 0 && lexicon.learner.changed) lexicon.learner.changed();
    return count;
}
