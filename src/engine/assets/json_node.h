#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rm {

/// A mistake in an authored file. The message names the file and the field: "assets/data/stages.json: stages[2].days:
/// expected a number".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value in an authored JSON file under `assets/`, read with the types the loader expects. Every mismatch throws
/// a `DataError` that says where it is, so a designer's typo is found at load with its file and field. A node keeps its
/// file's contents alive; copying one is cheap.
///
/// The file remembers which members its loader has read, so that a loader can end with `RejectUnread` and a misspelt
/// optional field is an error rather than a default quietly taken in its place.
///
///     const auto stages = JsonNode::Load("data/stages.json")["stages"];
///     for (const JsonNode& stage : stages.Items()) days.push_back(stage["days"].Int());
class JsonNode {
public:
    /// Reads and parses a file under `assets/`. Throws `DataError` when it is missing or not JSON.
    static JsonNode Load(std::string_view assetPath);
    /// Parses text that stands for the file `assetPath`, for tools and tests.
    static JsonNode Parse(std::string_view text, std::string_view assetPath);

    /// A member that must be there.
    JsonNode operator[](std::string_view key) const;
    /// An entry of a list that must be there.
    JsonNode operator[](std::size_t index) const;
    /// Whether the member is there; asking counts as reading it, for a member whose presence is what it says.
    bool Has(std::string_view key) const;

    bool IsNull() const;
    bool IsObject() const;
    bool IsList() const;
    bool IsString() const;
    bool IsNumber() const;

    int Int() const;
    std::int64_t Int64() const;
    float Float() const;
    double Double() const;
    bool Bool() const;
    std::string String() const;
    /// Numbers with the bound a loader most often checks, failing with the bound in the message:
    /// `enemy["speed"].FloatAbove(0)` throws "...enemies[3].speed: must be above 0" for a 0.
    float FloatAbove(float least) const;
    float FloatAtLeast(float least) const;
    int IntAtLeast(int least) const;
    /// A share or a chance, from 0 to 1.
    float Fraction() const;
    /// The value as compact JSON text, members in their authored order. Whoever takes the text reads all of it.
    std::string Json() const;

    /// An optional member: `fallback` when it is absent or null, and an error when it has another type.
    template <class T>
    T Get(std::string_view key, T fallback) const;

    /// The number of entries of a list or members of an object.
    std::size_t Size() const;
    std::vector<JsonNode> Items() const;
    /// Members in their authored order.
    std::vector<std::pair<std::string, JsonNode>> Members() const;

    /// Throws a `DataError` naming the first member or list entry under this value that nothing has read: a field
    /// the game does not know, most often a misspelt one. A loader calls it on the root once it has read the file.
    void RejectUnread() const;

    /// "assets/data/stages.json: stages[2].days", for messages of the loader's own checks.
    std::string Where() const;
    /// Throws a `DataError` about this value: `stage["days"].Fail("must be at least 1")`.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    JsonNode(std::shared_ptr<const Document> document, const void* value, std::string path)
        : document(std::move(document)), value(value), path(std::move(path)) {}

    static std::string MemberPath(const std::string& path, std::string_view key);
    void MarkRead(const void* read) const;
    bool WasRead(const void* read) const;

    std::shared_ptr<const Document> document;
    const void* value;  // Inside the document; its type stays out of this header.
    std::string path;
};

template <class T>
T JsonNode::Get(std::string_view key, T fallback) const {
    if (!Has(key)) return fallback;
    const JsonNode member = (*this)[key];
    if (member.IsNull()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        return member.Bool();
    } else if constexpr (std::is_same_v<T, int>) {
        return member.Int();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return member.Int64();
    } else if constexpr (std::is_same_v<T, float>) {
        return member.Float();
    } else if constexpr (std::is_same_v<T, double>) {
        return member.Double();
    } else {
        static_assert(std::is_same_v<T, std::string>, "Get reads bool, int, int64_t, float, double or string");
        return member.String();
    }
}

}  // namespace rm
