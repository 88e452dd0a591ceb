// A segmentation written by hand: words with their atoms and one chosen tag
// each, framed by the two marker words, and the atoms they cover.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "seg_graph.h"
#include "segmentation.h"

namespace sirvan::test {

struct HandWord {
    std::string text;                // UTF-8 dictionary form
    std::int32_t tag = 0;            // the chosen tag or role
    std::vector<std::string> atoms;  // UTF-8 atom texts; the text itself when empty
    double nameTerm = 0;
};

class HandSegmentation {
public:
    explicit HandSegmentation(const std::vector<HandWord>& words);
    HandSegmentation(const HandSegmentation&) = delete;
    HandSegmentation& operator=(const HandSegmentation&) = delete;

    Segmentation& Get() { return segmentation_; }
    const CSegGraph& Atoms() const { return atoms_; }

private:
    std::vector<std::string> texts_;
    std::vector<SegWord> words_;
    std::vector<TagCandidate> candidates_;
    CSegGraph atoms_;
    Segmentation segmentation_;
};

}  // namespace sirvan::test
