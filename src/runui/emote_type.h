#pragma once

#include <cstdint>
#include <vector>

#include "run/outcomes/luck_type.h"

namespace rm {

/// The bubbles the hero can show over his head. Authored by number.
enum class EmoteType : std::int32_t {
    Go = 0,
    Angry = 1,
    Sweat = 2,
    Exclamation = 3,
    Dots = 4,
    MusicNote = 5,
    Question = 6,
    Sleep = 7
};

/// A chance, from 0 to 1, of showing one of the emotes, drawn evenly. Each pool holds at least one.
struct EmotePool {
    float chance = 0;
    std::vector<EmoteType> emotes;
};

/// The same, for one luck of an expedition.
struct EmotePoolLuck {
    float chance = 0;
    LuckType luckType = LuckType::BadOne;
    std::vector<EmoteType> emotes;
};

}  // namespace rm
