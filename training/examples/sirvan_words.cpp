/*
 * Opens the segmenter library once, then turns the tagged text it returns for each call into plain
 * words by tokenising it and dropping the tags.
 */
#include "sirvan_words.h"

#include "app/study/segment_clause.h"

namespace examples {

std::vector<std::string> wordsOfAnalysis(std::string_view analysis) {
    std::vector<std::string> words;
    for (study::Token& token : study::Tokenise(analysis)) words.push_back(std::move(token.word));
    return words;
}

SirvanWords::SirvanWords(const std::filesystem::path& library) {
    const tavelin::SegmenterEntries segmenter = tavelin::openSegmenter(library);
    // A throw here leaves no object, so words() never runs with a null tc_.
    tavelin::loadSegmenter(segmenter);
    tc_ = segmenter.tc;
}

std::vector<std::string> SirvanWords::words(std::string_view gbk) const {
    return wordsOfAnalysis(tavelin::segmentGbk(tc_, gbk));
}

}  // namespace examples
