/*
 * Fills the pop-up from one bundle: OnShow stores the parameters, then LoadCurrencyInfo draws the
 * slot, the title and the price. The parameters must be in place before LoadCurrencyInfo, which
 * reads the item and the store id from them. The price depends on that store id, and its currency
 * decides whether the buy button accepts a click.
 */
#include "ui/popups/buy_coin_info_pop_up_screen.h"

#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/constants.h"
#include "foundation/localization/text_mapping.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/custom_button.h"
#include "items/item.h"
#include "items/item_database_file.h"
#include "items/item_enums.h"
#include "items/item_slot_renderer.h"
#include "profile/player_information.h"

namespace rm {

void BuyCoinInfoPopUpScreen::OnShow(const std::any& parameter) {
    const auto* given = std::any_cast<InfoParams>(&parameter);
    infoParams = given ? *given : InfoParams{};
    LoadCurrencyInfo();
    PopUpScreen::OnShow(parameter);
}

void BuyCoinInfoPopUpScreen::LoadCurrencyInfo() {
    // Opened without a bundle, it has nothing to show and nothing to sell.
    buyButton->Object().SetActive(infoParams.item != nullptr);
    if (!infoParams.item) return;
    const ItemDefinition& definition = *infoParams.item->Definition();
    title->SetText(Localization::Get(ItemDatabaseFile::namesTable, definition.NameLocalized()));
    itemSlot->GetModule<GOModuleButton>(ItemSlotRenderer::ID_FRAME_CB)->image->sprite =
        definition.GetTierData().defaultSlotFrame;
    itemSlot->GetModule<GOModuleImage>(ItemSlotRenderer::ID_ICON)->image->sprite = definition.Icon();
    itemSlot->GetModule<GOModuleImage>(ItemSlotRenderer::ID_CATEGORY_ICON)->Disable();
    // These two modules may be absent from a slot, so they are checked; the frame, icon, category
    // and quantity modules are used unchecked and must exist.
    if (const auto sGrade = itemSlot->GetModule<GOModuleImage>(ItemSlotRenderer::ID_S_GRADE_ICON)) sGrade->Disable();
    if (const auto subTier = itemSlot->GetModule<GOModuleText>(ItemSlotRenderer::ID_SUB_TIER)) subTier->Disable();
    const Ref<GOModuleText> quantity = itemSlot->GetModule<GOModuleText>(ItemSlotRenderer::ID_QUANTITY);
    quantity->text->SetText(std::to_string(infoParams.item->GetBundledVirtualCurrencyAmount()));
    quantity->Enable();

    const std::string code(CurrencyCode(definition.VirtualCurrencyCodePrice()));
    const std::int64_t price = infoParams.item->GetVirtualCurrencyPrice(infoParams.storeId);
    // The client holds only coins and gems; a price in anything else is not the player's to pay here.
    const bool held = code == Constants::SOFT_CURRENCY || code == Constants::HARD_CURRENCY;
    // A price of 500 against a balance of 300 denies the click, while a balance of exactly 500
    // accepts it. The currency test comes first, so a balance is looked up only for coins or gems.
    buyButton->SetDenyClick(!held || PlayerInformation::currencyInfo.GetCurrencyValue(code) < price);
    buyButton->SetText(fmt::format("{}{}", price, TextMapping::GetTextMappingByStringCode(code).textRepresentation));
}

}  // namespace rm
