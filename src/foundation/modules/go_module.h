#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace rm {

class AlertBubbleComponent;
class Animator;
class Button;
class CustomButton;
class Image;
class ModularSceneObject;
class OutcomeModifierSlotUI;
class RectLayout;
class RewardedVideoAdComponent;
class Text;
class TierCheckpointRewardUI;
class TierCheckpointTalentRewardUI;

/// One part of a template that code fills at run time, named by an id that is unique within its template. Kinds
/// below expose the one component of the part; `ModularSceneObject` finds them by id.
class GOModule : public Component {
public:
    explicit GOModule(std::string id = {}) : id(std::move(id)) {}

    const std::string& ID() const { return id; }

    /// Switch the carrying object on or off, and answer the module so that calls chain.
    virtual GOModule& Enable();
    virtual GOModule& Disable();

private:
    std::string id;
};

class GOModuleAlertBubble final : public GOModule {
public:
    using GOModule::GOModule;
    Ref<AlertBubbleComponent> alertBubbleComponent;
};

class GOModuleAnimator final : public GOModule {
public:
    using GOModule::GOModule;
    Ref<Animator> animator;
};

class GOModuleButton final : public GOModule {
public:
    using GOModule::GOModule;
    Ref<Button> button;
    Ref<Image> image;

    /// Replaces the listeners added in code, so that a template filled again keeps one; wired ones stay.
    GOModuleButton& SetOnClickListener(Owner owner, std::function<void()> action);
};

class GOModuleCheckpointReward final : public GOModule {
public:
    using GOModule::GOModule;
    Ref<TierCheckpointRewardUI> tierCheckpointRewardUI;
};

class GOModuleCheckpointTalentReward final : public GOModule {
public:
    using GOModule::GOModule;
    Ref<TierCheckpointTalentRewardUI> tierCheckpointTalentRewardUI;
};

class GOModuleCustomButton final : public GOModule {
public:
    using GOModule::GOModule;
    Ref<CustomButton> customButton;
    Ref<Image> image;

    /// As `GOModuleButton::SetOnClickListener`, on the accepted or the denied click.
    GOModuleCustomButton& SetOnClickAcceptListener(Owner owner, std::function<void()> action);
    GOModuleCustomButton& SetOnClickDenyListener(Owner owner, std::function<void()> action);
};

/// The carrying object itself.
class GOModuleSceneObject final : public GOModule {
public:
    using GOModule::GOModule;
    rm::SceneObject& SceneObject() const { return Object(); }
};

class GOModuleImage final : public GOModule {
public:
    using GOModule::GOModule;
    Ref<Image> image;
};

/// A template inside a template.
class GOModuleModularSceneObject final : public GOModule {
public:
    using GOModule::GOModule;
    Ref<ModularSceneObject> modularSceneObject;
};

class GOModuleOutcomeSlot final : public GOModule {
public:
    using GOModule::GOModule;
    Ref<OutcomeModifierSlotUI> outcomeModifierSlotUI;
};

class GOModuleRectLayout final : public GOModule {
public:
    using GOModule::GOModule;
    Ref<rm::RectLayout> rectLayout;
};

class GOModuleRewardedAd final : public GOModule {
public:
    using GOModule::GOModule;
    Ref<RewardedVideoAdComponent> rewardedVideoAdComponent;
};

class GOModuleText final : public GOModule {
public:
    using GOModule::GOModule;
    Ref<rm::Text> text;
};

/// The carrying object's placement: position, rotation, scale and parent.
class GOModulePlacement final : public GOModule {
public:
    using GOModule::GOModule;
    rm::SceneObject& Placement() const { return Object(); }
};

}  // namespace rm
