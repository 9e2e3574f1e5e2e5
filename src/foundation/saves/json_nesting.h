#pragma once

#include <string_view>

namespace rm {

/// How deep a JSON text nests, found without parsing it. The texts kept on the player's phone are checked with it
/// before they are parsed: the JSON library copies and writes a value one level a call, and a file nested a few
/// hundred thousand levels deep, whatever its hash, would run it out of stack.
class JsonNesting {
public:
    /// Far deeper than any record the game writes or ships, and far short of the end of a stack.
    static constexpr int mostLevels = 128;

    /// Throws `std::runtime_error` when the text nests its lists and objects deeper than `mostLevels`.
    static void Check(std::string_view json);
};

}  // namespace rm
