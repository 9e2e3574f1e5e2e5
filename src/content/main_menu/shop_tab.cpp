/*
 * Builds the shop page with its chest cards, and the pop-ups those cards open. BuildShopTab lays
 * two ordinary chest cards and the S-grade card in a scrolling list, then adds the ShopTabScreen
 * that holds them. Each card builder registers modules on a ModularSceneObject and hands it to the
 * chest component, so the module id strings tie the layout here to the chest code. Pop-ups are
 * Templates in one shared ShopTemplates, and buttons and chests keep pointers into it. The drop
 * table pop-up reads its rows from the chest's item definition.
 */
#include "content/main_menu/shop_tab.h"

#include <fmt/format.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/screen_pop_up.h"
#include "content/reveals/open_container_screen.h"
#include "content/shared_assets.h"
#include "content/tutorials/tutorial_targets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/modules/go_module.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "foundation/widgets/custom_button.h"
#include "items/item.h"
#include "items/item_database_file.h"
#include "items/item_definition.h"
#include "items/item_enums.h"
#include "meta/shop/drop_table_reward.h"
#include "meta/shop/drop_table_reward_drop_chance_slot.h"
#include "meta/shop/drop_table_reward_drop_guaranteed_slot.h"
#include "meta/shop/not_enough_soft_currency_pop_up_screen.h"
#include "meta/shop/shop_chest.h"
#include "meta/shop/shop_chest_s_grade.h"
#include "meta/shop/shop_tab_screen.h"
#include "services/ads/rewarded_video_ad_component.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/popups/drop_rate_pop_up_screen.h"
#include "ui/popups/please_wait_pop_up_screen.h"

