/*
 * Lays out the stage's progress block, two texts and a fixed row of day markers, and gives the
 * component that drives it a pointer to each part. The texts are made empty, for that component to
 * fill. They hang from the top of the caller's box while the markers stand on its foot, so a
 * taller box only widens the gap between them.
 */
#include "content/stage_progress_steps.h"

#include <string>

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "meta/world/stage_level_step_progress_ui.h"
#include "meta/world/stage_level_step_ui.h"

namespace rm {
namespace {

constexpr Vec2 chapterSize{900, 130};
constexpr Vec2 recordSize{900, 60};
/// The most days a shipped stage has; a longer one shows its first ones.
constexpr int stepSlots = 8;
/// Eight markers fit across the narrowest screen with a short line between each two.
constexpr float stepSpacing = 120;
constexpr float stepsRowHeight = 120;
constexpr Vec2 stepSize{88, 88};
// Enters only the sum below, not the placing: in a box 320 high the record ends at 190 and the
// markers start at 200.
constexpr float recordAboveSteps = 10;
static_assert(chapterSize.y + recordSize.y + recordAboveSteps + stepsRowHeight == stageProgressStepsHeight);

StageLevelStepUI& BuildStep(Builder row, int index) {
    const Builder step = row.Box("day_" + std::to_string(index + 1)).Size({stepSpacing, stepSize.y});
    auto& marker = step.Add<StageLevelStepUI>();
    // The line runs from this marker's centre to the next one's, under both.
    const Builder line =
        step.Box("line").Pin(Anchor::Left, {stepSpacing / 2, 0}).Pivot(Anchor::Left).Size({stepSpacing, 16});
    marker.lineImage = &kit::Backing(line, "ui/bar_fill");
    // The ring is 88 + 16 = 104 wide, a rim of 8 around the badge. With markers 120 apart, 16 of
    // the line shows between two rings.
    const Builder ring = step.Box("ring").Place(Anchor::Center).Size(stepSize + Vec2(16));
    marker.outerImage = &kit::Picture(ring, "ui/circle");
    marker.innerImage = &kit::Picture(step.Box("mark").Place(Anchor::Center).Size(stepSize), "ui/badge");
    marker.numberText = &kit::Title(step.Box("number").Place(Anchor::Center).Size(stepSize), "");
    marker.numberText->style.fontSize = marker.numberText->style.maxSize = kit::TextSize::label - 8;
    marker.colorComplete = kit::Palette::green;
    marker.currentColorFrom = kit::Palette::gold;
    marker.currentColorTo = kit::Palette::goldShade;
    // One badge serves all three states, so colour tells them apart, not shape.
    marker.innerSpriteComplete = &Sprite::Get("ui/badge");
    marker.innerSpriteCurrent = &Sprite::Get("ui/badge");
    marker.innerSpriteEmpty = &Sprite::Get("ui/badge");
    return marker;
}

}  // namespace

StageLevelStepProgressUI& BuildStageProgressSteps(Builder progress) {
    auto& ui = progress.Add<StageLevelStepProgressUI>();
    ui.chapterText = &kit::Title(progress.Box("chapter").Pin(Anchor::Top).Size(chapterSize), "");
    const Builder record = progress.Box("days_survived").Pin(Anchor::Top, {0, -chapterSize.y}).Size(recordSize);
    ui.daysSurvivedText = &kit::Paragraph(record, "");
    ui.daysSurvivedText->style.weight = FontWeight::Black;
    ui.daysSurvivedText->style.fontSize = kit::TextSize::label - 8;

    const Builder row = progress.Box("days").Pin(Anchor::Bottom).Size({stepSpacing * stepSlots, stepsRowHeight});
    auto& layout = row.Add<RowLayout>();
    layout.childAlignment = Anchor::Center;
    // The order counts: `steps[0]` is the box `day_1`, and the last, `steps[7]`, is `day_8`.
    for (int i = 0; i < stepSlots; ++i) ui.steps.emplace_back(&BuildStep(row, i));
    return ui;
}

}  // namespace rm
