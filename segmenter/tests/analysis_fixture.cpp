/*
 * Writes the test's tables to a temporary folder, loads the models from there and converts between
 * UTF-8 and GBK around each analysis.
 */
#include "analysis_fixture.h"

#include "analysis.h"

namespace sirvan::test {

Analyser::Analyser(const ModelTables& tables) : models_(std::make_unique<SegmenterModels>()) {
    WriteModels(folder_.Path(), tables);
    models_->Load(folder_.Path());
}

std::string Analyser::Analyse(const std::string& utf8) const { return Utf8(AnalyseSentence(*models_, Gbk(utf8))); }

}  // namespace sirvan::test
