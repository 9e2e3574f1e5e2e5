#include "engine/physics/trigger_contacts.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/lifecycle.h"

namespace rm {
namespace {

void SendTo(SceneObject& object, void (*hook)(SceneObject&, Collider&), Collider& other) {
    // An object on its way out has no use for news; the trigger hooks already skip inactive ones.
    if (!object.IsDoomed()) hook(object, other);
}

}  // namespace

TriggerContacts::Contact TriggerContacts::Make(Collider& a, Collider& b) {
    Collider& first = a.serial < b.serial ? a : b;
    Collider& second = a.serial < b.serial ? b : a;
    return {std::uint64_t{first.serial} << 32 | second.serial, first, second, first.term, second.term};
}

bool TriggerContacts::IsCurrent(const Contact& contact) {
    return !contact.over && contact.first && contact.second && contact.first->term == contact.firstTerm &&
           contact.second->term == contact.secondTerm;
}

void TriggerContacts::Update(std::span<const Touch> touching) {
    std::swap(previous, contacts);
    contacts.clear();
    for (const auto& [a, b] : touching) contacts.push_back(Make(*a, *b));
    std::ranges::sort(contacts, {}, &Contact::key);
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
