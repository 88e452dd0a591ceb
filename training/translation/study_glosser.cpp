/*
 * Turns UTF-8 text into the gloss tokens of its clauses: the constructor loads one lexicon, and
 * each later call to clauses works from it.
 */
#include "study_glosser.h"

#include <stdexcept>

#include "app/study/analyse_text.h"
#include "app/study/lexicon_loader.h"
#include "app/study/translate_clause.h"
#include "lexicon/character_maps.h"
#include "lexicon/text_utils.h"
#include "lexicon/utf8.h"

namespace translation {

StudyGlosser::StudyGlosser(const std::filesystem::path& programFolder) {
    lexicon_.programFolder = programFolder;
    study::LoadMessages messages;
    study::BindSegmenter(lexicon_, messages);
    // Whether binding worked is read from segmentEntry; messages only supplies the text of the
    // exception.
    if (!lexicon_.engines.segmentEntry)
        throw std::runtime_error("segmenter: " + (messages.empty() ? std::string("not bound") : messages.front()));
    study::LoadDictionaryStore(lexicon_);
    if (!lexicon_.dictionary->isOpen()) throw std::runtime_error("the dictionary store in data/ cannot be opened");
    if (!lexicon::loadCharacterMapFiles(lexicon_.maps)) throw std::runtime_error("the character maps in data/ cannot be read");
}

std::vector<GlossClause> StudyGlosser::clauses(std::string_view utf8) {
    std::vector<GlossClause> glosses;
    const auto text = lexicon::utf8ToUtf16(utf8);
    // Text that cannot be converted gives an empty result, just as text without tokens does.
    if (!text) return glosses;
    for (const study::CClause& clause : study::AnalyseText(lexicon_, *text)) {
        GlossClause tokens;
        for (const study::TranslationPiece& piece : study::TranslationPieces(clause))
            for (std::string& token : lexicon::splitWords(piece.text)) tokens.push_back(std::move(token));
        // Clauses without tokens are dropped, so an index here need not match the clause's index
        // in AnalyseText's result.
        if (!tokens.empty()) glosses.push_back(std::move(tokens));
    }
    return glosses;
}

}  // namespace translation
