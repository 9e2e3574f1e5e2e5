#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace rm {

/// A map that keeps its entries in the order they were added, for wherever that order shows: saved JSON, grants,
/// placed items. Look-up is linear, which suits the handful of entries these hold.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

    /// The value under `key`, or null.
    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class K>
    const Value* Find(const K& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    /// The value under `key`; throws when there is none.
    template <class K>
    Value& At(const K& key) {
        return const_cast<Value&>(std::as_const(*this).At(key));
    }
    template <class K>
    const Value& At(const K& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("No entry for the key" + Quote(key));
    }

    template <class K>
    Value GetOrDefault(const K& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }

    /// The value under `key`, appended as a default value when there is none.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value{}).second;
    }

    /// Appends an entry; throws when the key is taken.
    Value& Add(Key key, Value value) {
        if (Contains(key)) throw std::invalid_argument("There is already an entry for the key" + Quote(key));
        return entries.emplace_back(std::move(key), std::move(value)).second;
    }

    template <class K>
    bool Remove(const K& key) {
        const auto entry = std::find_if(begin(), end(), [&](const Entry& e) { return e.first == key; });
        if (entry == end()) return false;
        entries.erase(entry);
        return true;
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    template <class K>
    static std::string Quote(const K& key) {
        if constexpr (std::is_convertible_v<const K&, std::string_view>) return " '" + std::string(key) + "'";
        return {};
    }

    std::vector<Entry> entries;
};

/// The set that goes with `OrderedMap`.
template <class T>
class OrderedSet {
public:
    /// Answers whether the value was new.
    bool Add(T value) {
        if (Contains(value)) return false;
        values.push_back(std::move(value));
        return true;
    }
    bool Remove(T value) { return std::erase(values, value) > 0; }
    bool Contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

    void clear() { values.clear(); }
    bool empty() const { return values.empty(); }
    std::size_t size() const { return values.size(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

    bool operator==(const OrderedSet&) const = default;

private:
    std::vector<T> values;
};

}  // namespace rm