namespace rm {
namespace {

// The list runs from under the header to the tab bar.
constexpr float listTop = 190;
constexpr float listBottom = 205;
// The bare space between cards. BuildShopTab adds the ribbon's overhang to it: 36 + 0.35 * 120 =
// 78.
constexpr float listSpacing = 36;
constexpr float cardWidth = 1000;
constexpr float chestCardHeight = 560;
constexpr float sGradeCardHeight = 960;
constexpr float ribbonHeight = 120;
constexpr Vec2 ribbonSize{640, ribbonHeight};
/// How much of a ribbon stands above its card.
constexpr float ribbonOverhang = 0.35f;
constexpr Vec2 chestPictureSize{330, 330};
// The chest's centre, left of the card's middle: 330 wide, the picture covers -455 to -125 on a
// card that runs from -500 to 500.
constexpr float chestColumnX = -290;
constexpr Vec2 sGradeChestSize{400, 400};
constexpr Vec2 infoButtonSize{100, 100};
constexpr Vec2 buttonSize{250, 130};
constexpr Vec2 soloButtonSize{420, 130};
constexpr float buttonsFromBottom = 40;
constexpr float buttonGap = 20;
/// The ordinary card's right-hand column, beside the chest, from the card's centre.
constexpr float sideColumnX = 215;
// The buttons' centre, below the card's middle. At 130 high they span -235 to -105, which leaves
// 45 above the card's lower edge at -280.
constexpr float buttonsY = -170;
constexpr Vec2 lineSize{520, 110};
constexpr Vec2 redDotSize{48, 48};
constexpr Vec2 floatingPictureSize{130, 130};
constexpr Vec2 dropTablePanel{900, 1240};
constexpr float dropRowHeight = 130;
constexpr float gearMarkInset = 20;
// The number of chance rows built in the pop-up. FillDropTable hides those it has no entry for,
// and a weighted entry past this count gets no row.
constexpr int chanceRows = 4;
constexpr float percent = 100;

/// The milestone and free-opening lines of the ordinary chests: where each reads, beside the chest.
constexpr float milestoneLineY = 90;
constexpr float freeInLineY = -20;

// Looks the chest up by item id. An id that is missing and an id that belongs to another kind of
// item both end in the same exception, so callers can use the reference without a check.
const ItemDefinitionChest& ChestDefinition(const std::string& chestId) {
    const Item* item = Item::Get(chestId);
    const auto* chest = item ? dynamic_cast<const ItemDefinitionChest*>(item->Definition().Get()) : nullptr;
    if (!chest) throw std::invalid_argument("There is no chest '" + chestId + "'");
    return *chest;
}

/// A text the chest code fills, on a line of its own, in white on the card's dark panel.
GOModuleText& TextModule(ModularSceneObject& card, Builder box, const std::string& id, float size) {
    auto& module = box.Add<GOModuleText>(id);
    Text& text = kit::Title(box, "");
    // The limit follows the size, so the size passed in is also the ceiling for any automatic
    // fitting.
    text.style.fontSize = text.style.maxSize = size;
    module.text = &text;
    // The card lists its modules, and the id is what tells them apart, so ids must differ within
    // one card.
    card.modules.emplace_back(&module);
    return module;
}

// The picture's counterpart of TextModule: `art` is what shows until something sets the module's
// image to another sprite.
GOModuleImage& PictureModule(ModularSceneObject& card, Builder box, const std::string& id, std::string_view art) {
    auto& module = box.Add<GOModuleImage>(id);
    module.image = &kit::Picture(box, art);
    card.modules.emplace_back(&module);
    return module;
}

/// A buy button that the chest code labels and arms, refusing with a sound and a word when gems fall short.
GOModuleCustomButton& BuyButton(ModularSceneObject& card, Builder box, const std::string& id, kit::Tone tone) {
    // The label starts empty. Only the refusal is wired in this function, and a caller that wants
    // its own accept handler adds it through the returned module, as the ten-chest button does.
    CustomButton& button = kit::ChoiceButton(box, tone, "");
    button.onClickAcceptAudioCue = &AudioCueSO::Named("ui_click");
    button.onClickDenyAudioCue = &AudioCueSO::Named("tab_locked");
    // The toast channel is looked up at the moment of the click, so nothing from this call has to
    // be captured.
    button.onClickDeny.Wire(box.Object(), [] { Assets().toasts.RequestPushStringByKey("sys_toast_nohardcurrency"); });
    auto& module = box.Add<GOModuleCustomButton>(id);
    module.customButton = &button;
    card.modules.emplace_back(&module);
    return module;
}

/// A red dot in the button's corner, lit while its node of the shop's tree alerts.
AlertBubbleComponent& RedDot(Builder button, AlertBubblePath leaf) {
    // The positive offset pushes the dot 12 beyond the button's top right corner, where the info
    // button's negative one pulls inwards.
    const Builder dot = button.Box("red_dot").Pin(Anchor::TopRight, {12, 12}).Size(redDotSize);
    kit::Picture(dot, "ui/red_dot");
    dot.Object().SetActive(false);
    auto& bubble = dot.Add<AlertBubbleComponent>();
    bubble.path = {AlertBubblePath::Shop, leaf};
    // The handlers outlive this function, so they capture a Ref to the dot and not the local
    // Builder.
    const Ref<SceneObject> shown = dot.Object();
    bubble.OnShowAlert.Wire(dot.Object(), [shown] { shown->SetActive(true); });
    bubble.OnHideAlert.Wire(dot.Object(), [shown] { shown->SetActive(false); });
    return bubble;
}

/// The card's heading on its ribbon, across the top edge.
void Ribbon(ModularSceneObject& card, Builder box, const char* art) {
    const Builder ribbon = box.Box("ribbon").Pin(Anchor::Top, {0, ribbonHeight * ribbonOverhang}).Size(ribbonSize);
    kit::Backing(ribbon, art);
    TextModule(card, ribbon.Box("title").Stretch({90, 14, 90, 34}), "title", kit::TextSize::label);
}

// -- What a chest may hold ----------------------------------------------------------------------------------------

std::string TierText(const std::string& tier) {
    // Tier ids are short, so \"t1\" is looked up under the key \"tier_t1\" in the item names
    // table.
    return Localization::Get(ItemDatabaseFile::namesTable, "tier_" + tier);
}

/// The tiers an item set draws from, as the player reads them: "Common or Uncommon".
std::string TiersOf(const RewardItemSet& set) {
    const auto* tiers = set.sets.Find("tier");
    if (!tiers) return {};
    std::string text;
    // The separator goes in only once there is text before it, so one tier reads as its bare name
    // and two read with a single slash between them. An empty list gives an empty string.
    for (const std::string& tier : *tiers) {
        if (!text.empty()) text += " / ";
        text += TierText(tier);
    }
    return text;
}

// A fixed amount reads as a count and a spread as a range: 1 and 1 give \"x1\", 2 and 5 give
// \"2-5\".
std::string RangeText(int min, int max) {
    return min == max ? fmt::format("x{}", min) : fmt::format("{}-{}", min, max);
}

// Picks the frame of the last tier listed in the set, so a set of t1 and t2 gets the t2 icon,
// iconTierRare. The emptiness check has to come before std::prev, which may not step back from the
// end of an empty container. A set with no tier, or with one not named here, falls through to the
// normal icon.
const Sprite* TierIcon(const DropTableReward& table, const RewardItemSet& set) {
    const auto* tiers = set.sets.Find("tier");
    const std::string tier = tiers && !tiers->empty() ? *std::prev(tiers->end()) : std::string();
    if (tier == "t1") return table.iconTierCommon;
    if (tier == "t2") return table.iconTierRare;
    if (tier == "t3") return table.iconTierExcelent;
    if (tier == "t4") return table.iconTierEpic;
    if (tier == "t5") return table.iconTierLegendary;
    return table.iconTierNormal;
}

/// A piece of gear drawn on a tier's frame, so that a row of gear does not show an empty slot.
void GearMark(Builder icon) {
    kit::Picture(icon.Box("gear").Stretch(Insets::All(gearMarkInset)), "icons/tab_equipment").raycastTarget = false;
}

// Builds one row for something every opening gives. `gear` adds the equipment mark over the icon;
// the coin row goes without. The texts are left empty for FillDropTable to write.
DropTableRewardDropGuaranteedSlot& GuaranteedRow(Builder box, bool gear) {
    kit::Panel(box, kit::PanelStyle::Cream);
    auto& row = box.Add<DropTableRewardDropGuaranteedSlot>();
    // The frame is the Image on the row's own box, so kit::Panel must have dressed the box before
    // this line.
    row.frameImage = &box.Get<Image>();
    const Builder icon = box.Box("icon").Pin(Anchor::Left, {20, 0}).Size({100, 100});
    row.iconImage = &kit::Picture(icon, "icons/coin");
    if (gear) GearMark(icon);
    row.titleText =
        &kit::Paragraph(box.Box("title").Pin(Anchor::Left, {140, 22}).Size({560, 50}), "", kit::Surface::Cream);
    row.titleText->style.horizontal = HorizontalAlignment::Left;
    row.descriptionText =
        &kit::Paragraph(box.Box("description").Pin(Anchor::Left, {140, -28}).Size({560, 50}), "", kit::Surface::Cream);
    row.descriptionText->style.horizontal = HorizontalAlignment::Left;
    return row;
}

// Builds one row for a weighted draw, with quantity on the left and chance on the right. The gear
// mark is a child of the icon, so it stays in place when FillDropTable changes the tier sprite
// beneath it.
DropTableRewardDropChanceSlot& ChanceRow(Builder box) {
    kit::Panel(box, kit::PanelStyle::Dark);
    auto& row = box.Add<DropTableRewardDropChanceSlot>();
    const Builder icon = box.Box("icon").Pin(Anchor::Left, {24, 0}).Size({96, 96});
    row.iconImage = &kit::Picture(icon, "ui/slot_tier1");
    GearMark(icon);
    row.quantityText = &kit::Title(box.Box("quantity").Pin(Anchor::Left, {140, 0}).Size({420, 80}), "");
    row.quantityText->style.fontSize = row.quantityText->style.maxSize = kit::TextSize::body;
    row.quantityText->style.horizontal = HorizontalAlignment::Left;
    row.chanceText = &kit::Title(box.Box("chance").Pin(Anchor::Right, {-30, 0}).Size({200, 80}), "");
    row.chanceText->style.fontSize = row.chanceText->style.maxSize = kit::TextSize::label;
    row.chanceText->style.horizontal = HorizontalAlignment::Right;
    return row;
}

/// Writes the chest's table into the rows: its coins and its gear on every opening, then the chance of each draw.
void FillDropTable(DropTableReward& table, const ServerResponseModel::ChestConfiguration& config) {
    const RewardContents& guaranteed = config.reward.guaranteed;
    if (const RewardRangeInt* coins = guaranteed.virtualCurrencies.Find("SC")) {
        table.firstGuaranteedSlot->SetTitleText(kit::SystemText("sys_shop_droptable_coins"))
            .SetDescription(RangeText(coins->min, coins->max))
            .SetIconSprite(table.iconSoftCurrency);
    }
    // The row is switched on or off from the configuration first, and front() is read only once
    // the list is known to hold something.
    table.secondGuaranteedSlot->Object().SetActive(!guaranteed.itemSets.empty());
    if (!guaranteed.itemSets.empty()) {
        // The row describes the first item set. With min and max both 1 and the tiers t1 and t2,
        // it reads \"x1\" followed by the two tier names.
        const RewardItemSet& gear = guaranteed.itemSets.front();
        table.secondGuaranteedSlot->SetTitleText(kit::SystemText("sys_shop_droptable_gear"))
            .SetDescription(RangeText(gear.min, gear.max) + " " + TiersOf(gear))
            .SetIconSprite(TierIcon(table, gear))
            .SetColorFrame(0xfff8e6ff);
    }
    // The sum runs over all weighted entries, including those that get no row, so each percentage
    // is a share of the whole draw and not of what is visible.
    const int total = std::accumulate(config.reward.weighted.begin(), config.reward.weighted.end(), 0,
                                      [](int sum, const RewardContents& entry) { return sum + entry.weight; });
    for (std::size_t i = 0; i < table.chanceSlots.size(); ++i) {
        DropTableRewardDropChanceSlot& row = *table.chanceSlots[i];
        // The index test must stand first, since the last test reads the entry at that index. A
        // total of zero hides the row as well, which keeps the division below from dividing by
        // zero.
        const bool shown =
            i < config.reward.weighted.size() && total > 0 && !config.reward.weighted[i].itemSets.empty();
        row.SetActive(shown);
        if (!shown) continue;
        const RewardContents& entry = config.reward.weighted[i];
        const RewardItemSet& set = entry.itemSets.front();
        // Weights need not add up to 100: weights 3 and 1 give a total of 4 and read \"75%\" and
        // \"25%\". Shares are rounded to whole numbers, so three equal weights each read \"33%\".
        row.SetQuantity(fmt::format("{} {}", RangeText(set.min, set.max), TiersOf(set)))
            .SetChance(fmt::format("{:.0f}%", static_cast<float>(entry.weight) * percent / static_cast<float>(total)))
            .SetIconSprite(TierIcon(table, set));
    }
}

/// The pop-up of what one chest holds: its guaranteed rows, then its chances, under the chest's name.
void BuildDropTablePopUp(Builder root, const std::string& chestId) {
    SharedAssets& assets = Assets();
    const ItemDefinitionChest& chest = ChestDefinition(chestId);
    auto [screen, parts] =
        kit::ScreenPopUp<DropRatePopUpScreen>(root, assets.popUps, "sys_droprate_title", dropTablePanel);
    parts.frame.onClosed.Wire(&screen, &DropRatePopUpScreen::OnTouchBackground);
    const Builder body = parts.body;
    // The named art is only there to make the picture; the chest's own icon replaces it in the
    // same statement.
    kit::Picture(body.Box("chest").Pin(Anchor::Top, {0, -10}).Size({200, 200}), "chests/wood_closed").sprite =
        chest.Icon();
    Text& name = kit::Title(body.Box("name").Pin(Anchor::Top, {0, -215}).Size({760, 70}),
                            Localization::Get(ItemDatabaseFile::namesTable, chest.NameLocalized()));
    name.style.fontSize = name.style.maxSize = kit::TextSize::label;

    // The top inset of 300 clears the chest picture, which ends at 210, and the name, which ends
    // at 285.
    const Builder rows = body.Box("rows").Stretch({40, 300, 40, 30});
    ColumnLayout& column = rows.Add<ColumnLayout>();
    column.spacing = 16;
    column.childAlignment = Anchor::Top;
    auto& table = rows.Add<DropTableReward>();
    table.popUpChannelSO = &assets.popUps;
    table.iconSoftCurrency = &Sprite::Get("icons/coins_small");
    table.iconHardCurrency = &Sprite::Get("icons/gems_small");
    table.iconTierNormal = &Sprite::Get("ui/slot_tier1");
    table.iconTierCommon = &Sprite::Get("ui/slot_tier1");
    table.iconTierRare = &Sprite::Get("ui/slot_tier2");
    table.iconTierExcelent = &Sprite::Get("ui/slot_tier3");
    table.iconTierExcelentPlus = &Sprite::Get("ui/slot_tier3");
    table.iconTierEpic = &Sprite::Get("ui/slot_tier4");
    table.iconTierLegendary = &Sprite::Get("ui/slot_tier5");
    table.iconMaterial = &Sprite::Get("equipment/blueprint_gun");
    // The column stacks its children in the order they are made, so the order of these calls is
    // the order on screen: coins, gear, heading, chances.
    table.firstGuaranteedSlot = &GuaranteedRow(rows.Box("guaranteed_coins").Size({800, dropRowHeight}), false);
    table.secondGuaranteedSlot = &GuaranteedRow(rows.Box("guaranteed_gear").Size({800, dropRowHeight}), true);
    kit::Title(rows.Box("chances_heading").Size({800, 70}), kit::SystemText("sys_shop_droptable_chances"))
        .style.maxSize = kit::TextSize::body;
    for (int i = 0; i < chanceRows; ++i) {
        table.chanceSlots.emplace_back(&ChanceRow(rows.Box("chance_" + std::to_string(i)).Size({800, dropRowHeight})));
    }
    // This comes after all the icons and slots are set, because FillDropTable reads the icons and
    // writes through the slot pointers without checking them.
    FillDropTable(table, chest.chestConfiguration);
    table.DisplayDropTable(chest.chestConfiguration);
}

// The screens the shop opens, each as a named recipe that builds on demand. The lambdas call
// Assets() when a screen is built, not when this struct is made. The place in dropTables is the
// chest index that InfoButton receives: 0 for chest_t1, 1 for chest_t2, 2 for chest_t3.
struct ShopTemplates {
    Template openContainer{"open_container", [](Builder root) { BuildOpenContainerScreen(root, Assets().actions); }};
    std::array<Template, 3> dropTables{
        Template{"drop table chest_t1", [](Builder root) { BuildDropTablePopUp(root, "chest_t1"); }},
        Template{"drop table chest_t2", [](Builder root) { BuildDropTablePopUp(root, "chest_t2"); }},
        Template{"drop table chest_t3", [](Builder root) { BuildDropTablePopUp(root, "chest_t3"); }}};
    Template pleaseWait{"please wait", BuildPleaseWait};

