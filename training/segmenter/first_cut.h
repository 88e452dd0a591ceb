// The segmenter's first segmentation search (dictionary words and word pairs,
// no names yet), run on training clauses to see them as recognition does.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "role_model.h"

namespace segtrain {

class FirstCut {
public:
    // Reads Ci.dct and BigramCi.dct from folder.
    explicit FirstCut(const std::filesystem::path& folder);
    ~FirstCut();

    // The best segmentation's words between the markers.
    std::vector<CutWord> Cut(const std::string& clause) const;

private:
    struct Models;
    std::unique_ptr<Models> models_;
};

}  // namespace segtrain
