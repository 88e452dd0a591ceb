// Runs whole analyses against models written by the test.
#pragma once

#include <memory>
#include <string>

#include "model_fixture.h"
#include "models.h"

namespace sirvan::test {

class Analyser {
public:
    explicit Analyser(const ModelTables& tables);
    // UTF-8 in, UTF-8 out.
    std::string Analyse(const std::string& utf8) const;
    const SegmenterModels& Models() const { return *models_; }

private:
    TempFolder folder_;
    std::unique_ptr<SegmenterModels> models_;
};

}  // namespace sirvan::test
