#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace rm {

class Collider;

/// The pairs of colliders that touch, from one physics step to the next, and the trigger hooks that their changes
/// send. The rules are stated on `Physics`.
class TriggerContacts {
public:
    using Touch = std::pair<Collider*, Collider*>;

    /// Takes the pairs that touch after this step, in any order, and sends the exits, enters and stays.
    void Update(std::span<const Touch> touching);
    /// Ends the contacts of a collider that is being destroyed, while it can still be read.
    void Forget(Collider& dying);

private:
    struct Contact {
        std::uint64_t key;  // The two serials, lower first, so that sorting by it gives the repeatable order.
        Ref<Collider> first;
        Ref<Collider> second;
        std::uint32_t firstTerm;
        std::uint32_t secondTerm;
        bool over = false;
    };
    enum class Change { Exit, Enter, Stay };

    static std::uint64_t KeyOf(const Collider& a, const Collider& b);
    static Contact Make(Collider& a, Collider& b);
    static bool IsCurrent(const Contact& contact);
    static void Send(Change change, const Contact& contact);
    void Merge();
    void IndexBySerial();

    std::vector<Contact> contacts;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;  // (key, index into the touching pairs), sorted.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> spareOrder;
    std::vector<Contact> previous;
    std::vector<Contact> changes[3];                                // By kind of change, each in key order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> bySerial;  // (serial, index into contacts), sorted.
    bool indexed = false;
};

}  // namespace rm
