/*
 * Keeps one shared table of layer names and, for each layer, a mask of the layers it meets.
 * Setters and name reads go through `Checked`, which throws, while `MetBy` answers an unknown
 * layer with an empty mask, and `Meet` relies on that.
 */
#include "engine/physics/collision_layers.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/immortal.h"

namespace rm {
namespace {

struct Table {
    std::array<std::string, CollisionLayers::count> names;
    std::array<LayerMask, CollisionLayers::count> meets;

    Table() { meets.fill(LayerMask::Everything()); }
};

int Checked(int layer) {
    if (layer < 0 || layer >= CollisionLayers::count) throw std::out_of_range(fmt::format("No layer {}", layer));
    return layer;
}

}  // namespace

LayerMask LayerMask::Of(std::initializer_list<int> layers) {
    LayerMask mask;
    // Checked before the shift, because shifting by a negative count or by 32 and more is
    // undefined.
    for (int layer : layers) mask.bits |= std::uint32_t{1} << Checked(layer);
    return mask;
}

void CollisionLayers::SetName(int layer, std::string name) {
    Immortal<Table>().names[Checked(layer)] = std::move(name);
}

const std::string& CollisionLayers::Name(int layer) {
    return Immortal<Table>().names[Checked(layer)];
}

int CollisionLayers::Find(std::string_view name) {
    const auto& names = Immortal<Table>().names;
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int layer = 0; layer < count; ++layer) {
        if (names[layer] == name) return layer;
    }
    return -1;
}

void CollisionLayers::SetMeets(int a, int b, bool meet) {
    auto& meets = Immortal<Table>().meets;
    const std::uint32_t bitA = std::uint32_t{1} << Checked(a), bitB = std::uint32_t{1} << Checked(b);
    // Both rows change to keep the table symmetric: joining 1 and 3 sets bit 3 in row 1 and bit 1
    // in row 3.
    meets[a].bits = meet ? meets[a].bits | bitB : meets[a].bits & ~bitB;
    meets[b].bits = meet ? meets[b].bits | bitA : meets[b].bits & ~bitA;
}

bool CollisionLayers::Meet(int a, int b) {
    return MetBy(a).Contains(b);
}

LayerMask CollisionLayers::MetBy(int layer) {
    return layer >= 0 && layer < count ? Immortal<Table>().meets[layer] : LayerMask{};
}

void CollisionLayers::Reset() {
    Immortal<Table>() = Table();
}

}  // namespace rm
