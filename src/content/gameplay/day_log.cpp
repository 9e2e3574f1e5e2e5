#include "content/gameplay/day_log.h"

#include <string>

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "run/outcomes/outcome_reader.h"
#include "runui/daylog/day_log_manager.h"
#include "runui/daylog/day_stage_log_luck_ui.h"
#include "runui/daylog/day_stage_log_outcome_modifier_luck_ui.h"
#include "runui/daylog/outcome_modifier_slot_ui.h"

namespace rm {
namespace {

constexpr float wellRim = 12;
/// As wide as the viewport inside the day screen's well, so that no card runs under the well's rim.
constexpr float entryWidth = 952;
/// The band above each entry that holds its separator or its day's ribbon.
constexpr float headerHeight = 56;
constexpr float cardHeight = 112;
constexpr float chipRowHeight = 72;
constexpr float iconSize = 80;
/// Where a card's text begins, past its day stage's icon.
constexpr float textLeft = iconSize + 36;
constexpr float chipHeight = 60;
/// The chips' row stands this far above the card's bottom edge.
constexpr float chipRowBottom = 14;
constexpr float chipIconSize = 44;
constexpr float chipSpacing = 12;
constexpr int chipsPerEntry = static_cast<int>(OutcomeReader::mostEffects);
constexpr Vec2 luckBadgeSize{230, 64};
/// Centres the badge, a little taller than a chip, on the chips' row.
constexpr float chipBadgeDrop = (luckBadgeSize.y - chipHeight) / 2;
constexpr Vec2 dayRibbonSize{220, 52};
/// At its own height the overlay covers the list and its rim.
constexpr float overlayMargin = 24;
/// How far the day screen's well reaches round the log's box: the overlay's ground covers it too.
constexpr float tabRim = 24;
/// Three steps from the well's lower left up to its right, below the first entries, which stack down from its top.
constexpr int trailSteps = 3;
constexpr float trailSide = 170;
constexpr Vec2 trailStart{-250, -230};
constexpr Vec2 trailStep{250, 110};
constexpr float trailAngle = -30;
constexpr float trailAlpha = 0.1f;

const Sprite* Art(const char* name) {
    return &Sprite::Get(name);
}

/// The separator line, and the ribbon that names a new day over it.
void BuildHeader(Builder entry, DayStageLogUI& view) {
    const Builder header = entry.Box("header").TopBand(headerHeight);
    const Builder line = header.Box("separator").Stretch({40, 24, 40, 24});
    line.Add<Image>().color = kit::Palette::panelShade;
    line.Get<Image>().raycastTarget = false;
    view.separator = line.Object();
    const Builder withDay = header.Box("separator_day").Stretch();
    const Builder rule = withDay.Box("rule").Stretch({40, 24, 40, 24});
    rule.Add<Image>().color = kit::Palette::panelShade;
    rule.Get<Image>().raycastTarget = false;
    const Builder ribbon = withDay.Box("ribbon").Place(Anchor::Center).Size(dayRibbonSize);
    kit::Backing(ribbon, "ui/ribbon");
    view.separatorDayText = &kit::Title(ribbon.Box("day").Stretch({16, 4, 16, 8}), "");
    view.separatorDayText->style.fontSize = view.separatorDayText->style.maxSize = kit::TextSize::small;
    view.separatorWithDay = withDay.Object();
}

/// The cream card below the header: the day stage's icon and the text, with room on the right for a luck badge.
Builder BuildCard(Builder entry, DayStageLogUI& view, float height, bool withLuck) {
    const Builder card =
        entry.Box("card").Pin(Anchor::Top, {0, -headerHeight}).Pivot(Anchor::Top).Size({entryWidth, height});
    kit::Panel(card, kit::PanelStyle::Cream).Get<Image>().raycastTarget = false;
    view.dayStageImage = &kit::Picture(
        card.Box("day_stage").Pin(Anchor::TopLeft, {24, -16}).Pivot(Anchor::TopLeft).Size({iconSize, iconSize}),
        "icons/sun");
    const float right = withLuck ? luckBadgeSize.x + 40 : 28;
    Text& text = kit::Paragraph(card.Box("text")
                                    .Pin(Anchor::TopLeft, {textLeft, -12})
                                    .Pivot(Anchor::TopLeft)
                                    .Size({entryWidth - textLeft - right, cardHeight - 24}),
                                "", kit::Surface::Cream);
    text.style.horizontal = HorizontalAlignment::Left;
    text.style.fontSize = kit::TextSize::small + 2;
    text.style.autoSize = true;
    text.style.minSize = kit::TextSize::small - 4;
    text.style.maxSize = kit::TextSize::small + 2;
    view.descriptionText = &text;
    view.dayStageMorningSprite = Art("icons/sunrise");
    view.dayStageAfternoonSprite = Art("icons/sun");
    view.dayStageEveningSprite = Art("icons/sunset");
    view.dayStageNightSprite = Art("icons/moon");
    return card;
}

/// Beside the text on a card of its own; on a card with chips, at the end of their row, so that the text, the
/// longest of the log's, keeps the card's whole width.
void BuildLuckBadge(Builder card, LuckDisplay& luck, bool besideChips) {
    const Builder badge =
        besideChips ? card.Box("luck")
                          .Pin(Anchor::BottomRight, {-20, chipRowBottom - chipBadgeDrop})
                          .Pivot(Anchor::BottomRight)
                          .Size(luckBadgeSize)
                    : card.Box("luck").Pin(Anchor::TopRight, {-20, -24}).Pivot(Anchor::TopRight).Size(luckBadgeSize);
    luck.frameImage = &kit::Backing(badge, "ui/luck_good_one");
    luck.fortuneText = &kit::Title(badge.Box("name").Stretch({14, 4, 14, 10}), "");
    luck.fortuneText->style.fontSize = luck.fortuneText->style.maxSize = kit::TextSize::small;
    // The longest names ("Mucha suerte", "¡Premio gordo!") shrink a little rather than run out of the badge.
    luck.fortuneText->style.minSize = kit::TextSize::small * 0.75f;
    luck.luckBadOneSprite = Art("ui/luck_bad");
    luck.luckGoodOneSprite = Art("ui/luck_good_one");
    luck.luckGoodTwoSprite = Art("ui/luck_good_two");
    luck.luckGoodThreeSprite = Art("ui/luck_good_three");
}

/// A dark pill with the effect's icon on its left end and its text; as wide as the text.
OutcomeModifierSlotUI& BuildChip(Builder row, int index) {
    const Builder chip = row.Box("chip_" + std::to_string(index)).Size({160, chipHeight}).Inactive();
    kit::Backing(chip, "ui/pill");
    auto& slot = chip.Add<OutcomeModifierSlotUI>();
    slot.leftMarginWithIcon = chipIconSize + 22;
    slot.leftMarginWithoutIcon = 22;
    slot.iconImage = &kit::Picture(
        chip.Box("icon").Pin(Anchor::Left, {12, 0}).Pivot(Anchor::Left).Size({chipIconSize, chipIconSize}),
        "icons/coin");
    Text& text = kit::Title(chip.Box("text").Stretch(), "");
    text.style.fontSize = text.style.maxSize = kit::TextSize::small;
    text.style.autoSize = false;
    text.style.horizontal = HorizontalAlignment::Left;
    text.style.margins.right = 22;
    slot.descriptionText = &text;
    return slot;
}

void BuildChips(Builder card, DayStageLogOutcomeModifierUI& view, bool withLuck) {
    const float luckRoom = withLuck ? luckBadgeSize.x + chipSpacing : 0;
    const Builder row = card.Box("chips")
                            .Pin(Anchor::BottomLeft, {textLeft, chipRowBottom})
                            .Pivot(Anchor::BottomLeft)
                            .Size({entryWidth - textLeft - 20 - luckRoom, chipHeight});
    auto& layout = row.Add<RowLayout>();
    layout.spacing = chipSpacing;
    layout.childAlignment = Anchor::Left;
    for (int i = 0; i < chipsPerEntry; ++i) view.outcomeModifierSlots.emplace_back(&BuildChip(row, i));
}

/// Every entry's root: as wide as the list, its bottom edge on the content's top, so that an anchored y of minus
/// the heights above it stacks it under them.
template <class View>
View& BuildEntry(Builder root, float cardHeightUsed) {
    root.Pin(Anchor::Top).Pivot(Anchor::Bottom).Size({entryWidth, headerHeight + cardHeightUsed});
    return root.Add<View>();
}

struct DayLogTemplates {
    Template plain{"day log entry", [](Builder root) {
                       auto& view = BuildEntry<DayStageLogUI>(root, cardHeight);
                       BuildHeader(root, view);
                       BuildCard(root, view, cardHeight, false);
                   }};
    Template luck{"day log luck entry", [](Builder root) {
                      auto& view = BuildEntry<DayStageLogLuckUI>(root, cardHeight);
                      BuildHeader(root, view);
                      BuildLuckBadge(BuildCard(root, view, cardHeight, true), view.luck, false);
                  }};
    Template outcome{"day log outcome entry", [](Builder root) {
                         auto& view = BuildEntry<DayStageLogOutcomeModifierUI>(root, cardHeight + chipRowHeight);
                         BuildHeader(root, view);
                         BuildChips(BuildCard(root, view, cardHeight + chipRowHeight, false), view, false);
                     }};
    Template outcomeLuck{"day log luck outcome entry", [](Builder root) {
                             auto& view =
                                 BuildEntry<DayStageLogOutcomeModifierLuckUI>(root, cardHeight + chipRowHeight);
                             BuildHeader(root, view);
                             const Builder card = BuildCard(root, view, cardHeight + chipRowHeight, false);
                             BuildLuckBadge(card, view.luck, true);
                             BuildChips(card, view, true);
                         }};
};

}  // namespace

DayLogManager& BuildDayLog(Builder box) {
    const DayLogTemplates& templates = Immortal<DayLogTemplates>();
    auto& log = box.Add<DayLogManager>();
    log.dayStageLogPrefab = &templates.plain;
    log.dayStageLogLuckPrefab = &templates.luck;
    log.dayStageLogOutcomeModifierPrefab = &templates.outcome;
    log.dayStageLogOutcomeModifierLuckPrefab = &templates.outcomeLuck;

    const float rim = overlayMargin / 2;
    const Builder list = box.Box("log").TopBand(DayLogManager::shownHeight + 2 * wellRim, {rim, rim, rim, 0});
    kit::Backing(list, "ui/well");
    // A trail walked across the well's floor, faint, under the entries: the log of a day just begun reads as a page
    // still to be filled rather than an empty hole.
    for (int i = 0; i < trailSteps; ++i) {
        const Vec2 at = trailStart + trailStep * static_cast<float>(i);
        const Builder step = list.Box("trail_" + std::to_string(i)).Place(Anchor::Center, at).Angle(trailAngle);
        kit::Picture(step.Size(Vec2(trailSide)), "icons/footprints").color = Color::White().WithAlpha(trailAlpha);
    }
    // The manager shows and hides the log by the viewport's own height, so it hangs from the well's top rather
    // than stretching: stretched, a shown log would reach past the well and its mask would let old entries out.
    const Builder viewport = list.Box("viewport").TopBand(DayLogManager::shownHeight, {wellRim, wellRim, wellRim, 0});
    viewport.Add<RectMask>();
    viewport.Add<Image>().color = Color::Clear();
    auto& view = viewport.Add<ScrollView>();
    view.horizontal = false;
    view.content = &viewport.Box("content").Stretch().Pivot(Anchor::Top).Layout();
    log.scrollRect = &view;

    // The ground that the backpack and the chests open on: it lies over the log, so that no entry shows round the
    // bag's edges, and the log is back when it goes. It is the panel's own colour reaching over the well's rim, so
    // the bag stands on the panel rather than in an empty well.
    const Builder overlay = box.Box("log_overlay").TopBand(DayLogManager::shownHeight + overlayMargin);
    Image& ground = overlay.Box("ground").Stretch({-tabRim, -tabRim, -tabRim, 0}).Add<Image>();
    ground.color = kit::Palette::panel;
    ground.raycastTarget = false;
    overlay.Object().SetActive(false);
    log.logOverlayRT = &overlay.Layout();
    return log;
}

}  // namespace rm
