/*
 * Keeps released values in a vector used as a stack: `Get` takes from its back or creates a value,
 * and `Release` puts one back or destroys it when the pool is full. Values that are out are not
 * tracked, so `Clear` and the destructor reach only the waiting ones.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace rm {

/// A pool of plain values made and disposed of by callbacks. The item released last is handed out first; at most
/// `maxSize` wait, and one released beyond that is destroyed.
template <class T>
class LinkedPoolBehaviour {
public:
    struct Callbacks {
        std::function<T()> create;  ///< Required.
        std::function<void(T&)> get;
        std::function<void(T&)> release;
        std::function<void(T&)> destroy;
    };

    LinkedPoolBehaviour(Callbacks callbacks, bool collectionCheck = true, int maxSize = 10000)
        : callbacks(std::move(callbacks)), collectionCheck(collectionCheck), maxSize(maxSize) {
        // Reads the member, because the parameter of the same name has been moved from.
        if (!this->callbacks.create) throw std::invalid_argument("A pool needs a way to create its items");
        if (maxSize <= 0) throw std::invalid_argument("Max Size must be greater than 0 (Parameter 'maxSize')");
    }
    ~LinkedPoolBehaviour() { Clear(); }
    LinkedPoolBehaviour(const LinkedPoolBehaviour&) = delete;
    LinkedPoolBehaviour& operator=(const LinkedPoolBehaviour&) = delete;

    int CountInactive() const { return static_cast<int>(free.size()); }

    T Get() {
        T item = free.empty() ? callbacks.create() : Take();
        if (callbacks.get) callbacks.get(item);
        return item;
    }

    void Release(T item) {
        // Searches all waiting items, so `T` needs `==`. It runs before the release callback, so a
        // refused item leaves the pool unchanged. With the check off, an item released twice would
        // be handed to two takers.
        if (collectionCheck && std::ranges::find(free, item) != free.end()) {
            throw std::invalid_argument("Trying to release an object that has already been released to the pool.");
        }
        if (callbacks.release) callbacks.release(item);
        // The release callback has already run, even for an item destroyed here. With `maxSize` 2
        // and two waiting, a third is destroyed.
        if (CountInactive() >= maxSize) {
            if (callbacks.destroy) callbacks.destroy(item);
        } else {
            free.push_back(std::move(item));
        }
    }

    void Clear() {
        if (callbacks.destroy) {
            for (T& item : free) callbacks.destroy(item);
        }
        free.clear();
    }
    void Dispose() { Clear(); }

private:
    T Take() {
        // The caller must make sure that `free` is not empty.
        T item = std::move(free.back());
        free.pop_back();
        return item;
    }

    Callbacks callbacks;
    bool collectionCheck;
    int maxSize;
    std::vector<T> free;
};

}  // namespace rm
