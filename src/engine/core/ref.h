#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace rm {

/// Names one lifetime: a slot, and the generation that slot had when the lifetime began.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    /// The lifetime that never ends.
    static constexpr Handle Process() { return {1, 1}; }

    bool IsAlive() const { return generations[slot] == generation; }
    auto operator<=>(const Handle&) const = default;

private:
    friend class Trackable;
    static constinit std::uint32_t* generations;
};

/// Base of whatever can be the target of a `Ref` or the owner of a listener, routine or tween.
class Trackable {
public:
    Trackable();
    virtual ~Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    Handle Lifetime() const { return lifetime; }

private:
    Handle lifetime;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// Refers to a `Trackable`, or to an interface of one, and reads as empty once the target is gone.
/// It keeps its equality and hash after that, so it is a safe map key. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : pointer(target) {
        if (!target) return;
        if constexpr (std::derived_from<U, Trackable>) {
            lifetime = target->Lifetime();
        } else {
            lifetime = dynamic_cast<const Trackable&>(*target).Lifetime();
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.Get()), lifetime(other.Lifetime()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return lifetime.IsAlive() ? pointer : nullptr; }
    T* operator->() const {
        if (!lifetime.IsAlive()) ThrowEmptyRef(typeid(T*));
        return pointer;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return lifetime.IsAlive(); }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle Lifetime() const { return lifetime; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.lifetime == b.lifetime; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

private:
    T* pointer = nullptr;
    Handle lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Trackable> T>
Ref(T&) -> Ref<T>;

/// What a listener, routine or tween ends with. Converts from a `Trackable` in any form.
class Owner {
public:
    Owner(const Trackable& owner) : lifetime(owner.Lifetime()) {}
    Owner(const Trackable* owner) : lifetime(owner ? owner->Lifetime() : Handle{}) {}
    template <class T>
    Owner(const Ref<T>& owner) : lifetime(owner.Lifetime()) {}

    /// For static services, which last as long as the program.
    static Owner Process() { return Owner(Handle::Process()); }

    bool IsAlive() const { return lifetime.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    explicit Owner(Handle lifetime) : lifetime(lifetime) {}

    Handle lifetime;
};

}  // namespace rm

template <class T>
struct std::hash<rm::Ref<T>> {
    std::size_t operator()(const rm::Ref<T>& ref) const {
        return std::hash<std::uint64_t>{}(std::uint64_t{ref.Lifetime().generation} << 32 | ref.Lifetime().slot);
    }
};
