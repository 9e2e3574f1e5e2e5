#pragma once

#include <string>

namespace rm {

/// A new random GUID as 36 lower-case characters with hyphens: player ids and item instance ids. Drawn from the
/// system's generator, so that it leaves the game's seeded one alone.
std::string NewGuidText();

}  // namespace rm
