#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace rm {

/// Identifies one listener of an event, for the rare owner that has several and removes one.
enum class ListenerId : std::uint64_t { None };

/// The part of an `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Removes the listeners that `owner` added in code.
    void Remove(Owner owner);
    void Remove(ListenerId id);
    /// Removes every listener added in code. Wired ones stay.
    void RemoveAll();

protected:
    struct Listener {
        Owner owner;
        ListenerId id;
        bool wired;
        std::shared_ptr<const void> callback;
    };
    using Listeners = std::vector<Listener>;

    ListenerId Insert(Owner owner, bool wired, std::shared_ptr<const void> callback);

    std::shared_ptr<const Listeners>
        listeners;  // Replaced, never changed, so that a raise keeps the list it began with.

private:
    Listeners Without(const std::function<bool(const Listener&)>& unwanted) const;
};

/// A list of callbacks, each of which ends with its owner. A raise calls the listeners that were there when it began,
/// wired ones first, except those whose owner has been destroyed. Errors pass through to whoever raised it.
///
/// A callback is a member function of the owner or any callable, and takes either all the arguments or none:
///
///     health->onChanged.Add(this, &HealthBar::Refresh);
///     button.onClickAccept.Wire(screen, &PauseUI::Resume);
template <class... Args>
class Event : public EventBase {
public:
    /// Adds a listener from game code.
    template <class O, class F>
    ListenerId Add(O&& owner, F callback) {
        return Insert(owner, false, Bind(owner, std::move(callback)));
    }

    /// Adds a listener as part of a scene's or template's wiring.
    template <class O, class F>
    void Wire(O&& owner, F callback) {
        Insert(owner, true, Bind(owner, std::move(callback)));
    }

    void Raise(Args... args) const {
        const auto current = listeners;
        if (!current) return;
        for (const Listener& listener : *current) {
            if (listener.owner.IsAlive()) (*static_cast<const Callback*>(listener.callback.get()))(args...);
        }
    }

private:
    using Callback = std::function<void(Args...)>;

    template <class O, class F>
    static std::shared_ptr<const void> Bind(O& owner, F callback) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return Share([target = Ref(owner), callback](Args... args) {
                if constexpr (std::invocable<F, decltype(*target), Args&...>) {
                    ((*target).*callback)(args...);
                } else {
                    ((*target).*callback)();
                }
            });
        } else if constexpr (std::invocable<F&, Args...>) {
            return Share(std::move(callback));
        } else {
            return Share([callback = std::move(callback)](Args...) mutable { callback(); });
        }
    }

    static std::shared_ptr<const void> Share(Callback callback) {
        return std::make_shared<const Callback>(std::move(callback));
    }
};

}  // namespace rm
