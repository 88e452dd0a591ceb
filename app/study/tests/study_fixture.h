// A small lexicon in a temporary working folder: character maps for a few
// dozen characters, a dictionary built from CC-CEDICT lines, an HSK list, and
// on request small models for both engines loaded from the real libraries.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/study/clause.h"
#include "app/study/clexicon.h"
#include "app/study/lexicon_loader.h"
#include "temp_folder.h"

namespace study::testing {

class StudyFixture : public ::testing::Test {
protected:
    StudyFixture();
    ~StudyFixture() override;

    // Dictionary, maps, HSK list and learner lists, without engines.
    void LoadWithoutEngines();
    // Everything through the loader, with the engines' fixture models written first.
    LoadMessages LoadWithEngines();

    std::string Gbk(std::u16string_view text) const;
    std::u16string Unicode(std::string_view gbk) const;
    std::vector<std::u16string> Words(const CClause& clause) const;
    std::filesystem::path Documents() const { return folder_ / "Documents"; }

    CLexicon lexicon;

private:
    lexicon::testing::TempFolder folder_;
    std::filesystem::path previousFolder_;
};

// Writes data/Ci.dct and the other segmenter models for the fixture words.
void WriteSegmenterModels(const lexicon::CharacterMaps& maps);
// Writes data/EN.lm and data/phrase-table.0-0.
void WriteTranslationModels(const lexicon::CharacterMaps& maps);

}  // namespace study::testing
