// Fixture files written where a target or the seed writer needs them.
#pragma once

#include <filesystem>
#include <string>

#include "lexicon/character_maps.h"
#include "lexicon/phrasetree/phrase_dictionary_tree.h"

namespace fuzz {

// <folder>/data/ with the seven segmenter models.
void writeSegmenterModels(const std::filesystem::path& folder);

// <folder>/data/ with EN.lm and phrase-table.0-0.
void writeTranslatorModels(const std::filesystem::path& folder);

// The four map files with a few traditional forms, over every GBK character
// or only over those of the fixture texts (small enough for a seed).
enum class MapCoverage { EveryCharacter, FixtureCharacters };
void writeCharacterMaps(const std::filesystem::path& dataFolder, MapCoverage coverage);

// The five example corpus files.
void writeCorpus(const std::filesystem::path& dataFolder);

// The store's five files in the folder, built from the fixture input of its variant.
void buildStore(lexicon::StoreVariant variant, const std::filesystem::path& folder);

// Maps read from fixture files, built once.
const lexicon::CharacterMaps& fixtureMaps();

// The folder named by TAVELIN_FUZZ_MODELS (a program folder holding data/),
// or else a scratch folder the writer fills with fixture models.
std::filesystem::path engineFolder(void (*writeFixture)(const std::filesystem::path&), const char* name);

}  // namespace fuzz
