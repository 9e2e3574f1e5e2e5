#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace rm {

class PatternLayoutManager;
class StageModuleLayoutBounds;

/// A block of the track that the world scrolls down: its visibility box, its alternative contents and how often a
/// pool picks it. Each time it is placed it shows one of its pattern layouts at random; every module tells the
/// class-wide events when its box comes into and goes out of the camera's view.
class StageModule : public Component {
public:
    enum class ModuleType : std::int32_t { OBSTACLE = 0, END = 1 };

    static inline Event<StageModule&> OnFrustumEnterModule;
    static inline Event<StageModule&> OnFrustumExitModule;

    /// Optional.
    Ref<PatternLayoutManager> patternLayoutManager;
    Ref<StageModuleLayoutBounds> stageModuleLayoutBounds;
    std::uint8_t weight = 1;
    ModuleType moduleType = ModuleType::OBSTACLE;

    /// Keeps the type, and hides every pattern layout until the module is placed.
    void OnStageControllerAwake(ModuleType type);
    virtual void Enable();
    virtual void Disable();
    /// Shows or hides the module, then places or clears its layout.
    void ToggleActive(bool active);
    void OnPlayerEntered() {}
    std::uint8_t GetWeight() const { return weight; }
    const Ref<StageModuleLayoutBounds>& LayoutBounds() const { return stageModuleLayoutBounds; }

protected:
    void OnCreated() override;

private:
    void EnteredView() { OnFrustumEnterModule.Raise(*this); }
    void LeftView() { OnFrustumExitModule.Raise(*this); }
};

}  // namespace rm
