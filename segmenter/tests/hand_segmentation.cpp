/*
 * Frames the given words with a begin and an end marker, then lays out their texts, atoms and
 * single candidates in member vectors that the segmentation refers to. Atoms are numbered in one
 * run, the begin marker taking atom 0.
 */
#include "hand_segmentation.h"

#include "gbk_literals.h"
#include "model_fixture.h"

namespace sirvan::test {

HandSegmentation::HandSegmentation(const std::vector<HandWord>& words) {
    std::vector<HandWord> all;
    all.push_back({Utf8(kBeginMarker), 100, {}, 0});
    all.insert(all.end(), words.begin(), words.end());
    all.push_back({Utf8(kEndMarker), 101, {}, 0});
    texts_.reserve(all.size());
    // Each word keeps a span into this vector, so a reallocation in the loop would leave earlier
    // spans dangling.
    candidates_.reserve(all.size());
    words_.reserve(all.size());
    for (const HandWord& word : all) {
        texts_.push_back(Gbk(word.text));
        const std::vector<std::string> atoms = word.atoms.empty() ? std::vector<std::string>{word.text} : word.atoms;
        SegWord seg;
        seg.text = texts_.back();
        seg.startAtom = atoms_.atomCount;
        for (const std::string& atom : atoms) {
            atoms_.atoms.push_back(Gbk(atom));
            atoms_.atomTypes.push_back(0);
            ++atoms_.atomCount;
        }
        // The end is inclusive: a first word of two atoms covers 1 to 2.
        seg.endAtom = atoms_.atomCount - 1;
        seg.node = static_cast<std::int32_t>(words_.size());
        candidates_.push_back({word.tag, 0, 0, word.nameTerm, -1});
        seg.candidates = std::span<TagCandidate>(&candidates_.back(), 1);
        seg.chosen = 0;
        words_.push_back(seg);
    }
    words_.front().chosen = -1;
    segmentation_.words = words_;
}

}  // namespace sirvan::test
