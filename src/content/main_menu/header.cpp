/*
 * Builds the menu's header and the combat power toast out of boxes, and hands their parts to the
 * controllers that run them. BuildHeader puts the pills in a container that slides, lays the
 * flying icons beside it, then gives the panels their labels, sounds and pool channels. The
 * helpers for flying icons choose by icon path, so a pill and its pool must be given the same one.
 * Channels and templates are function statics, shared by every header built in the process. Two
 * links are optional: without a refill pop-up the energy pill takes no taps, and without player
 * stats the power readout is left out.
 */
#include "content/main_menu/header.h"

#include <string_view>

#include "content/kit/currency_chip.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_cue_so.h"
#include "ui/header/combat_power_panel.h"
#include "ui/header/combat_power_toast_controller.h"
#include "ui/header/currency_panel.h"
#include "ui/header/energy_panel.h"
#include "ui/header/header_controller.h"

namespace rm {
namespace {

/// Below the pop-ups, which sort 20 above the screen they open on, and above the tab pages.
constexpr int headerSortingOrder = 5;
constexpr float bandHeight = 132;
constexpr float inkLine = 6;
// Wider than a pill but narrower than pillSpacing, so neighbouring touch boxes stay 350 - 330 = 20
// apart and never overlap.
constexpr Vec2 touchSize{330, 112};
constexpr Vec2 pillSize{300, 72};
constexpr float pillSpacing = 350;
constexpr float pillTop = 26;
constexpr Vec2 flyerSize{84, 84};
constexpr Vec2 timerSize{220, 44};
constexpr Vec2 powerSize{250, 60};
// The gap left both above and below the power readout; the timer sits half of it under the band.
constexpr float belowBand = 12;
constexpr int flyersKept = 15;
constexpr Color bandColor = kit::Palette::panelShade;

/// Over the tab pages but under the pop-ups, which sort 20 above their screen; the one that changes the power lifts it.
constexpr int toastSortingOrder = 19;
constexpr Vec2 toastSize{520, 150};
// Clears the header, whose root is 216 high, by 24.
constexpr float toastTop = 240;
constexpr Vec2 arrowSize{56, 56};
constexpr float arrowTurn = 180;
constexpr Color gain = kit::Palette::green;
constexpr Color loss = kit::Palette::red;

/// The pools' channels live as long as the process, like every channel.
ObjectPoolHeaderCurrencyChannel& FlyerChannel(std::string_view icon) {
    static ObjectPoolHeaderCurrencyChannel coins{"header_coin_flyers"};
    static ObjectPoolHeaderCurrencyChannel gems{"header_gem_flyers"};
    static ObjectPoolHeaderCurrencyChannel energy{"header_energy_flyers"};
    // Matches by the full icon path, and any path other than the coin's or the gem's gets the
    // energy channel. Flyer chooses the same way, so a new currency needs a branch in both.
    if (icon == "icons/coin") return coins;
    if (icon == "icons/gem") return gems;
    return energy;
}

void BuildFlyer(Builder root, std::string_view icon) {
    root.Size(flyerSize);
    Image& image = root.Add<Image>();
    image.sprite = &Sprite::Get(icon);
    image.preserveAspect = true;
    // An icon in flight crosses the buttons, and must not take their taps.
    image.raycastTarget = false;
    root.Add<HeaderCurrency>().image = &image;
}

const Template& Flyer(std::string_view icon) {
    static const Template coin("header_coin", [](Builder root) { BuildFlyer(root, "icons/coin"); });
    static const Template gem("header_gem", [](Builder root) { BuildFlyer(root, "icons/gem"); });
    static const Template bolt("header_energy", [](Builder root) { BuildFlyer(root, "icons/energy"); });
    if (icon == "icons/coin") return coin;
    if (icon == "icons/gem") return gem;
    return bolt;
}

/// A pool of one currency's flying icons, on top of everything in the header and not moved by its slide.
ObjectPoolHeaderCurrencyChannel& FlyerPool(const Builder& flyers, std::string_view icon) {
    // The box is named after the part of the path behind the slash: "icons/coin" gives "coin". A
    // path without a slash would give its whole text, since npos + 1 wraps to 0.
    auto& pool = flyers.Box(std::string(icon.substr(icon.find('/') + 1))).Stretch().Add<ObjectPoolHeaderCurrency>();
    // The pool keeps this address, which stays valid because Flyer's templates are statics.
    pool.itemTemplate = &Flyer(icon);
    pool.maxPoolSize = flyersKept;
    pool.channel = &FlyerChannel(icon);
    return *pool.channel;
}

// What CounterPill hands back: the outer box, where a button is wired, and the chip, whose label
// and icon the header passes on.
struct Counter {
    Builder touch;
    kit::CurrencyChip& chip;
};

/// A pill, and around it a box of a finger's size that takes its taps when it has a button.
Counter CounterPill(const Builder& strip, std::string name, float x, std::string_view icon, bool tappable) {
    // Centres the taller touch box on the pill: it starts at 26 - (112 - 72) / 2 = 6 below the
    // top, which leaves the pill's own top at 26. It ends at 118, still inside the band's 132.
    const Builder touch = strip.Box(std::move(name)).Pin(Anchor::Top, {x, -(pillTop - (touchSize.y - pillSize.y) / 2)});
    touch.Size(touchSize);
    kit::CurrencyChip& chip = kit::Chip(touch.Box("pill").Pin(Anchor::Center).Size(pillSize), icon, 0);
    if (tappable) {
        // The clear image gives the box a face to press without drawing anything. A counter that
        // isn't tappable has no button here, so its touch box must not be asked for one.
        Image& face = touch.Add<Image>();
        face.color = Color::Clear();
        kit::Pressable(touch, face);
    }
    return {touch, chip};
}

/// Where the flying icons land: on the pill's own icon.
Ref<RectLayout> IconOf(const Counter& counter) {
    // Relies on the chip having a direct or findable child named "icon"; the result is used
    // unchecked.
    return &counter.chip.Object().FindChild("icon")->Get<RectLayout>();
}

void Band(const Builder& strip) {
    Image& band = strip.Box("band").Stretch().Add<Image>();
    band.color = bandColor;
    band.raycastTarget = true;  // Taps on the strip stay on the strip.
    Image& line = strip.Box("line").BottomBand(inkLine).Add<Image>();
    line.color = kit::Palette::ink;
    line.raycastTarget = false;
}

}  // namespace

void BuildHeader(Builder& root, const HeaderLinks& links) {
    // 132 + 60 + 2 * 12 = 216: the band, then the power readout with a gap on either side. The
    // height is the same when the readout is left out.
    root.TopBand(bandHeight + powerSize.y + belowBand * 2);
    Canvas& canvas = root.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = headerSortingOrder;
    canvas.SetEnabled(false);
    HeaderController& header = root.Add<HeaderController>();
    header.canvas = &canvas;

    const Builder strip = root.Box("container").Stretch();
    header.internalContainerRect = &strip.Get<RectLayout>();
    const Builder bandBox = strip.Box("strip").TopBand(bandHeight);
    Band(bandBox);

    // The energy takes taps only where there are refills to offer.
    const bool offersRefills = links.energyReplenishPopUp != nullptr;
    const Counter energy = CounterPill(bandBox, "energy", -pillSpacing, "icons/energy", offersRefills);
    const Counter gems = CounterPill(bandBox, "gems", 0, "icons/gem", true);
    const Counter coins = CounterPill(bandBox, "coins", pillSpacing, "icons/coin", false);
    header.eneIconRect = IconOf(energy);
    header.hcIconRect = IconOf(gems);
    header.scIconRect = IconOf(coins);

    // A sibling made after the container, so the icons draw over it, even over the timer and
    // readout added to the container later.
    const Builder flyers = root.Box("flyers").Stretch();

    CurrencyPanel& currencies = root.Add<CurrencyPanel>();
    currencies.currencyShowUpAudio = &AudioCueSO::Named("header_gain_show");
    currencies.softCurrency.label = coins.chip.label;
    currencies.softCurrency.arrivalAudio = &AudioCueSO::Named("header_coin_land");
    currencies.softCurrency.poolChannel = &FlyerPool(flyers, "icons/coin");
    currencies.hardCurrency.label = gems.chip.label;
    currencies.hardCurrency.arrivalAudio = &AudioCueSO::Named("header_gem_land");
    currencies.hardCurrency.poolChannel = &FlyerPool(flyers, "icons/gem");
    gems.touch.Get<Button>().onClick.Wire(&currencies, &CurrencyPanel::FindOnShopHardCurrency);

    EnergyPanel& energyPanel = root.Add<EnergyPanel>();
    energyPanel.energyShowUpAudio = currencies.currencyShowUpAudio;
    energyPanel.energy.label = energy.chip.label;
    energyPanel.aboveMaxColor = kit::Palette::green;
    energyPanel.energy.arrivalAudio = &AudioCueSO::Named("header_energy_land");
    energyPanel.energy.poolChannel = &FlyerPool(flyers, "icons/energy");
    // The canvas's origin is the screen's lower left corner; a refill rises from the middle of the screen instead.
    energyPanel.flyFrom = Screen::CanvasSize() / 2.0f;
    energyPanel.popUpChannel = links.popUps;
    energyPanel.toastChannel = links.toasts;
    energyPanel.energyReplenishPopUpScreen = links.energyReplenishPopUp;
    // Same condition as the pill's tappable flag, since the button exists only then.
    if (offersRefills) energy.touch.Get<Button>().onClick.Wire(&energyPanel, &EnergyPanel::ShowRechargePopUp);
    const Builder timer = strip.Box("energy_timer").Pin(Anchor::Top, {-pillSpacing, -bandHeight - belowBand / 2});
    timer.Size(timerSize);
    energyPanel.rechargeTimeLeftText = &kit::Paragraph(timer, "");
    energyPanel.rechargeTimeLeftText->style.fontSize = kit::TextSize::small;

    // Only the combat power follows, so anything every header needs belongs above this return.
    if (!links.playerStats) return;
    // The readout's text carries the combat power's own glyph, so its pill has no icon of its own.
    const Builder power = strip.Box("power").Pin(Anchor::Top, {pillSpacing, -bandHeight - belowBand}).Size(powerSize);
    kit::Panel(power);
    Text& powerText = kit::Paragraph(power.Box("count").Stretch(), "");
    powerText.style.fontSize = kit::TextSize::body;
    CombatPowerPanel& combatPower = root.Add<CombatPowerPanel>();
    combatPower.cpText = &powerText;
    combatPower.playerStatContainer = links.playerStats;
    combatPower.attackStatType = links.attack;
    combatPower.healthStatType = links.health;
    combatPower.defenseStatType = links.defense;
}

void BuildCombatPowerToast(Builder& root) {
    root.Stretch();
    Canvas& canvas = root.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = toastSortingOrder;
    CombatPowerToastController& toast = root.Add<CombatPowerToastController>();
    toast.ownCanvas = &canvas;
    toast.gainColor = gain;
    toast.lossColor = loss;

    const Builder panel = root.Box("toast").Pin(Anchor::Top, {0, -toastTop}).Size(toastSize);
    kit::Backing(panel, "ui/toast");
    toast.toastRect = &panel.Get<RectLayout>();
    // Scaled to nothing, so the toast stays unseen until its scale is raised through toastRect.
    panel.Object().SetLocalScale(0);

    // The power takes the left 62% of the panel: 520 * 0.62 = 322, less the inset of 24.
    toast.currentText = &kit::Title(panel.Box("power").Span({0, 0}, {0.62f, 1}, {24, 16, 0, 16}), "");
    toast.currentText->style.fontSize = toast.currentText->style.maxSize = kit::TextSize::label;
    // The remaining 38% is about 174 wide after its inset. The amount takes 62% of that, which
    // leaves some 66 for the 56 wide arrow.
    const Builder change = panel.Box("change").Span({0.62f, 0}, {1, 1}, {0, 16, 24, 16});
    toast.changeText = &kit::Title(change.Box("amount").Span({0, 0}, {0.62f, 1}), "");
    toast.changeText->style.fontSize = toast.changeText->style.maxSize = kit::TextSize::label;
    // Both arrows sit on the same spot, so they only read clearly when one is shown without the
    // other.
    for (const bool up : {true, false}) {
        const Builder arrow = change.Box(up ? "up" : "down").Pin(Anchor::Right).Size(arrowSize);
        Image& image = arrow.Add<Image>();
        image.sprite = &Sprite::Get("icons/arrow_up");
        image.preserveAspect = true;
        image.raycastTarget = false;
        image.color = up ? gain : loss;
        // Both directions share the upward sprite; the loss arrow is that sprite turned half
        // round.
        if (!up) arrow.Object().SetLocalAngle(arrowTurn);
        (up ? toast.upArrow : toast.downArrow) = &arrow.Object();
    }
}

}  // namespace rm
