// CSegGraph: the atoms of one framed sentence, the units that are never divided.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sirvan {

inline constexpr int kMaxAtoms = 2000;
inline constexpr std::size_t kMaxAtomBytes = 99;

class CSegGraph {
public:
    CSegGraph() = default;
    virtual ~CSegGraph() = default;

    // Splits "始##始" + sentence + "末##末". A run longer than an atom holds
    // continues in further atoms of the same type; characters beyond the atom
    // capacity are dropped, but a final end marker is always kept.
    void SplitAtoms(std::string_view sentence);

    std::vector<std::string> atoms;
    std::vector<int> atomTypes;
    int atomCount = 0;

private:
    void CloseAtom(std::string& atom, int type);
};

}  // namespace sirvan
