/*
 * Builds the equipment page: one vertically scrolling content with the hero area on top and the
 * inventory panel under it. SlotTuning reads and checks the slots' places and level costs from a
 * data file, and BuildSlot makes a worn slot from each entry. BuildEquipmentTab makes the viewport
 * and the content, BuildHero fills the first 930 units, and BuildInventory starts its panel at
 * that height. The builders fill in the fields of the screen, slot, list and animator components
 * with raw pointers, so the tuning and the item templates are kept in Immortal storage.
 */
#include "content/main_menu/equipment_tab.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/shared_assets.h"
#include "content/tutorials/tutorial_targets.h"
#include "engine/assets/json_node.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/channels/variables.h"
#include "foundation/constants.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "foundation/scroll/custom_scroll_view.h"
#include "items/item_enums.h"
#include "stats/stat_types.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/equipment/equipment_tab_screen.h"
#include "ui/equipment/equipped_slot.h"
#include "ui/equipment/equipped_slots_visibility_controller.h"
#include "ui/equipment/inventory_content_list.h"
#include "ui/equipment/stat_change_animator.h"

namespace rm {
namespace {

constexpr const char* equipmentFile = "data/equipment.json";
constexpr const char* itemsTable = "Items";

// The page lies between the header, with the combat power under it, and the tab bar.
constexpr float pageTop = 215;
constexpr float pageBottom = 201;
constexpr float heroAreaHeight = 930;
constexpr Vec2 frameSize{520, 700};
constexpr float frameFromTop = 40;
constexpr Vec2 heroSize{400, 520};
constexpr Vec2 slotSize{190, 190};
constexpr int slotsPerSide = 3;
constexpr float slotFromSide = 45;
constexpr float firstSlotFromTop = 55;
constexpr float slotPitch = 245;
constexpr Vec2 levelPillSize{170, 52};
constexpr Vec2 redDotSize{48, 48};
constexpr Vec2 statsSize{990, 110};
constexpr float statsFromTop = 775;
constexpr Vec2 statIconSize{70, 70};
constexpr float inventorySideInset = 24;
constexpr float inventoryWidth = 1080 - 2 * inventorySideInset;
constexpr int itemSlotHeight = 170;
constexpr float gridSpacing = 20;
// A row has one gap fewer than it has cells, hence the last subtraction: five cells give 5 * 190 -
// 20 = 930.
constexpr float gridWidth = InventoryContentList::slotsPerRow * (itemSlotHeight + gridSpacing) - gridSpacing;
constexpr float separatorHeight = 90;
constexpr Vec2 emptyTextSize{860, 200};

std::string SystemText(const char* key) {
    return Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, key);
}

/// What the designer tunes of the slots: the blueprint cost of each level, and which slot stands where.
struct SlotTuning {
    struct Slot {
        std::string itemClass;
        std::string blueprint;
        bool left = true;
    };

    // The cost variables live on the heap because each EquippedSlot keeps their plain addresses,
    // and those must stay the same when the tuning is moved out of Read into its lasting place.
    std::unique_ptr<AnimationCurveVariable> levelCost;
    std::unique_ptr<CustomVariables::IntVariable> materialMultiplier;
    // In the file's order, which is also the order from top to bottom on each side of the hero.
    std::vector<Slot> slots;

    static const SlotTuning& Shipped() {
        // The static reference is set on the first call, so the file is read once and later calls
        // return the same tuning.
        static const SlotTuning& tuning =
            Immortal<std::optional<SlotTuning>>().emplace(Read(JsonNode::Load(equipmentFile)));
        return tuning;
    }

