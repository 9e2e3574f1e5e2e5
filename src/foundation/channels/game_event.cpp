/*
 * Passes an argument-free event from its raise to the registered listeners, each of which calls
 * its own response. The component adds one registration per listener when enabled and takes one
 * away when disabled, so the two have to stay paired.
 */
#include "foundation/channels/game_event.h"

#include <algorithm>

namespace rm {

void EventListener::RegisterToEvent() {
    event->RegisterListener(*this);
}

void EventListener::UnregisterToEvent() {
    event->UnregisterListener(*this);
}

void GameEvent::RegisterListener(EventListener& listener) {
    listeners.emplace_back(listener);
}

void GameEvent::UnregisterListener(EventListener& listener) {
    const auto first = std::ranges::find(listeners, Ref(listener));
    if (first != listeners.end()) listeners.erase(first);
}

void GameEvent::Raise() const {
    // By index from the end, so that a response may unregister its own listener or a later one.
    for (std::size_t index = listeners.size(); index-- > 0;) {
        // One response may remove several entries: if the last of five removes four, indexes 3 to
        // 1 lie past the end and are skipped.
        if (index >= listeners.size()) continue;
        // A listener destroyed while still registered reads as empty here.
        if (const EventListener* listener = listeners[index].Get()) listener->OnEventRaised();
    }
}

void EventListenerComponent::OnEnabled() {
    for (EventListener& listener : eventListeners) listener.RegisterToEvent();
}

void EventListenerComponent::OnDisabled() {
    for (EventListener& listener : eventListeners) listener.UnregisterToEvent();
}

}  // namespace rm
