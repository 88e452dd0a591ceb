// Results handed to callers who never free them: a fixed ring of slots, each
// reused only after as many later calls as the ring has slots.
#pragma once

#include <array>
#include <cstddef>

namespace qelto {

inline constexpr std::size_t kResultRingSize = 16;

template <typename Slot>
class ResultRing {
public:
    Slot& next() {
        Slot& slot = slots_[next_];
        next_ = (next_ + 1) % kResultRingSize;
        return slot;
    }

private:
    std::array<Slot, kResultRingSize> slots_{};
    std::size_t next_ = 0;
};

}  // namespace qelto
