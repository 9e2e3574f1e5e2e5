/*
 * Edits a listener list by building a new vector and replacing the shared pointer, which leaves a
 * raise in progress with the list it began with. Insertions and removals alike start from the copy
 * that Without makes. Of the removals, only the one by id disregards whether a listener is wired.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace rm {

void EventBase::Remove(Owner owner) {
    listeners = std::make_shared<const Listeners>(
        Without([&](const Listener& listener) { return !listener.wired && listener.owner == owner; }));
}

void EventBase::Remove(ListenerId id) {
    listeners = std::make_shared<const Listeners>(Without([&](const Listener& listener) { return listener.id == id; }));
}

void EventBase::RemoveAll() {
    listeners = std::make_shared<const Listeners>(Without([](const Listener& listener) { return !listener.wired; }));
}

ListenerId EventBase::Insert(Owner owner, bool wired, std::shared_ptr<const void> callback) {
    // Counted across all events and raised before use, so the first id is 1 and None is not handed
    // out.
    static std::uint64_t lastId = 0;
    const ListenerId id{++lastId};
    Listeners next = Without([](const Listener&) { return false; });
    // A wired listener goes before the first one added in code, after the earlier wired ones.
    const auto position = wired ? std::ranges::find(next, false, &Listener::wired) : next.end();
    next.insert(position, {owner, id, wired, std::move(callback)});
    listeners = std::make_shared<const Listeners>(std::move(next));
    return id;
}

// Also drops the listeners of dead owners, which keeps a static event from growing run after run.
EventBase::Listeners EventBase::Without(const std::function<bool(const Listener&)>& unwanted) const {
    Listeners kept = listeners ? *listeners : Listeners{};
    std::erase_if(kept, [&](const Listener& listener) { return !listener.owner.IsAlive() || unwanted(listener); });
    return kept;
}

}  // namespace rm
