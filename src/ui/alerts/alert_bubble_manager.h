#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/saves/persistence_format.h"

namespace rm {

class AlertBubble;

/// The red dots that outlast a launch: each leaf's name, with its path from the leaf up to the root.
struct AlertFlaggedPaths {
    OrderedMap<std::string, std::vector<std::string>> paths;
};

template <>
struct JsonText<AlertFlaggedPaths> {
    static std::string Write(const AlertFlaggedPaths& record);
    static AlertFlaggedPaths Read(std::string_view json);
};

/// The registry of red-dot trees, by root name. Start-up fills it and a soft restart empties it; the widgets of the
/// next scene register their paths again. Paths have one to five names, root first.
class AlertBubbleManager {
public:
    static constexpr std::size_t maxPathLength = 5;
    static constexpr const char* fileName = "alerts";

    static void Initialize();
    /// Keeps whether visuals may show.
    static void ResetState();

    /// The node at the path, made with every missing node on the way.
    template <class... Names>
        requires(sizeof...(Names) < maxPathLength)
    static std::shared_ptr<AlertBubble> RegisterPath(const std::string& root, const Names&... names) {
        const std::vector<std::string> path{root, std::string(names)...};
        return RegisterPath(path);
    }
    static std::shared_ptr<AlertBubble> RegisterPath(std::span<const std::string> path);

    // The node at a path of one to five names, or null; these make nothing.
    static std::shared_ptr<AlertBubble> GetRootBubble(const std::string& root);
    static std::shared_ptr<AlertBubble> GetFirstBubble(const std::string& root, const std::string& item);
    static std::shared_ptr<AlertBubble> GetSecondBubble(const std::string& root, const std::string& first,
                                                        const std::string& item);
    static std::shared_ptr<AlertBubble> GetThirdBubble(const std::string& root, const std::string& first,
                                                       const std::string& second, const std::string& item);
    static std::shared_ptr<AlertBubble> GetFourthBubble(const std::string& root, const std::string& first,
                                                        const std::string& second, const std::string& third,
                                                        const std::string& item);

    /// Hides the dots of the subtree (true) or lets them show (false): tab screens do so while their tab is locked.
    /// A path nobody registered yet is registered, so that its widgets find it so.
    static void PreventPathVisualsToShow(const std::string& root, bool value);
    static void PreventPathVisualsToShow(const std::string& root, const std::string& item, bool value);
    static void PreventPathVisualsToShow(const std::string& root, const std::string& first, const std::string& item,
                                         bool value);
    static void ToggleVisuals(bool value);

    static const OrderedMap<std::string, std::vector<std::string>>& FlaggedPaths();

private:
    friend class AlertBubble;

    struct State {
        OrderedMap<std::string, std::shared_ptr<AlertBubble>> paths;
        OrderedMap<std::string, std::vector<std::string>> newFlaggedPathsToSave;
        bool canShowVisual = true;
    };
    static State& Current();
    static std::shared_ptr<AlertBubble> Find(std::span<const std::string> path);
    static void LoadPaths();
    static void FlagToSave(AlertBubble& leaf);
    static void UnflagToSave(const std::string& id);
};

}  // namespace rm
