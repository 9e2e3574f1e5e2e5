#include "engine/physics/trigger_contacts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/scene/lifecycle.h"

namespace rm {
namespace {

void SendTo(SceneObject& object, void (*hook)(SceneObject&, Collider&), Collider& other) {
    // An object on its way out has no use for news; the trigger hooks already skip inactive ones.
    if (!object.IsDoomed()) hook(object, other);
}

/// Sorts by key, a byte at a time from the lowest, in linear time. Serials are small, so most high bytes are the same
/// in every key and their passes are skipped.
void SortByKey(std::vector<std::pair<std::uint64_t, std::uint32_t>>& items,
               std::vector<std::pair<std::uint64_t, std::uint32_t>>& spare) {
    if (items.empty()) return;
    for (int shift = 0; shift < 64; shift += 8) {
        const auto digit = [shift](const auto& item) { return (item.first >> shift) & 0xFF; };
        std::array<std::uint32_t, 256> starts{};
        for (const auto& item : items) ++starts[digit(item)];
        if (starts[digit(items.front())] == items.size()) continue;
        std::uint32_t total = 0;
        for (std::uint32_t& start : starts) total += std::exchange(start, total);
        spare.resize(items.size());
        for (const auto& item : items) spare[starts[digit(item)]++] = item;
        items.swap(spare);
    }
}

}  // namespace

std::uint64_t TriggerContacts::KeyOf(const Collider& a, const Collider& b) {
    const std::uint32_t low = std::min(a.serial, b.serial), high = std::max(a.serial, b.serial);
    return std::uint64_t{low} << 32 | high;
}

TriggerContacts::Contact TriggerContacts::Make(Collider& a, Collider& b) {
    Collider& first = a.serial < b.serial ? a : b;
    Collider& second = a.serial < b.serial ? b : a;
    return {KeyOf(a, b), first, second, first.term, second.term};
}

bool TriggerContacts::IsCurrent(const Contact& contact) {
    return !contact.over && contact.first && contact.second && contact.first->term == contact.firstTerm &&
           contact.second->term == contact.secondTerm;
}

void TriggerContacts::Update(std::span<const Touch> touching) {
    std::swap(previous, contacts);
    // Sorting the keys alone moves far less memory than sorting whole contacts.
    order.clear();
    for (std::uint32_t index = 0; index < touching.size(); ++index) {
        const auto& [a, b] = touching[index];
        order.emplace_back(KeyOf(*a, *b), index);
    }
    SortByKey(order, spareOrder);
    contacts.clear();
    for (const auto& [key, index] : order) contacts.push_back(Make(*touching[index].first, *touching[index].second));
    indexed = false;

    Merge();
    for (const Change change : {Change::Exit, Change::Enter, Change::Stay}) {
        for (const Contact& contact : changes[static_cast<int>(change)]) Send(change, contact);
    }
}

void TriggerContacts::Merge() {
    for (auto& list : changes) list.clear();
    auto& exits = changes[static_cast<int>(Change::Exit)];
    auto& enters = changes[static_cast<int>(Change::Enter)];
    auto& stays = changes[static_cast<int>(Change::Stay)];
    // A contact whose destruction was already told, or whose collider is gone, ends without a word.
    const auto ended = [&](const Contact& contact) {
        if (!contact.over && contact.first && contact.second) exits.push_back(contact);
    };
    std::size_t old = 0;
    for (const Contact& now : contacts) {
        while (old < previous.size() && previous[old].key < now.key) ended(previous[old++]);
        if (old < previous.size() && previous[old].key == now.key) {
            const Contact& before = previous[old++];
            if (IsCurrent(before)) {
                stays.push_back(now);
                continue;
            }
            // Left and came back since the last step: that is an exit and a new enter.
            ended(before);
        }
        enters.push_back(now);
    }
    while (old < previous.size()) ended(previous[old++]);
}

void TriggerContacts::Send(Change change, const Contact& contact) {
    if (!contact.first || !contact.second) return;
    auto* const hook = change == Change::Enter  ? &Lifecycle::TriggerEnter
                       : change == Change::Stay ? &Lifecycle::TriggerStay
                                                : &Lifecycle::TriggerExit;
    // Both sides hear of it even when the first one's handler switches a collider off.
    Collider& first = *contact.first;
    Collider& second = *contact.second;
    SendTo(first.Object(), hook, second);
    SendTo(second.Object(), hook, first);
}

void TriggerContacts::IndexBySerial() {
    bySerial.clear();
    for (std::uint32_t index = 0; index < contacts.size(); ++index) {
        bySerial.emplace_back(static_cast<std::uint32_t>(contacts[index].key >> 32), index);
        bySerial.emplace_back(static_cast<std::uint32_t>(contacts[index].key), index);
    }
    std::ranges::sort(bySerial);
    indexed = true;
}

void TriggerContacts::Forget(Collider& dying) {
    if (!indexed) IndexBySerial();
    auto found = std::ranges::lower_bound(bySerial, std::pair(dying.serial, std::uint32_t{0}));
    for (; found != bySerial.end() && found->first == dying.serial; ++found) {
        Contact& contact = contacts[found->second];
        if (std::exchange(contact.over, true)) continue;
        Send(Change::Exit, contact);
    }
}

}  // namespace rm
