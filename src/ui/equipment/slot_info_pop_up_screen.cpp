/*
 * Fills the widgets common to the slot info pop-ups from an equipment definition. A derived screen
 * first turns its item into a definition with EquipmentOf, then hands that to ShowItem and
 * ShowStat, and gives ShowLevel a number of its own. The methods keep nothing between calls and
 * can run in any order, since each writes different widgets.
 */
#include "ui/equipment/slot_info_pop_up_screen.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/constants.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item.h"
#include "items/item_database_file.h"
#include "items/item_grades_display_ui.h"
#include "items/item_slot_renderer.h"

namespace rm {

const ItemDefinitionEquipment& SlotInfoPopUpScreen::EquipmentOf(const Item* item) {
    // A null item and an item of another kind both end as a null pointer here, so one check covers
    // them; the message then says "nothing" or gives the item's ID.
    const auto* equipment = item ? dynamic_cast<const ItemDefinitionEquipment*>(&*item->Definition()) : nullptr;
    if (!equipment) {
        throw std::invalid_argument("A slot info pop-up shows equipment, not '" + (item ? item->ID() : "nothing") +
                                    "'");
    }
    return *equipment;
}

void SlotInfoPopUpScreen::ShowItem(const ItemDefinitionEquipment& definition) {
    // Pieces never stack, so no count is drawn.
    ItemSlotRenderer::Render(*itemSlotNonStackableFull, definition, 0);
    itemNameText->SetText(Localization::Get(ItemDatabaseFile::namesTable, definition.NameLocalized()));
    const ItemSharedDataTier::TierData& tier = definition.GetTierData();
    tagTierImage->sprite = tier.tagSprite;
    tagTierText->SetText(Localization::Get(ItemDatabaseFile::namesTable, tier.nameLocalized));
    frameImage->sprite = tier.infoPopUpFrame;
    // Each grade is coloured by the tier it comes with, from the looks every definition shares.
    gradesDisplay->sharedDataTier = definition.itemSharedDataTier;
    const Ref<ItemGradesPreset>& grades = definition.GradesPreset();
    // A definition without a grades preset yields an empty list, and the loop below then hides
    // every plate.
    const std::vector<GradeTier> gradeTiers = grades ? grades->gradeTiers : std::vector<GradeTier>{};
    gradesDisplay->DisplayGradeTiers(gradeTiers, definition.GetTier());
    // A kind with fewer grades than the pop-up has plates leaves the rest away rather than blank.
    for (std::size_t i = 0; i < gradesDisplay->gradeTierFrameImages.size(); ++i) {
        gradesDisplay->gradeTierFrameImages[i]->Object().SetActive(i < gradeTiers.size());
    }
}

void SlotInfoPopUpScreen::ShowStat(const ItemDefinitionEquipment& definition, int level) {
    const CoreStatPreset& preset = *definition.CoreStatPreset();
    statIconImage->sprite = preset.StatIcon();
    statLabel->SetText(Localization::Get(ItemDatabaseFile::namesTable, preset.StatLabelLocalized()));
    statValueText->SetText(fmt::format("{}", definition.GetCoreStatValueByLevel(level)));
}

void SlotInfoPopUpScreen::ShowLevel(int shownLevel) {
    // Only the first number is coloured: a shown level of 4 is yellow, and the slash and the
    // maximum keep the label's own colour.
    levelText->SetText(fmt::format("<color=yellow>{}</color>/{}", shownLevel, Constants::EQUIP_SLOT_MAX_LEVEL));
}

}  // namespace rm
