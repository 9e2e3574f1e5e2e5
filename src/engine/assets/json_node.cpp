/*
 * Parses a JSON text into a shared document and hands out nodes, which hold a pointer to one value
 * inside it and the path that led there. Going down by key, index, Items or Members marks the
 * value reached as read, and Json marks its own value as taken whole. The typed readers check what
 * they find and throw through Fail, which puts the file and path before the problem. RejectUnread
 * walks the tree against those marks, so it belongs after the loader's last read.
 */
#include "engine/assets/json_node.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "platform/asset_files.h"

namespace rm {

using OrderedJson = nlohmann::ordered_json;

// Nodes point into root and the two sets know values by address, so root must not change once
// Parse has handed out a node.
struct JsonNode::Document {
    std::string file;
    OrderedJson root;
    /// The values that a loader has reached, and those it has taken whole as text; reading does not change what the
    /// file says, only what is known of it.
    mutable std::unordered_set<const void*> read;
    // A mark here covers the whole subtree: RejectUnread turns back at such a value, so what lies
    // below needs no marks.
    mutable std::unordered_set<const void*> takenWhole;
};

namespace {

// The cast checks nothing: value must point at an OrderedJson inside a document that is still
// alive.
const OrderedJson& Of(const void* value) {
    return *static_cast<const OrderedJson*>(value);
}

}  // namespace

JsonNode JsonNode::Load(std::string_view assetPath) {
    std::string text;
    try {
        text = AssetFiles::Read(assetPath);
    } catch (const std::exception& error) {
        // A file that cannot be read becomes a DataError too, so a loader's caller has one type to
        // catch for both this and bad JSON.
        throw DataError(fmt::format("assets/{}: {}", assetPath, error.what()));
    }
    return Parse(text, assetPath);
}

JsonNode JsonNode::Parse(std::string_view text, std::string_view assetPath) {
    auto document = std::make_shared<Document>();
    document->file = fmt::format("assets/{}", assetPath);
    try {
        document->root = OrderedJson::parse(text);
    } catch (const OrderedJson::parse_error& error) {
        throw DataError(fmt::format("{}: not valid JSON: {}", document->file, error.what()));
    }
    // Taken before document is moved from on the next line. The move hands over ownership only, so
    // the address stays good.
    const void* root = &document->root;
    return JsonNode(std::move(document), root, {});
}

JsonNode JsonNode::operator[](std::string_view key) const {
    if (!IsObject()) Fail(fmt::format("expected an object with \"{}\"", key));
    const auto& object = Of(value);
    const auto found = object.find(key);
    const auto memberPath = MemberPath(path, key);
    // Names the absent member's path rather than the object's, which is why this does not go
    // through Fail.
    if (found == object.end()) throw DataError(fmt::format("{}: {}: missing", document->file, memberPath));
    MarkRead(&*found);
    return JsonNode(document, &*found, memberPath);
}

JsonNode JsonNode::operator[](std::size_t index) const {
    if (!IsList()) Fail("expected a list");
    const auto& list = Of(value);
    const auto entryPath = fmt::format("{}[{}]", path, index);
    // An index equal to the size is already outside: entry 3 of a list of 3 fails with "[3]:
    // missing, the list has 3".
    if (index >= list.size()) {
        throw DataError(fmt::format("{}: {}: missing, the list has {}", document->file, entryPath, list.size()));
    }
    MarkRead(&list[index]);
    return JsonNode(document, &list[index], entryPath);
}

// A value that is not an object has no members and gives false instead of an error. A member set
// to null counts as there, so Get tests for null separately.
bool JsonNode::Has(std::string_view key) const {
    if (!IsObject()) return false;
    const auto& object = Of(value);
    const auto found = object.find(key);
    if (found == object.end()) return false;
    MarkRead(&*found);
    return true;
}

bool JsonNode::IsNull() const {
    return Of(value).is_null();
}

bool JsonNode::IsObject() const {
    return Of(value).is_object();
}

bool JsonNode::IsList() const {
    return Of(value).is_array();
}

bool JsonNode::IsString() const {
    return Of(value).is_string();
}

bool JsonNode::IsNumber() const {
    return Of(value).is_number();
}

int JsonNode::Int() const {
    // Read at 64 bits first, so that 3000000000 is refused with its true value in the message
    // instead of being cut to fit an int.
    const auto number = Int64();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        Fail(fmt::format("{} is too large", number));
    }
    return static_cast<int>(number);
}

