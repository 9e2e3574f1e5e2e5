/*
 * Keeps the settings as one JSON object in memory, read from the file on first use. Getters look a
 * key up there and answer the fallback when it is absent or of another type. Setters change only
 * memory and mark it changed, which is what lets `Save` write.
 */
#include "platform/preferences.h"

#include <fmt/format.h>
#include <fmt/std.h>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/platform_log.h"

namespace rm {
namespace {

constexpr std::string_view fileName = "preferences.json";
constexpr std::string_view newFileName = "preferences.json.tmp";

struct Stored {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    bool loaded = false;
    bool changed = false;
};

Stored& State() {
    static Stored stored;
    return stored;
}

// Answers an object whatever the file holds, because the lookups and `Set` work by key.
nlohmann::ordered_json ReadFile() {
    if (!Files::Exists(fileName)) return nlohmann::ordered_json::object();
    try {
        auto values = nlohmann::ordered_json::parse(Files::Read(fileName));
        if (values.is_object()) return values;
        PlatformLog::Warning(fmt::format("{} holds no settings, so the defaults apply", Files::PathOf(fileName)));
    } catch (const std::exception& error) {
        PlatformLog::Warning(fmt::format("The settings are damaged, so the defaults apply: {}", error.what()));
    }
    return nlohmann::ordered_json::object();
}

nlohmann::ordered_json& Values() {
    Stored& stored = State();
    if (!stored.loaded) {
        stored.values = ReadFile();
        // Set even when the file was missing or damaged, so it is not read, nor the warning
        // repeated, until `Reload`.
        stored.loaded = true;
    }
    return stored.values;
}

// The pointer leads into the stored values, so use it before anything is set, deleted or reloaded.
const nlohmann::ordered_json* Find(std::string_view key) {
    const auto& values = Values();
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
}

template <class T>
void Set(std::string_view key, T value) {
    auto& values = Values();
    // A new key starts as null here, which equals no number or string, so its first value gets
    // past the check below.
    auto& slot = values[std::string(key)];
    nlohmann::ordered_json next(std::move(value));
    // The type counts too: a whole number where a fraction was would read back as the fallback.
    if (slot == next && slot.type() == next.type()) return;
    slot = std::move(next);
    State().changed = true;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    if (Values().erase(std::string(key)) > 0) State().changed = true;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const auto* value = Find(key);
    if (!value || !value->is_number_integer()) return fallback;
    const auto number = value->get<std::int64_t>();
    // A whole number outside int's range, such as 3000000000, gives the fallback instead of being
    // cut down.
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
               ? static_cast<int>(number)
               : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const auto* value = Find(key);
    return value && value->is_number_float() ? value->get<float>() : fallback;
}

// The value is stored as a double even when whole: 1.0f becomes the text "1", then the double 1.0,
// written as 1.0, which `GetFloat` accepts after a reload.
void Preferences::SetFloat(std::string_view key, float value) {
    // Through the float's shortest text, so the file says 0.35 rather than 0.3499999940395355; it reads back the same.
    Set(key, std::stod(fmt::format("{}", value)));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Save() {
    // `changed` is set only after `Values` has loaded the file, so the keys already in it are
    // written out too.
    Stored& stored = State();
    if (!stored.changed) return;
    try {
        // Written beside the old file and swapped in, so a failure at any step keeps the last good settings.
        Files::Write(newFileName, stored.values.dump(2) + '\n');
        // The new contents are flushed before the rename puts them under the real name.
        Files::Flush(newFileName);
        Files::Rename(newFileName, fileName);
        Files::FlushFolder();
        // Reached only when every step worked; after a `FileError` the mark stays and the next
        // `Save` tries again.
        stored.changed = false;
    } catch (const FileError& error) {
        PlatformLog::Error(fmt::format("The settings were not saved: {}", error.what()));
    }
}

void Preferences::Reload() {
    State() = {};
}

}  // namespace rm
