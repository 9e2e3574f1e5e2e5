/*
 * Gives each Trackable a lifetime made of a slot and that slot's generation. Destruction raises
 * the generation and frees the slot for reuse, so a lifetime recorded earlier no longer matches
 * it.
 */
#include "engine/core/ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/type_name.h"

namespace rm {
namespace {

// Slot 0 never matches the empty handle's generation 0; slot 1 is the process.
constinit std::uint32_t reservedGenerations[] = {1, 1};

struct Slots {
    std::vector<std::uint32_t> generations{std::begin(reservedGenerations), std::end(reservedGenerations)};
    std::vector<std::uint32_t> unused;
};

}  // namespace

// Starts on the reserved array, so there are generations to read before the first Trackable
// exists.
constinit std::uint32_t* Handle::generations = reservedGenerations;

Trackable::Trackable() {
    auto& slots = Immortal<Slots>();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector may move its storage, so the shared pointer must be refreshed here.
        Handle::generations = slots.generations.data();
    }
    lifetime = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.unused.pop_back();
}

Trackable::~Trackable() {
    auto& slots = Immortal<Slots>();
    // If slot 5 held generation 1, its next object gets generation 2.
    ++slots.generations[lifetime.slot];
    slots.unused.push_back(lifetime.slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string target = TypeName(pointerType);
    target.pop_back();
    throw std::logic_error("Used an empty Ref<" + target + ">");
}

}  // namespace rm
