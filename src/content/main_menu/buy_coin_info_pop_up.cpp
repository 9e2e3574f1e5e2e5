/*
 * Builds the coin bundle pop-up from kit parts: a name on top, an item slot under it and a buy
 * button at the bottom. The name and the button's label start empty, and the screen gets pointers
 * to all three widgets.
 */
#include "content/main_menu/buy_coin_info_pop_up.h"

#include "content/kit/kit.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/screen_pop_up.h"
#include "engine/text/text.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/custom_button.h"
#include "ui/popups/buy_coin_info_pop_up_screen.h"

namespace rm {
namespace {

constexpr Vec2 panelSize{820, 760};
constexpr float nameHeight = 90;
constexpr float slotSide = 240;
constexpr Vec2 buySize{300, 130};

}  // namespace

void BuildBuyCoinInfoPopUp(Builder root, PopUpChannelSO& channel) {
    auto [screen, parts] = kit::ScreenPopUp<BuyCoinInfoPopUpScreen>(root, channel, "sys_coins_title", panelSize);
    parts.frame.onClosed.Wire(&screen, &BuyCoinInfoPopUpScreen::OnTouchBackground);
    screen.title = &kit::Title(parts.body.Box("name").TopBand(nameHeight), "");
    // The offset is negative because y grows upwards from the top anchor. The slot's top lies 90 +
    // 20 = 110 down, so it ends at 350.
    screen.itemSlot =
        &kit::ItemSlotWidget(parts.body.Box("slot").Pin(Anchor::Top, {0, -(nameHeight + 20)}).Size(Vec2(slotSide)));
    CustomButton& buy =
        kit::ChoiceButton(kit::ButtonRow(parts.body, buySize.y).Box("buy").Size(buySize), kit::Tone::Gold, "");
    buy.onClickAccept.Wire(&screen, &BuyCoinInfoPopUpScreen::BuyAccept);
    screen.buyButton = &buy;
}

}  // namespace rm
