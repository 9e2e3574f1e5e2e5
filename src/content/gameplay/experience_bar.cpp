/*
 * Builds the experience bar and loads the level table that it measures against. The bar stacks a
 * back, a green fill and a white flash of the same shape, with the level badge at its left end.
 * One ExperienceUI holds pointers to these parts and to the run's level and experience variables.
 * The level-up animator sits on the same object and reports its end back to that component.
 */
#include "content/gameplay/experience_bar.h"

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/json_node.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "run/experience/experience_config.h"
#include "runui/hud/experience_ui.h"

namespace rm {
namespace {

constexpr std::string_view file = "data/experience.json";
constexpr Vec2 barSize{560, 44};
// Measured down from the top edge, hence the minus sign where the bar is pinned.
constexpr float barTop = 210;
constexpr float fillInset = 7;
constexpr Vec2 badgeSize{104, 104};
/// The badge overlaps the bar's left end.
constexpr float badgeOverlap = 40;
constexpr Vec2 glowSize{190, 190};
constexpr float levelSize = 44;

const AnimatorController& LevelUpController() {
    static const AnimatorController controller = [] {
        AnimatorController built;
        built.AddState("LevelUp", AnimationClip::Load("experience_level_up"));
        return built;
    }();
    return controller;
}

// Makes either layer of the bar, empty at first. The inset of 7 on each side leaves 546 by 30 of
// the bar's 560 by 44. It takes no touches, so it cannot block what lies beneath.
Image& Fill(Builder box, Color color) {
    Image& fill = box.Stretch(Insets::All(fillInset)).Add<Image>();
    fill.sprite = &Sprite::Get("ui/health_fill");
    fill.kind = Image::Kind::Filled;
    fill.color = color;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    return fill;
}

}  // namespace

ExperienceConfig& RunLevels() {
    static ExperienceConfig levels{"run levels"};
    // The table is filled after it is constructed, and this test keeps later calls from reading
    // the file again.
    if (levels.levelUpRequirements.empty()) {
        const JsonNode root = JsonNode::Load(file);
        levels.Read(root["levelUpRequirements"]);
        // Called after the known entry has been read, so that a leftover or misspelt key is
        // reported and not passed over.
        root.RejectUnread();
    }
    return levels;
}

ExperienceUI& BuildExperienceBar(Builder box, const ExperienceBarLinks& links) {
    // Moved 40 / 2 = 20 units right of centre, to allow for the badge that sticks out on the left.
    const Builder bar = box.Box("experience").Pin(Anchor::Top, {badgeOverlap / 2, -barTop}).Size(barSize);
    kit::Backing(bar.Box("back").Stretch(), "ui/bar_back");
    auto& experience = bar.Add<ExperienceUI>();
    experience.experienceConfig = &RunLevels();
    experience.currentLevelVariable = &links.level;
    experience.currentExperienceVariable = &links.experience;
    experience.fillbar = &Fill(bar.Box("fill"), kit::Palette::green);
    // The flash shares the fill's shape but starts fully transparent, so it shows only once its
    // alpha is raised.
    Image& blink = Fill(bar.Box("flash"), Color::White());
    blink.color.a = 0;
    experience.fillbarBlink = &blink;

    const Builder badge = bar.Box("badge").Pin(Anchor::Left, {-badgeSize.x / 2 + badgeOverlap, 0}).Size(badgeSize);
    kit::Picture(badge.Box("glow").Size(glowSize).Scale(0), "ui/glow").raycastTarget = false;
    kit::Picture(badge.Box("hexagon").Stretch(), "ui/level_badge").raycastTarget = false;
    // Starts from the variable's present value, so the number is right before any change is
    // announced.
    Text& level = kit::Title(badge.Box("level").Stretch(), std::to_string(links.level.Value()));
    level.style.fontSize = levelSize;
    experience.levelText = &level;
    auto& animator = bar.Add<Animator>();
    animator.controller = &LevelUpController();
    // Off as built, or the level-up would play as the screen opens. The clip's closing event goes
    // to the ExperienceUI.
    animator.SetEnabled(false);
    animator.Events("LevelUpAnimationEnded").Wire(&experience, &ExperienceUI::LevelUpAnimationEnded);
    experience.levelUpAnimator = &animator;
    return experience;
}

}  // namespace rm