    // Turns the file into a tuning. Each check reports on the node that is at fault, and the lines
    // after a check count on it having held: a point is indexed only once it is known to be a list
    // of two.
    static SlotTuning Read(const JsonNode& file) {
        SlotTuning tuning;
        std::vector<Vec2> points;
        for (const JsonNode& point : file["levelCost"].Items()) {
            if (!point.IsList() || point.Size() != 2) point.Fail("must be [level, blueprints]");
            if (point[1].Float() < 0) point[1].Fail("a level cannot cost less than nothing");
            // The level becomes x and the cost y, so an entry of [3, 20] puts the curve through 20
            // blueprints at level 3. A cost of zero is accepted.
            points.emplace_back(point[0].Float(), point[1].Float());
        }
        if (points.empty()) file["levelCost"].Fail("needs at least one level's cost");
        tuning.levelCost = std::make_unique<AnimationCurveVariable>("slot level cost", Curve::Through(points));
        const int multiplier = file["materialMultiplier"].Int();
        if (multiplier < 1) file["materialMultiplier"].Fail("must be at least 1");
        tuning.materialMultiplier = std::make_unique<CustomVariables::IntVariable>("slot cost multiplier");
        // The variable was made one line above and nothing can be listening yet, so there is no
        // change to announce.
        tuning.materialMultiplier->SetValueNoEventPropagation(multiplier);
        for (const JsonNode& entry : file["slots"].Items()) {
            // This reference is good only until the next emplace_back, which may move the vector's
            // elements, so it must not be kept beyond one pass.
            Slot& slot = tuning.slots.emplace_back();
            slot.itemClass = entry["class"].String();
            if (!Constants::EQUIP_SLOT_CATEGORY_IDS().Contains(slot.itemClass)) {
                entry["class"].Fail("not an equipment class");
            }
            slot.blueprint = entry["blueprint"].String();
            const std::string side = entry["side"].String();
            // The side is checked before it becomes a bool, since the comparison below would take
            // any misspelt word for "right".
            if (side != "left" && side != "right") entry["side"].Fail("must be \"left\" or \"right\"");
            slot.left = side == "left";
        }
        if (tuning.slots.size() != Constants::EQUIP_SLOT_CATEGORY_IDS().size()) {
            file["slots"].Fail("needs one slot for each equipment class");
        }
        // Counting one side is enough: the total was checked just above, so with six classes three
        // on the left leave three for the right.
        if (std::ranges::count_if(tuning.slots, &Slot::left) != slotsPerSide) {
            file["slots"].Fail("needs three slots on each side of the hero");
        }
        // This has to stay after the last read of the file, or keys that are read later would be
        // turned down as unknown.
        file.RejectUnread();
        return tuning;
    }
};

/// A red dot in the widget's upper right corner, shown while the node its component is bound to alerts.
GOModuleAlertBubble& RedDot(ModularSceneObject& widget, Builder box, const std::string& id) {
    const Builder holder = box.Box(id).Pin(Anchor::TopRight, {12, 12}).Size(redDotSize);
    auto& module = holder.Add<GOModuleAlertBubble>(id);
    auto& bubble = holder.Add<AlertBubbleComponent>();
    module.alertBubbleComponent = &bubble;
    // The dot is a child of its own so that hiding it leaves the holder active, with the module
    // and the bubble component whose events show it again.
    const Builder dot = holder.Box("dot").Stretch();
    kit::Picture(dot, "ui/red_dot");
    dot.Object().SetActive(false);
    const Ref<SceneObject> shown = dot.Object();
    bubble.OnShowAlert.Wire(holder.Object(), [shown] { shown->SetActive(true); });
    bubble.OnHideAlert.Wire(holder.Object(), [shown] { shown->SetActive(false); });
    // The widget gets the module in its list, next to those ItemSlotWidget gave it; callers that
    // need to change the module use the returned reference.
    widget.modules.emplace_back(&module);
    return module;
}

/// The slot's level in a dark pill under the worn item.
void LevelPill(ModularSceneObject& widget, Builder box) {
    // Pinned by its bottom edge and moved down by 52 * 0.55 = 28.6, the pill lies a little more
    // than half below the slot.
    const Builder pill = box.Box(EquippedSlot::ID_LEVEL).Pin(Anchor::Bottom, {0, -levelPillSize.y * 0.55f});
    pill.Size(levelPillSize);
    kit::Backing(pill, "ui/pill");
    auto& module = pill.Add<GOModuleText>(EquippedSlot::ID_LEVEL);
    Text& text = kit::Title(pill.Box("text").Stretch({10, 4, 10, 4}), "");
    text.style.fontSize = text.style.maxSize = kit::TextSize::small;
    module.text = &text;
    widget.modules.emplace_back(&module);
}

struct EquipmentTemplates {
    // Each on a canvas of its own, which the list switches off while the widget lies outside the view.
    Template piece{"inventory piece", [](Builder root) {
                       root.Size(Vec2(itemSlotHeight));
                       root.Add<Canvas>();
                       ModularSceneObject& widget = kit::ItemSlotWidget(root);
                       // A new piece starts with its better-equipment module disabled, so the dot
                       // waits for the module to be enabled. The blueprints template has no such
                       // module.
                       RedDot(widget, root, InventoryContentList::ID_BETTER_EQUIP).Disable();
                   }};
    Template blueprints{"inventory blueprints", [](Builder root) {
                            root.Size(Vec2(itemSlotHeight));
                            root.Add<Canvas>();
                            kit::ItemSlotWidget(root);
                        }};
};

const EquipmentTemplates& Templates() {
    return Immortal<EquipmentTemplates>();
}

// Builds one worn slot. `row` counts within the slot's own side, and `tuning` must outlive the
// slot, which stores addresses from it.
void BuildSlot(Builder slots, const SlotTuning& tuning, const SlotTuning::Slot& entry, int row) {
    const Vec2 corner = entry.left ? Anchor::TopLeft : Anchor::TopRight;
    // The offset is mirrored with the corner: 45 to the right of the left edge, or 45 to the left
    // of the right one.
    const float x = entry.left ? slotFromSide : -slotFromSide;
    const Builder box = slots.Box("slot_" + entry.itemClass)
                            .Pin(corner, {x, -(firstSlotFromTop + slotPitch * static_cast<float>(row))});
    box.Size(slotSize);
    auto& slot = box.Add<EquippedSlot>();
    slot._equippedSlotClass = entry.itemClass;
    slot._blueprintID = entry.blueprint;
    // The title is stored as a table and a key, not as finished text. The class name also picks
    // the outline sprite below, so a new class needs both a "class_" entry in this table and an
    // "equipment/slot_" picture.
    slot._titleLocalized = {.table = itemsTable, .key = "class_" + entry.itemClass};
    slot._popUpChannelSO = &Assets().popUps;
    slot._slotInfoEquippedPopUpScreen = &Assets().slotInfoEquipped;
    slot._slotInfoEquippedPopUpScreen_SGrade = &Assets().slotInfoEquippedSGrade;
    slot._levelCostCurveVariable = tuning.levelCost.get();
    slot._materialMultiplierVariable = tuning.materialMultiplier.get();
    slot._sfxEquip = &AudioCueSO::Named("equip");
    slot._sfxUnequip = &AudioCueSO::Named("unequip");

    // The empty look: the slot's outline of what belongs in it, on a bare frame.
    const Builder empty = box.Box("empty").Stretch();
    kit::Picture(empty, "ui/item_frame_t0");
    kit::Picture(empty.Box("outline").Stretch(Insets::All(slotSize.x * 0.16f)), "equipment/slot_" + entry.itemClass);
    slot._slotEmpty = empty.Object();

    // Both item widgets have a size of their own rather than their slot's, since they leave it while they move.
    const Builder leaving = box.Box("leaving").Place(Anchor::Center).Size(slotSize);
    slot._itemSlotUnequipped = &kit::ItemSlotWidget(leaving);
    slot._itemSlotUnequippedCG = &leaving.Add<CanvasGroup>();
    // The leaving widget starts switched off, so at first only the worn widget and the empty look
    // are active.
    leaving.Object().SetActive(false);

    const Builder worn = box.Box("worn").Place(Anchor::Center).Size(slotSize);
    ModularSceneObject& widget = kit::ItemSlotWidget(worn);
    LevelPill(widget, worn);
    RedDot(widget, worn, EquippedSlot::ID_ALERT_BUBBLE);
    slot._itemSlotEquipped = &widget;
}

void BuildStats(Builder hero) {
    const Builder row = hero.Box("stat_row").Pin(Anchor::Top, {0, -statsFromTop}).Size(statsSize);
    kit::Backing(row, "ui/pill");
    auto& animator = row.Add<StatChangeAnimator>();
    animator.playerStatContainer = &Assets().heroStats;
    animator.attackStatType = StatTypes::Get("attack");
    animator.healthStatType = StatTypes::Get("health");
    animator.defenseStatType = StatTypes::Get("defense");
    // Each cell is 990 / 3 = 330 wide, and the three start at 0, 330 and 660.
    const float third = statsSize.x / 3;
    // The return type is spelled out because a deduced one would drop the reference, and the
    // animator needs the address of the text in the scene.
    const auto stat = [&](const char* name, const char* icon, int column) -> Text& {
        const Builder cell = row.Box(name).Pin(Anchor::Left, {third * static_cast<float>(column), 0});
        cell.Size({third, statsSize.y});
        kit::Picture(cell.Box("icon").Pin(Anchor::Left, {30, 0}).Size(statIconSize), icon);
        // The value starts after the icon, at 30 + 70 + 14 = 114, which leaves it 330 - 114 - 20 =
        // 196 of the cell.
        Text& value = kit::Title(cell.Box("value").Stretch({30 + statIconSize.x + 14, 10, 20, 10}), "0");
        value.style.fontSize = value.style.maxSize = kit::TextSize::label;
        value.style.horizontal = HorizontalAlignment::Left;
        return value;
    };
    animator.attackText = &stat("attack", "icons/attack", 0);
    animator.healthText = &stat("health", "icons/heart", 1);
    animator.defenseText = &stat("defense", "icons/defense", 2);
}

/// The hero in his frame, his six slots about him and his stats below, at the top of the scrolling content.
Builder BuildHero(Builder content, EquipmentTabScreen& screen) {
    const Builder hero = content.Box("hero_area").Span(Anchor::TopLeft, Anchor::TopRight).Pivot(Anchor::Top);
    // The anchors already span the content's width, so the size adds nothing across and sets only
    // the height.
    hero.Size({0, heroAreaHeight});
    const Builder frame = hero.Box("character_frame").Pin(Anchor::Top, {0, -frameFromTop}).Size(frameSize);
    kit::Backing(frame, "ui/well");
    kit::Picture(frame.Box("shadow").Pin(Anchor::Bottom, {0, 60}).Size({300, 70}), "ui/circle").color =
        kit::Palette::ink.WithAlpha(0.35f);
    kit::Picture(frame.Box("hero_picture").Pin(Anchor::Bottom, {0, 80}).Size(heroSize), "actors/hero");
    screen.characterFrame = frame.Object();

    const Builder slots = hero.Box("slots").Stretch();
    // The controller and its group sit on the box that holds only the slots, so the hero's frame
    // and the stats are outside the group.
    auto& fader = slots.Add<EquippedSlotsVisibilityController>();
    fader.cg = &slots.Add<CanvasGroup>();
    const SlotTuning& tuning = SlotTuning::Shipped();
    int left = 0;
    int right = 0;
    // Each side has its own counter, so entries of the two sides may be mixed in the file: left,
    // right, left gives the rows 0, 0 and 1.
    for (const SlotTuning::Slot& entry : tuning.slots) BuildSlot(slots, tuning, entry, entry.left ? left++ : right++);
    BuildStats(hero);
    return hero;
}

/// A grid of item widgets, five to a row, whose height the list sets.
RectLayout& Grid(Builder column, const char* name) {
    const Builder grid = column.Box(name).Size({0, 0});
    auto& layout = grid.Add<GridLayout>();
    layout.cellSize = Vec2(itemSlotHeight);
    layout.spacing = Vec2(gridSpacing);
    layout.constraint = GridLayout::Constraint::FixedColumns;
    layout.constraintCount = InventoryContentList::slotsPerRow;
    // Both grids start at the same left edge, the pieces' full rows centred in the panel.
    const float side = (inventoryWidth - gridWidth) / 2;
    // Half the padding goes above the cells and half below, so together they make up
    // containerPadding. The cast comes before the division so that an odd padding keeps its half.
    const float edge = static_cast<float>(InventoryContentList::containerPadding) / 2;
    layout.padding = {side, edge, side, edge};
    return grid.Layout();
}

InventoryContentList& BuildInventory(Builder content, EquipmentTabScreen& screen) {
    // The panel's top inset is the hero area's full height, so the two share the content without
    // overlapping.
    const Builder inventory =
        content.Box("inventory").Stretch({inventorySideInset, heroAreaHeight, inventorySideInset, 0});
    kit::Panel(inventory);
    screen.inventoryRect = &inventory.Layout();
    Text& title =
        kit::Title(inventory.Box("heading").TopBand(EquipmentTabScreen::INVENTORY_HEADER_HEIGHT, {0, 14, 0, 0}),
                   SystemText("sys_equipment_inventory"));
    title.style.fontSize = title.style.maxSize = kit::TextSize::label;

    auto& list = inventory.Add<InventoryContentList>();
    // The id marks the panel as something a tutorial can point at; TutorialTargets holds the name
    // both sides use.
    inventory.Add<SceneObjectTarget>().SetId(TutorialTargets::inventory);
    list.itemSlotNonStackableFull = &Templates().piece;
    list.itemSlotStackable = &Templates().blueprints;
    list.itemSlotHeight = itemSlotHeight;
    list.popUpChannelSO = &Assets().popUps;
    list.slotInfoUnequippedPopUpScreen = &Assets().slotInfoUnequipped;
    list.slotInfoUnequippedPopUpScreen_SGrade = &Assets().slotInfoUnequippedSGrade;

    // The column begins below the heading by the same constant that gives the heading its height,
    // so the two change together.
    const Builder column = inventory.Box("grids").Stretch({0, EquipmentTabScreen::INVENTORY_HEADER_HEIGHT, 0, 0});
    auto& layout = column.Add<ColumnLayout>();
    // The grids and the separator are made with a width of zero and get theirs from the column.
    layout.controlChildWidth = true;
    // The column stacks its children in the order they are made: pieces, then the separator, then
    // blueprints. Moving one of these blocks moves it on the page.
    list.equipmentContainer = &Grid(column, "pieces");
    const Builder separator = column.Box("separator").Size({0, separatorHeight});
    // The line lies 90 * 0.2 = 18 below the separator's middle, and the caption keeps clear of the
    // lowest 90 * 0.3 = 27.
    kit::Backing(separator.Box("line").Place(Anchor::Center, {0, -separatorHeight * 0.2f}).Size({880, 10}),
                 "ui/bar_back");
    Text& heading = kit::Title(separator.Box("caption").Stretch({0, 0, 0, separatorHeight * 0.3f}),
                               SystemText("sys_equipment_blueprints"));
    heading.style.fontSize = heading.style.maxSize = kit::TextSize::body;
    list.separatorContainer = &separator.Layout();
    list.resourceContainer = &Grid(column, "blueprints");

    // The words for an empty inventory belong to the panel and not to the column, so the column's
    // layout does not place them; they hang 40 below the heading's height.
    const Builder none =
        inventory.Box("no_items").Pin(Anchor::Top, {0, -EquipmentTabScreen::INVENTORY_HEADER_HEIGHT - 40});
    none.Size(emptyTextSize);
    kit::Paragraph(none, SystemText("sys_equipment_empty"));
    list.noItemsTextGO = none.Object();
    return list;
}

}  // namespace

// Builds the whole tab on `page`. `pages` is the scroll view around the tabs, and its address is
// kept, so it must outlive this one.
EquipmentTabScreen& BuildEquipmentTab(Builder page, ScrollView& pages) {
    auto& screen = page.Add<EquipmentTabScreen>();
    const Builder viewport = page.Box("scroll").Stretch({0, pageTop, 0, pageBottom});
    viewport.Add<RectMask>();
    // Clear, yet it takes the drags that start between the slots: up and down they scroll the page, sideways they
    // swipe to the next.
    viewport.Add<Image>().color = Color::Clear();
    auto& view = viewport.Add<CustomScrollView>();
    // This view moves only up and down; the parent set on the next line is where sideways drags
    // go.
    view.horizontal = false;
    view.parentScrollView = &pages;
    screen.scrollView = &view;
    const Builder content = viewport.Box("content").Stretch();
    view.content = &content.Layout();
    BuildHero(content, screen);
    // The list gets the viewport's rectangle, not the content's, to tell which widgets lie outside
    // the view: the content scrolls along with them, while the viewport stays put.
    BuildInventory(content, screen).cullingViewport = &viewport.Layout();
    return screen;
}

}  // namespace rm
