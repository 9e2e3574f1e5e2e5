/*
 * Holds the red-dot trees and the table of leaf paths to be remembered, both in one shared state.
 * Lookups walk down from a root by name, and registration makes whatever the lookup did not find.
 * Initialization reads the saved table and registers its paths; later, persisting leaves add and
 * remove their own entries as they start and stop. Those changes touch the table in memory only.
 */
#include "ui/alerts/alert_bubble_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/immortal.h"
#include "foundation/saves/data_persistence.h"
#include "ui/alerts/alert_bubble.h"

namespace rm {

std::string JsonText<AlertFlaggedPaths>::Write(const AlertFlaggedPaths& record) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, names] : record.paths) json[key] = names;
    return json.dump();
}

AlertFlaggedPaths JsonText<AlertFlaggedPaths>::Read(std::string_view text) {
    // Malformed text makes parse throw, and a value that is not a list of strings makes the get
    // below throw; neither is caught here.
    const auto json = nlohmann::ordered_json::parse(text);
    AlertFlaggedPaths record;
    for (const auto& [key, names] : json.items()) record.paths.Add(key, names.get<std::vector<std::string>>());
    return record;
}

void AlertBubbleManager::Initialize() {
    // Set before loading, because roots made by LoadPaths copy this value.
    Current().canShowVisual = true;
    LoadPaths();
}

void AlertBubbleManager::ResetState() {
    Current().paths.clear();
    Current().newFlaggedPathsToSave.clear();
}

std::shared_ptr<AlertBubble> AlertBubbleManager::RegisterPath(std::span<const std::string> path) {
    if (auto existing = Find(path)) return existing;
    if (path.size() == 1) {
        auto root = std::make_shared<AlertBubble>(path[0], 1, nullptr, Current().canShowVisual);
        return Current().paths.Add(path[0], root);
    }
    // Shortens the path by one name per call until a known node or the root is reached, then adds
    // the missing names on the way back. For {"MainMenu", "Shop"} with nothing registered, the
    // inner call makes MainMenu and this one adds Shop to it. The path must not be empty, as there
    // would be no last name to take.
    return RegisterPath(path.first(path.size() - 1))->AddChildren(path.back());
}

std::shared_ptr<AlertBubble> AlertBubbleManager::Find(std::span<const std::string> path) {
    if (path.empty() || path.size() > maxPathLength) return nullptr;
    std::shared_ptr<AlertBubble> node = Current().paths.GetOrDefault(path[0]);
    // Ends with null at the first name that is missing.
    for (std::size_t i = 1; node && i < path.size(); ++i) node = node->GetPath(path[i]);
    return node;
}

std::shared_ptr<AlertBubble> AlertBubbleManager::GetRootBubble(const std::string& root) {
    const std::string path[] = {root};
    return Find(path);
}

std::shared_ptr<AlertBubble> AlertBubbleManager::GetFirstBubble(const std::string& root, const std::string& item) {
    const std::string path[] = {root, item};
    return Find(path);
}

std::shared_ptr<AlertBubble> AlertBubbleManager::GetSecondBubble(const std::string& root, const std::string& first,
                                                                 const std::string& item) {
    const std::string path[] = {root, first, item};
    return Find(path);
}

std::shared_ptr<AlertBubble> AlertBubbleManager::GetThirdBubble(const std::string& root, const std::string& first,
                                                                const std::string& second, const std::string& item) {
    const std::string path[] = {root, first, second, item};
    return Find(path);
}

std::shared_ptr<AlertBubble> AlertBubbleManager::GetFourthBubble(const std::string& root, const std::string& first,
                                                                 const std::string& second, const std::string& third,
                                                                 const std::string& item) {
    const std::string path[] = {root, first, second, third, item};
    return Find(path);
}

void AlertBubbleManager::PreventPathVisualsToShow(const std::string& root, bool value) {
    // The flag is turned round: true, to prevent, passes false to the subtree.
    RegisterPath(root)->ToggleVisual(!value);
}

void AlertBubbleManager::PreventPathVisualsToShow(const std::string& root, const std::string& item, bool value) {
    RegisterPath(root, item)->ToggleVisual(!value);
}

void AlertBubbleManager::PreventPathVisualsToShow(const std::string& root, const std::string& first,
                                                  const std::string& item, bool value) {
    RegisterPath(root, first, item)->ToggleVisual(!value);
}

void AlertBubbleManager::ToggleVisuals(bool value) {
    // Remembered for roots registered later; the loop reaches the existing ones and their
    // subtrees.
    Current().canShowVisual = value;
    for (auto& [name, root] : Current().paths) root->ToggleVisual(value);
}

const OrderedMap<std::string, std::vector<std::string>>& AlertBubbleManager::FlaggedPaths() {
    return Current().newFlaggedPathsToSave;
}

AlertBubbleManager::State& AlertBubbleManager::Current() {
    return Immortal<State>();
}

void AlertBubbleManager::LoadPaths() {
    const auto loaded = DataPersistence::LoadJSON<AlertFlaggedPaths>(fileName, false);
    State& state = Current();
    state.newFlaggedPathsToSave = loaded ? loaded->content.paths : decltype(state.newFlaggedPathsToSave){};
    for (const auto& [key, leafFirst] : state.newFlaggedPathsToSave) {
        // An entry of unusable length makes no node but stays in the table.
        if (leafFirst.empty() || leafFirst.size() > maxPathLength) continue;
        const std::vector<std::string> rootFirst(leafFirst.rbegin(), leafFirst.rend());
        const auto node = RegisterPath(rootFirst);
        // Marks the node as already saved without starting it, so that a later start adds no
        // second entry and a stop knows which key to remove.
        node->SetFlaggedToSaveID(node->PathName());
    }
}

void AlertBubbleManager::FlagToSave(AlertBubble& leaf) {
    std::vector<std::string> leafFirst;
    leaf.GetFullPath(leafFirst);
    auto& table = Current().newFlaggedPathsToSave;
    for (const auto& [key, names] : table) {
        if (names == leafFirst) return;
    }
    // A Shop leaf under MainMenu is stored under "Shop" as {"Shop", "MainMenu"}, the order
    // GetFullPath gives; LoadPaths reverses it.
    table[leaf.PathName()] = leafFirst;
    leaf.SetFlaggedToSaveID(leaf.PathName());
}

void AlertBubbleManager::UnflagToSave(const std::string& id) {
    Current().newFlaggedPathsToSave.Remove(id);
}

}  // namespace rm
