#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rm {

/// A set of object layers, one bit each.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~std::uint32_t{0}}; }
    /// Throws for a layer outside 0 to 31.
    static LayerMask Of(std::initializer_list<int> layers);

    /// False for a layer outside 0 to 31, which no mask holds.
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// The 32 object layers, their optional names, and which of them meet. Whether two colliders meet is decided here
/// and nowhere else, so this table is the game's whole test of friend and foe. At first every layer meets every
/// layer, itself included. An object on a layer outside 0 to 31 meets nothing.
class CollisionLayers {
public:
    static constexpr int count = 32;

    /// Throws for a layer outside 0 to 31, as do the other calls that set or name one.
    static void SetName(int layer, std::string name);
    /// Empty when the layer has no name.
    static const std::string& Name(int layer);
    /// -1 when no layer has that name.
    static int Find(std::string_view name);

    /// Symmetric: `SetMeets(a, b, ...)` also decides `Meet(b, a)`.
    static void SetMeets(int a, int b, bool meet);
    /// False, rather than an error, for a layer outside 0 to 31: objects carry such layers without a check.
    static bool Meet(int a, int b);
    /// The layers that `layer` meets; none for a layer outside 0 to 31.
    static LayerMask MetBy(int layer);

    /// Back to no names, and every layer meeting every layer.
    static void Reset();
};

}  // namespace rm
