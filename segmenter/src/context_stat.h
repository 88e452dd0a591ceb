// CContextStat: a .ctx tag-transition table (layout in sirvan/model_layout.h).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sirvan {

struct ContextStatNode {
    std::int32_t key;
    std::int32_t total;
    std::vector<std::int32_t> tagFreq;      // tableLen values
    std::vector<std::int32_t> transitions;  // tableLen rows of tableLen values
    std::unique_ptr<ContextStatNode> next;
};

class CContextStat {
public:
    CContextStat();
    virtual ~CContextStat();
    CContextStat(const CContextStat&) = delete;
    CContextStat& operator=(const CContextStat&) = delete;

    // A file that cannot be opened, or whose symbol list is damaged, gives a
    // table without nodes; a node cut short by the end of the file is dropped.
    // Negative counts read as 0. Returns what is wrong with the file, empty
    // when it was read whole.
    std::string Load(const std::filesystem::path& path);

    std::int32_t TagFrequency(std::int32_t tag) const;
    double TransitionProbability(std::int32_t prev, std::int32_t cur) const;

    // Index of a tag among the symbols, or -1.
    int SymbolIndex(std::int32_t tag) const;
    const std::vector<std::int32_t>& Symbols() const { return symbols_; }
    double TransitionProbabilityAt(int prev, int cur) const;

private:
    std::string Read(const std::filesystem::path& path);
    int SearchSymbol(std::int32_t tag) const;

    // SymbolIndex of the small tags (role codes), looked up once at load.
    static constexpr std::int32_t kSmallTags = 256;
    std::array<int, kSmallTags> smallIndex_{};

    std::int32_t tableLen_ = 0;
    std::vector<std::int32_t> symbols_;
    std::unique_ptr<ContextStatNode> nodes_;
};

}  // namespace sirvan
