#pragma once

#include <deque>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace rm {

class GameEvent;

/// One authored answer to a channel: the channel, and the wired response that its raise calls.
class EventListener final : public Trackable {
public:
    Ref<GameEvent> event;
    rm::Event<> response;

    void RegisterToEvent();
    void UnregisterToEvent();
    void OnEventRaised() const { response.Raise(); }
};

/// An event channel without arguments, shared by scene objects that do not know one another. A raise answers from
/// the listener registered last to the one registered first; one registered during the raise waits for the next.
class GameEvent final : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// The same listener may be registered more than once, and is then called as often.
    void RegisterListener(EventListener& listener);
    /// Removes the first registration only.
    void UnregisterListener(EventListener& listener);
    void Raise() const;

private:
    std::vector<Ref<EventListener>> listeners;
};

/// Holds authored listeners, which answer their channels while the component is enabled.
class EventListenerComponent final : public Component {
public:
    /// A deque, because listeners stay where they were made.
    std::deque<EventListener> eventListeners;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace rm