    /// A dimmed screen that takes every tap, and a spinner.
    static void BuildPleaseWait(Builder root) {
        root.Stretch();
        auto& screen = root.Add<PleaseWaitPopUpScreen>();
        screen.canvas = &root.Add<Canvas>();
        screen.canvas->overrideSorting = true;
        screen.popUpChannelSO = &Assets().popUps;
        root.Add<Image>().color = kit::Palette::dim;
        kit::Picture(root.Box("spinner").Size({160, 160}), "ui/spinner");
    }
};

// Every caller gets the same instance. That matters because its Templates are passed on by
// address, to click handlers and to screens that use them long after the call.
ShopTemplates& Templates() {
    return Immortal<ShopTemplates>();
}

/// The "i" in the card's corner, which shows what the chest holds.
void InfoButton(Builder card, int chestIndex) {
    const Builder info = card.Box("info").Pin(Anchor::TopRight, {-24, -24}).Size(infoButtonSize);
    // at() throws for an index outside 0 to 2, a negative one included, since the cast turns it
    // into a huge number. A wrong index therefore shows while the card is built and not at the
    // first tap.
    const Template* table = &Templates().dropTables.at(static_cast<std::size_t>(chestIndex));
    kit::IconButton(info, kit::Tone::Blue, "icons/info").onClick.Wire(info.Object(), [table] {
        Assets().popUps.RequestPush(table);
    });
}

// -- The chest cards ------------------------------------------------------------------------------------------------

struct ChestLook {
    // The chest's item id, not a text for the player. It also names the card's box and forms the
    // ad placement.
    const char* name;
    const char* ribbon;
    // One alert leaf for each button: the gems button of the pair, the gems button that stands
    // alone, and the ad button.
    AlertBubblePath keyDot;
    AlertBubblePath soloKeyDot;
    AlertBubblePath adDot;
};

// The order has to match ShopTemplates::dropTables, because BuildShopTab passes the position here
// to InfoButton. Swapping two entries in one list alone would open the other chest's drop table.
constexpr std::array<ChestLook, 2> chestLooks{{
    {"chest_t1", "ui/ribbon_steel", AlertBubblePath::ChestT1FreeKey, AlertBubblePath::ChestT1FreeKeySolo,
     AlertBubblePath::ChestT1FreeAD},
    {"chest_t2", "ui/ribbon", AlertBubblePath::ChestT2FreeKey, AlertBubblePath::ChestT2FreeKeySolo,
     AlertBubblePath::ChestT2FreeAD},
}};

/// The free opening's button: it asks for the ad, and the ad's reward opens the chest.
void AdButton(ShopChest& chest, ModularSceneObject& card, Builder box, const std::string& chestId) {
    auto& ad = box.Add<RewardedVideoAdComponent>();
    // For the first card this gives \"shop_chest_t1\".
    ad.placementId = "shop_" + chestId;
    ad.adRequestOptions = {.Primary = AdType::Rewarded, .AllowFallback = false};
    ad.OnAdWatched.Wire(&chest, &ShopChest::RewardFromWatchingAd);
    kit::Button(box, kit::Tone::Green, kit::SystemText("sys_shop_free_ad")).onClick.Wire(&chest, &ShopChest::WatchAd);
    // Registered under \"ad\", so that the chest can reach the ad component through the card like
    // any other module.
    auto& module = box.Add<GOModuleRewardedAd>("ad");
    module.rewardedVideoAdComponent = &ad;
    card.modules.emplace_back(&module);
    // The card starts in its waiting form: this button and the smaller gems button are off, and
    // the solo one is on.
    box.Object().SetActive(false);
}

// Builds an ordinary chest's card and answers its chest component. The modules made here are
// \"title\", \"item-icon\", \"excellent-frame-desc\", \"free-in\", \"ad\", \"buy\" and
// \"buy-solo\"; renaming one here means renaming it wherever the chest code asks for it. `opening`
// is kept by address, so it must outlive the card.
ShopChest& BuildChestCard(Builder box, const ChestLook& look, int chestIndex, const Template& opening) {
    kit::Panel(box, kit::PanelStyle::Dark);
    auto& card = box.Add<ModularSceneObject>();
    Ribbon(card, box, look.ribbon);
    InfoButton(box, chestIndex);
    PictureModule(card, box.Box("chest").Place(Anchor::Center, {chestColumnX, -20}).Size(chestPictureSize), "item-icon",
                  "chests/wood_closed");

    // The milestone is a sentence in a box 520 wide, so unlike the other texts it is allowed to
    // wrap.
    TextModule(card, box.Box("milestone").Place(Anchor::Center, {sideColumnX, milestoneLineY}).Size(lineSize),
               "excellent-frame-desc", kit::TextSize::body)
        .text->style.wrap = true;
    GOModuleText& freeIn =
        TextModule(card, box.Box("free_in").Place(Anchor::Center, {sideColumnX, freeInLineY}).Size(lineSize), "free-in",
                   kit::TextSize::body);
    freeIn.text->color = kit::Palette::gold;
    freeIn.Object().SetActive(false);

    auto& chest = box.Add<ShopChest>();
    chest.chestSlot = &card;
    chest.popUpChannelSO = &Assets().popUps;
    chest.actionChannelSO = &Assets().actions;
    chest.toastChannel = &Assets().toasts;
    chest.openContainerActionScreen = &opening;

    // The free opening and the gems side by side while the chest is free, the gems alone while it waits.
    const float pairOffset = (buttonSize.x + buttonGap) / 2;
    // The offset is (250 + 20) / 2 = 135, which puts the centres at 80 and 350. The ad button then
    // spans -45 to 205 and the gems button 225 to 475, with the gap of 20 between them.
    const Builder ad = box.Box("ad").Place(Anchor::Center, {sideColumnX - pairOffset, buttonsY}).Size(buttonSize);
    AdButton(chest, card, ad, look.name);
    chest.alertBubbleAd = &RedDot(ad, look.adDot);
    const Builder buy = box.Box("buy").Place(Anchor::Center, {sideColumnX + pairOffset, buttonsY}).Size(buttonSize);
    BuyButton(card, buy, "buy", kit::Tone::Gold).Object().SetActive(false);
    chest.alertBubbleBuyKey = &RedDot(buy, look.keyDot);
    // This sits in the middle of the pair's place and overlaps both of its buttons, so it must not
    // show together with them.
    const Builder solo = box.Box("buy_solo").Place(Anchor::Center, {sideColumnX, buttonsY}).Size(soloButtonSize);
    BuyButton(card, solo, "buy-solo", kit::Tone::Gold);
    chest.alertBubbleBuySoloKey = &RedDot(solo, look.soloKeyDot);
    return chest;
}

/// The gear that floats about the gold chest, by the module ids the chest moves.
struct FloatingPiece {
    // Serves both as the name of the picture's box and as the module id.
    const char* id;
    const char* art;
    // The offset of the piece's centre from the centre of the stage.
    Vec2 at;
};
// Three pieces on the left mirrored by three on the right. The inner edges, at 310 - 65 = 245,
// stay clear of the chest, which reaches 200, and the outer ones, at 390 + 65 = 455, stay inside
// the card.
constexpr std::array<FloatingPiece, 6> floatingPieces{{
    {"c06", "equipment/gun_moonbeam", {-330, 140}},
    {"d06", "equipment/helmet_stag", {-390, -10}},
    {"a06", "equipment/gloves_storm", {-310, -150}},
    {"c07", "equipment/vest_moonplate", {330, 140}},
    {"d07", "equipment/scope_owl", {390, -10}},
    {"a07", "equipment/backpack_wisp", {310, -150}},
}};

// Builds the gold chest's card. It shares the panel, ribbon and module scheme of BuildChestCard
// but has no ad and no free-opening line; its two buttons buy one chest or ten and are both on
// from the start.
ShopChestSGrade& BuildSGradeCard(Builder box, const Template& opening) {
    kit::Panel(box, kit::PanelStyle::Dark);
    auto& card = box.Add<ModularSceneObject>();
    Ribbon(card, box, "ui/ribbon_gold");
    // The gold chest's place in ShopTemplates::dropTables, after the two ordinary ones.
    InfoButton(box, 2);
    // The ribbon reaches 78 down into the card, so the stage starts below it at 110 and ends at
    // 570, above the two lines of text at 590 and 655.
    const Builder stage = box.Box("stage").Pin(Anchor::Top, {0, -110}).Size({cardWidth, 460});
    // Made first, so that the floating pieces and the chest are drawn over it.
    kit::Picture(stage.Box("glow").Size({560, 560}), "ui/rays").color = kit::Palette::violet.WithAlpha(0.5f);
    for (const FloatingPiece& piece : floatingPieces) {
        const Builder picture = stage.Box(piece.id).Place(Anchor::Center, piece.at).Size(floatingPictureSize);
        PictureModule(card, picture, piece.id, piece.art);
        // The badge is a child of the piece's picture, so it travels along when the piece is
        // moved.
        kit::Picture(picture.Box("s_badge").Pin(Anchor::TopLeft).Size({56, 56}), "equipment/s_badge");
    }
    PictureModule(card, stage.Box("chest").Size(sGradeChestSize), "item-icon", "chests/gold_closed");

    TextModule(card, box.Box("excellent").Pin(Anchor::Top, {0, -590}).Size({900, 60}), "excellent-frame-desc",
               kit::TextSize::body);
    GOModuleText& sGrade = TextModule(card, box.Box("sgrade").Pin(Anchor::Top, {0, -655}).Size({900, 60}),
                                      "sgrade-frame-desc", kit::TextSize::body);
    sGrade.text->color = kit::Palette::gold;

    auto& chest = box.Add<ShopChestSGrade>();
    chest.chestSlot = &card;
    chest.popUpChannelSO = &Assets().popUps;
    chest.actionChannelSO = &Assets().actions;
    chest.openContainerActionScreen = &opening;
    // Half a button and half the gap, (420 + 20) / 2 = 220, so the pair is centred with 20
    // between. Place positions a box by its centre, which is why rowY adds half the button's
    // height: 40 + 65 = 105.
    const float pairOffset = (soloButtonSize.x + buttonGap) / 2;
    const float rowY = buttonsFromBottom + soloButtonSize.y / 2;
    const Builder one = box.Box("buy_x1").Place(Anchor::Bottom, {-pairOffset, rowY}).Size(soloButtonSize);
    BuyButton(card, one, "buy-x1", kit::Tone::Gold);
    chest.alertBubbleBuyKey = &RedDot(one, AlertBubblePath::ChestT3FreeKey);
    const Builder ten = box.Box("buy_x10").Place(Anchor::Bottom, {pairOffset, rowY}).Size(soloButtonSize);
    // The accept click for ten is wired here, straight to the chest; BuyButton by itself wires
    // only the refusal.
    BuyButton(card, ten, "buy-x10", kit::Tone::Gold).customButton->onClickAccept.Wire(&chest, &ShopChestSGrade::BuyTen);
    kit::Title(ten.Box("ten").Pin(Anchor::Top, {0, 46}).Size({200, 56}), kit::SystemText("sys_shop_ten_chests"))
        .style.maxSize = kit::TextSize::body;
    kit::Title(one.Box("one").Pin(Anchor::Top, {0, 46}).Size({200, 56}), kit::SystemText("sys_shop_one_chest"))
        .style.maxSize = kit::TextSize::body;
    return chest;
}

}  // namespace

// Builds the cards from top to bottom, gathering the chest components on the way, and adds the
// screen last.
ShopTabScreen& BuildShopTab(Builder page, ScrollView& pages) {
    std::vector<Ref<ShopChest>> chests;
    const Template& opening = Templates().openContainer;
    // The ribbons stand above their cards' edges, so each card leaves room over it.
    const float gap = listSpacing + ribbonHeight * ribbonOverhang;
    // The gap also serves as the top padding, because the first card's ribbon needs the same room
    // as the others. The content comes to 78 + 560 + 78 + 560 + 78 + 960 + 36 = 2350 high.
    auto [view, content] = kit::OpenScrollList(page.Box("shop_list").Stretch({0, listTop, 0, listBottom}),
                                               {0, gap, 0, listSpacing}, gap, &pages);
    for (std::size_t i = 0; i < chestLooks.size(); ++i) {
        const Builder card = content.Box(chestLooks[i].name).Size({cardWidth, chestCardHeight});
        chests.emplace_back(&BuildChestCard(card, chestLooks[i], static_cast<int>(i), opening));
        // The tutorial points at the first card only, so the id is set once.
        if (i == 0) card.Add<SceneObjectTarget>().SetId(TutorialTargets::firstChest);
    }
    view.Object().Add<SceneObjectTarget>().SetId(TutorialTargets::shopScroll);
    ShopChestSGrade& sGrade = BuildSGradeCard(content.Box("chest_t3").Size({cardWidth, sGradeCardHeight}), opening);
    // Made after its cards, so that they are all there when it binds them.
    auto& screen = page.Add<ShopTabScreen>();
    screen.customScrollRect = &view;
    // In the order of chestLooks. The S-grade chest is of another type and is handed over on its
    // own.
    screen.shopChests = chests;
    screen.shopChestSGrade = &sGrade;
    return screen;
}

// Only the fixed parts are set here: the frame, the coins, the explanation and an unlabelled
// button. The button and the waiting screen's template are handed to the screen.
void BuildNotEnoughSoftCurrencyPopUp(Builder root) {
    auto [screen, parts] =
        kit::ScreenPopUp<NotEnoughSoftCurrencyPopUpScreen>(root, Assets().popUps, "sys_notenough_sc_title", {860, 820});
    // Closing by the frame takes the same path as a tap on the background, so the screen has one
    // way of being dismissed.
    parts.frame.onClosed.Wire(&screen, &NotEnoughSoftCurrencyPopUpScreen::OnTouchBackground);
    kit::Picture(parts.body.Box("coins").Pin(Anchor::Top, {0, -10}).Size({190, 190}), "icons/coins_large");
    kit::Paragraph(parts.body.Box("text").Pin(Anchor::Top, {0, -215}).Size({740, 130}),
                   kit::SystemText("sys_notenough_sc_text"));
    const Builder buy = kit::ButtonRow(parts.body, 150).Box("buy").Size({420, 150});
    screen.button = &kit::ChoiceButton(buy, kit::Tone::Gold, "");
    screen.pleaseWaitPopUpScreen = &Templates().pleaseWait;
}

}  // namespace rm