std::int64_t JsonNode::Int64() const {
    const auto& json = Of(value);
    // The parser keeps whole numbers without a minus sign as unsigned. One past the signed limit,
    // such as 9223372036854775808, would come out negative from the get below.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        Fail(fmt::format("{} is too large", json.get<std::uint64_t>()));
    }
    // Goes by how the number was written: 3.0 is stored as floating point and fails here, though
    // its value is whole.
    if (!json.is_number_integer()) Fail("expected a whole number");
    return json.get<std::int64_t>();
}

float JsonNode::Float() const {
    return static_cast<float>(Double());
}

float JsonNode::FloatAbove(float least) const {
    const float value = Float();
    // Negated rather than written as value <= least, so that a NaN, which compares false with
    // everything, would fail as well.
    if (!(value > least)) Fail(fmt::format("must be above {}", least));
    return value;
}

float JsonNode::FloatAtLeast(float least) const {
    const float value = Float();
    if (!(value >= least)) Fail(fmt::format("must be at least {}", least));
    return value;
}

int JsonNode::IntAtLeast(int least) const {
    const int value = Int();
    if (value < least) Fail(fmt::format("must be at least {}", least));
    return value;
}

float JsonNode::Fraction() const {
    const float value = Float();
    // Both ends pass.
    if (!(value >= 0 && value <= 1)) Fail("must be from 0 to 1");
    return value;
}

double JsonNode::Double() const {
    if (!IsNumber()) Fail("expected a number");
    return Of(value).get<double>();
}

bool JsonNode::Bool() const {
    if (!Of(value).is_boolean()) Fail("expected true or false");
    return Of(value).get<bool>();
}

std::string JsonNode::String() const {
    if (!IsString()) Fail("expected a text");
    return Of(value).get<std::string>();
}

std::string JsonNode::Json() const {
    document->takenWhole.insert(value);
    return Of(value).dump();
}

std::size_t JsonNode::Size() const {
    if (!IsList() && !IsObject()) Fail("expected a list or an object");
    return Of(value).size();
}

std::vector<JsonNode> JsonNode::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<JsonNode> items;
    items.reserve(Size());
    // Goes through the index operator, which marks the entry as read and gives it its own path.
    // The members inside an entry still have to be read one by one.
    for (std::size_t i = 0; i < Size(); ++i) items.push_back((*this)[i]);
    return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, JsonNode>> members;
    members.reserve(Size());
    for (const auto& [key, member] : Of(value).items()) {
        // Listing counts as reading, so RejectUnread accepts any key of this object afterwards,
        // even one the loader ignores; it still checks what lies inside the members.
        MarkRead(&member);
        members.emplace_back(key, JsonNode(document, &member, MemberPath(path, key)));
    }
    return members;
}

// Goes down depth first in authored order and throws at the first value without a mark. The mark
// is tested before going deeper, so an unread object is named itself, not its first field. The
// value it is called on is not tested, which lets it start at the root, a value nothing marks.
void JsonNode::RejectUnread() const {
    if (document->takenWhole.contains(value)) return;
    const auto& json = Of(value);
    if (json.is_object()) {
        for (const auto& [key, member] : json.items()) {
            const JsonNode node(document, &member, MemberPath(path, key));
            if (!WasRead(&member)) node.Fail("is not a field the game reads here; is it misspelt?");
            node.RejectUnread();
        }
    } else if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i) {
            const JsonNode node(document, &json[i], fmt::format("{}[{}]", path, i));
            if (!WasRead(&json[i])) node.Fail("is an entry the game does not read");
            node.RejectUnread();
        }
    }
}

std::string JsonNode::MemberPath(const std::string& path, std::string_view key) {
    // The root's path is empty, so its members get no leading dot: "stages", then "stages[2]" and
    // "days" give "stages[2].days".
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

void JsonNode::MarkRead(const void* read) const {
    // Works through a pointer to const because the set is mutable. Nodes of one file share the
    // document, so a mark made through one is seen by the others.
    document->read.insert(read);
}

bool JsonNode::WasRead(const void* read) const {
    return document->read.contains(read);
}

std::string JsonNode::Where() const {
    return path.empty() ? document->file : fmt::format("{}: {}", document->file, path);
}

void JsonNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Where(), problem));
}

}  // namespace rm
