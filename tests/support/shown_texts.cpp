#include "support/shown_texts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "platform/asset_files.h"
#include "support/altered_assets.h"

namespace rm {
namespace {

/// A text of a table as a pattern: what its placeholders are filled with may be anything.
struct KeyedPattern {
    std::string key;
    std::regex pattern;
    /// How much of the text is its own: the likeliest of several matches says the most.
    std::size_t literal = 0;
};

KeyedPattern PatternOf(std::string key, const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    static const std::regex escapedPlaceholder(R"(\\\{[^{}\\]*\\\})");
    static const std::regex placeholder(R"(\{[^{}]*\})");
    const std::string escaped = std::regex_replace(text, special, R"(\$&)");
    return {std::move(key), std::regex(std::regex_replace(escaped, escapedPlaceholder, ".*")),
            std::regex_replace(text, placeholder, "").size()};
}

/// Every table of a language, key by key, the exact texts apart from those with placeholders.
struct Tables {
    std::map<std::string, std::string> exact;
    std::vector<KeyedPattern> patterns;
};

const Tables& TablesOf(const std::string& locale) {
    static std::map<std::string, Tables> read;
    if (const auto found = read.find(locale); found != read.end()) return found->second;
    Tables& tables = read[locale];
    for (const auto& entry : std::filesystem::directory_iterator(AssetFiles::PathOf("strings/" + locale))) {
        const std::string table = entry.path().stem().string();
        const auto json = nlohmann::json::parse(AlteredAssets::Shipped("strings/" + locale + "/" + table + ".json"));
        for (const auto& [key, text] : json.items()) {
            const std::string value = text.get<std::string>();
            if (value.find('{') == std::string::npos) {
                tables.exact.emplace(value, table + "/" + key);
            } else {
                KeyedPattern pattern = PatternOf(table + "/" + key, value);
                // A text of nothing but placeholders would claim every label.
                if (pattern.literal > 0) tables.patterns.push_back(std::move(pattern));
            }
        }
    }
    return tables;
}

/// Whether the label's letters run out of its rectangle. A line's box reaches above the tallest letters and below
/// the lowest, by the font's own measure: a text taller than its rectangle by no more than that draws every letter,
/// the em of each line, inside it, and no player sees the difference. Any more, or any width, shows.
bool RunsOut(Text& label) {
    if (!label.Overflows()) return false;
    const Insets& margins = label.style.margins;
    const Vec2 room =
        label.Object().Layout().LocalRect().Size() - Vec2(margins.left + margins.right, margins.top + margins.bottom);
    const Vec2 block = label.TextSize();
    const float lineBox = block.y / float(std::max(1, label.LineCount()));
    const float unseen = std::max(0.0f, lineBox - label.FontSizeUsed());
    return block.x > room.x + 1 || block.y > room.y + unseen;
}

}  // namespace

bool IsShowing(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return false;
    const Vec3 scale = object.WorldScale();
    if (scale.x == 0 || scale.y == 0) return false;
    if (!object.HasRect()) return true;
    for (const SceneObject* level = &object; level; level = level->Parent().Get()) {
        for (const Ref<Canvas>& canvas : level->FindAll<Canvas>()) {
            if (!canvas->IsActiveAndEnabled()) return false;
        }
    }
    const Ref<CanvasGroup> own = object.Find<CanvasGroup>();
    const float ownAlpha = own && own->IsActiveAndEnabled() ? own->alpha : 1;
    return Canvas::Of(object) && CanvasGroup::AlphaAbove(object) * ownAlpha > 0;
}

std::vector<ShownText> ShownTexts() {
    std::vector<ShownText> shown;
    Scenes::Walk(Search::ActiveOnly, [&shown](SceneObject& object) {
        const Ref<Text> label = object.Find<Text>();
        if (!label || label->Content().empty() || !IsShowing(object)) return true;
        shown.push_back({object.Path(), label->Content(), RunsOut(*label)});
        return true;
    });
    return shown;
}

std::string KeyOf(const std::string& locale, const std::string& shown) {
    const Tables& tables = TablesOf(locale);
    if (const auto exact = tables.exact.find(shown); exact != tables.exact.end()) return exact->second;
    const KeyedPattern* best = nullptr;
    for (const KeyedPattern& entry : tables.patterns) {
        if ((!best || entry.literal > best->literal) && std::regex_match(shown, entry.pattern)) best = &entry;
    }
    return best ? best->key : std::string();
}

std::vector<std::string> Overruns(const std::string& screen) {
    const std::string& locale = Localization::SelectedLocale();
    std::vector<std::string> overruns;
    for (const ShownText& label : ShownTexts()) {
        if (!label.overflows) continue;
        const std::string key = KeyOf(locale, label.text);
        overruns.push_back(fmt::format("{}, {}: {} runs out of {}: \"{}\"", screen, locale,
                                       key.empty() ? "a text of no table" : key, label.path, label.text));
    }
    return overruns;
}

std::string LanguageAndShape(const std::string& locale, int height) {
    std::string name = fmt::format("{}_{}", locale, height);
    std::ranges::replace(name, '-', '_');
    return name;
}

}  // namespace rm
