#pragma once

#include <cstdint>
#include <map>

namespace rm {

/// Gives each touch on the screen a small number from 1 while it is down, the lowest that is free, so that the game
/// can tell fingers apart without the device's own large ids. 0 is the mouse's.
class FingerNumbers {
public:
    /// The number of the touch `id`, given one on first sight; `lifting` frees it after this answer.
    int Number(std::int64_t id, bool lifting);

private:
    std::map<std::int64_t, int> numbers;
};

}  // namespace rm
