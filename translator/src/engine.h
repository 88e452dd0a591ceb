// The process-wide models of qelto and what the exports do with them.
#pragma once

#include <string>
#include <string_view>

namespace qelto {

inline constexpr const char* kLanguageModelPath = "data/EN.lm";
inline constexpr const char* kPhraseTableFolder = "data";
inline constexpr const char* kPhraseTableText = "phrase-table.0-0";
inline constexpr const char* kPhraseTableIndex = "data/srcidx.dat";
inline constexpr const char* kTrueCasePath = "data/truecase.txt";

// Builds the phrase table when needed (silently) and loads both models,
// replacing any loaded before. Ends the process with status 1 when the
// language model or the phrase table's text (needed without its index) cannot
// be opened; damaged models are told through loadProblems, not on standard error.
void loadModels();

// What the last loadModels found wrong with a model file that is there,
// one line per problem ("path: what is wrong"); empty when both models are
// usable. While there is a problem the models are refused: translate gives
// the empty string.
std::string loadProblems();
// Refuses the models with this problem, as a failed load does.
void refuseModels(const std::string& problem);

// Before loadModels the engine has empty models and passes every token through.
std::string translate(std::string_view sentence, std::size_t maxLength);

// The files whose absence would end the process in loadModels, one per line.
std::string missingModelFiles();

}  // namespace qelto
