/*
 * Keeps the widgets of the equipment page in step with the client inventory and loadout. The start
 * fills two slot lists from the inventory; from then on the event handlers add, hide or drop
 * slots. SetSlotActive switches a widget and keeps the shared count of shown widgets, from which
 * the empty text, the separator and the container heights are worked out, so the counts must be
 * settled before those steps run. After a change to the equipment units, a refresh sorts the list,
 * puts the widgets in that order and brings the red dots up to date.
 */
#include "ui/equipment/inventory_content_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/canvas/canvas.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/template.h"
#include "foundation/channels/game_event.h"
#include "foundation/constants.h"
#include "foundation/extensions/rect_layout_extensions.h"
#include "foundation/guid.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item.h"
#include "items/item_slot_renderer.h"
#include "profile/player_information.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/alerts/alert_bubble_path.h"
#include "ui/equipment/slot_info_unequipped_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {
namespace {

bool IsEquipmentClass(const std::string& itemClass) {
    return Constants::EQUIP_SLOT_CATEGORY_IDS().Contains(itemClass);
}

bool IsBlueprintClass(const std::string& itemClass) {
    return itemClass == Constants::BLUEPRINT_CLASS;
}

// An item without a "special" set counts as not special, as does one whose set lacks the exact
// text "true".
bool IsTaggedSpecial(const Item& item) {
    const OrderedSet<std::string>* special = item.Sets().Find("special");
    return special && special->Contains("true");
}

// Null when the definition is of another kind, in which case the tap handler falls back to the
// ordinary pop-up.
const ItemDefinitionEquipment* EquipmentOf(const Item& item) {
    return dynamic_cast<const ItemDefinitionEquipment*>(item.Definition().Get());
}

// The item class doubles as the id of its loadout slot. Null while there is no loadout, so callers
// check before use.
PlayerLoadoutInfo::EquippedSlot* LoadoutSlotOf(const std::string& itemClass) {
    return PlayerInformation::loadout ? PlayerInformation::loadout->GetEquippedSlot(itemClass) : nullptr;
}

}  // namespace

InventoryContentList::Slot::Slot(Inventory::ItemPtr invItem, Ref<ModularSceneObject> itemSlot)
    : uniqueIdentifier(NewGuidText()), invItem(std::move(invItem)), itemSlot(itemSlot) {}

// Looks the item up by id at each call and keeps no pointer. The definition, category, tier and
// comparison all go through here, so they throw in the same case.
const Item& InventoryContentList::Slot::Item() const {
    const rm::Item* item = rm::Item::Get(invItem->Id());
    if (!item) throw std::out_of_range(fmt::format("No item '{}' is registered", invItem->Id()));
    return *item;
}

const ItemDefinition& InventoryContentList::Slot::ItemDefinition() const {
    return *Item().Definition();
}

const ItemSharedDataCategory::CategoryData* InventoryContentList::Slot::ItemCategoryData() const {
    return ItemDefinition().GetCategoryData();
}

const ItemSharedDataTier::TierData& InventoryContentList::Slot::ItemTierData() const {
    return ItemDefinition().GetTierData();
}

bool InventoryContentList::Slot::IsShown() const {
    return itemSlot->Object().IsActiveSelf();
}

std::string InventoryContentList::Slot::ToString() const {
    return fmt::format("Item on Slot: {}", invItem->ToString());
}

// Tier 3 against tier 2 gives -1, so the higher one leads; on equal tiers a special piece goes
// before a plain one, and after that ids run in ascending text order. Two units of one entry
// compare as 0, so their order among themselves means nothing.
int InventoryContentList::Slot::CompareTo(const Slot& other) const {
    const rm::Item& mine = Item();
    const rm::Item& theirs = other.Item();
    const int tier = static_cast<int>(mine.Definition()->GetTier());
    const int otherTier = static_cast<int>(theirs.Definition()->GetTier());
    if (tier != otherTier) return tier > otherTier ? -1 : 1;
    const bool special = IsTaggedSpecial(mine);
    if (special != IsTaggedSpecial(theirs)) return special ? -1 : 1;
    return mine.ID().compare(theirs.ID());
}

Ref<ModularSceneObject> InventoryContentList::FindEquipmentSlot(const std::string& itemId) const {
    for (const auto& slot : _slotsEquipment) {
        if (slot->invItem->Id() == itemId) return slot->itemSlot;
    }
    return nullptr;
}

int InventoryContentList::ActiveCount(const std::string& key) const {
    return _activeSlots.GetOrDefault(key);
}

int InventoryContentList::ContainerHeight(int visible, int slotHeight) {
    // An empty grid gives up its padding as well, so its container collapses to nothing.
    if (visible <= 0) return 0;
    // Rounds up to whole rows: 5 widgets give 9 / 5 = 1 row, 6 give 10 / 5 = 2. At a slot height
    // of 100, 6 widgets come to (100 + 20) * 2 + 40 = 280.
    const int rows = (visible + slotsPerRow - 1) / slotsPerRow;
    return (slotHeight + rowSpacing) * rows + containerPadding;
}

// Subscribes before the first fill; the inventory and loadout handlers ignore what they hear until
// `filled` is set.
void InventoryContentList::OnCreated() {
    _activeSlots[SLOT_EQUIPMENT_KEY] = 0;
    _activeSlots[SLOT_BLUEPRINT_KEY] = 0;
    Inventory::OnNewItemAdded.Add(this, &InventoryContentList::OnNewItemAdded);
    Inventory::OnItemRemoved.Add(this, &InventoryContentList::OnItemRemoved);
    Inventory::Item::OnItemQuantityChanged.Add(this, &InventoryContentList::OnItemQuantityChanged);
    PlayerLoadoutInfo::OnSwitchedItemOnEquippedSlot.Add(this, &InventoryContentList::OnSwitchedItem);
    // One list answers taps at a time: the newest replaces whatever listened before.
    Slot::OnSlotClicked.RemoveAll();
    Slot::OnSlotClicked.Add(this, &InventoryContentList::OnSlotClicked);
}

void InventoryContentList::OnStarted() {
    if (PlayerInformation::inventory) {
        Inventory& inventory = *PlayerInformation::inventory;
        // The order of the classes does not matter here, since the refresh below sorts the units
        // of all of them together.
        for (const std::string& itemClass : Constants::EQUIP_SLOT_CATEGORY_IDS()) {
            InitializeSlots(_slotsEquipment, inventory.GetItemsOfClass(itemClass), itemSlotNonStackableFull,
                            *equipmentContainer);
        }
        InitializeSlots(_slotsResource, inventory.GetItemsOfClass(Constants::BLUEPRINT_CLASS), itemSlotStackable,
                        *resourceContainer);
    }
    // Set even when there is no inventory, because the handlers and the culling pass wait for it.
    filled = true;
    // Must come before the layouts: CalculateLayouts adds the separator's height only while the
    // separator is active.
    ShowBlueprintContainers();
    ShowNoItemsText();
    RefreshEquipmentSlots();
    CalculateLayouts();
}

void InventoryContentList::OnDestroyed() {
    // The red dots are nodes of the lasting tree under the tab's root: left alerting, they would keep the tab's dot
    // up after the list that could clear them has gone.
    for (const auto& slot : _slotsEquipment) {
        if (slot->AlertBubbleBetterEquip) slot->AlertBubbleBetterEquip->StopAlerting();
    }
}

void InventoryContentList::OnLateUpdate() {
    if (!cullingViewport || !filled) return;
    Rect view = RectLayoutExtensions::GetWorldRect(*cullingViewport);
    // A row's worth beyond each edge, so that a row is drawn before it slides into view.
    const float margin = static_cast<float>(itemSlotHeight + rowSpacing);
    // With the default sizes the margin is 100 + 20 = 120, so a viewport from 0 to 800 is widened
    // to -120 to 920.
    view.min.y -= margin;
    view.max.y += margin;
    CullOutsideViewport(_slotsEquipment, view);
    CullOutsideViewport(_slotsResource, view);
}

// Switches the canvas and leaves the object itself active, because IsShown reads the active flag
// and a widget scrolled out of view still counts as shown.
void InventoryContentList::CullOutsideViewport(const std::vector<std::shared_ptr<Slot>>& slots,
                                               const Rect& view) const {
    // Half a slot either way of the widget's position, which is taken as its middle. In a view
    // from -120 to 920, a slot 100 high is drawn while its y lies between -170 and 970.
    const float half = static_cast<float>(itemSlotHeight) / 2;
    for (const auto& slot : slots) {
        SceneObject& widget = slot->itemSlot->Object();
        // A hidden widget keeps its canvas as it was; once shown again, it is put right by the
        // next pass.
        if (!widget.IsActiveSelf()) continue;
        const Ref<Canvas> canvas = widget.Find<Canvas>();
        if (!canvas) continue;
        const float y = widget.Position().y;
        const bool inView = y + half >= view.min.y && y - half <= view.max.y;
        // Written on a change alone, as this runs for the whole list in each late update.
        if (canvas->IsEnabled() != inView) canvas->SetEnabled(inView);
    }
}

// Appends a slot and its widget without touching the shown count, so a caller must follow with
// SetSlotActive. The returned reference outlives later growth of the list, because the vector
// holds pointers and the slot itself does not move.
InventoryContentList::Slot& InventoryContentList::MakeSlot(std::vector<std::shared_ptr<Slot>>& slots,
                                                           const Inventory::ItemPtr& entry, const Template* look,
                                                           RectLayout& container) {
    auto& widget = Instantiate<ModularSceneObject>(look, container.Object());
    // Named for its item, so that a tutorial or a test can point at it.
    widget.Object().name = entry->Id();
    const std::shared_ptr<Slot>& slot = slots.emplace_back(std::make_shared<Slot>(entry, &widget));
    const ItemDefinition& definition = slot->ItemDefinition();
    // A non-stackable entry has one widget per unit, so its widgets are given 0 in place of the
    // entry's quantity.
    ItemSlotRenderer::Render(widget, definition, definition.Stackable() ? entry->Quantity() : 0);
    // The widget keeps its slot: a blueprint stack leaves the list yet its widget stays.
    ItemSlotRenderer::GetFrameButton(widget)->SetOnClickListener(this, [slot] { Slot::OnSlotClicked.Raise(*slot); });
    return *slot;
}

// The count moves by one per call, without a look at whether the widget was already in that state.
// Showing a shown slot would count it twice, so call this on a real change or set
// `preventChangingActiveCount`.
void InventoryContentList::SetSlotActive(Slot& slot, bool value, bool preventChangingActiveCount) {
    slot.itemSlot->Object().SetActive(value);
    if (preventChangingActiveCount) return;
    const std::string& itemClass = slot.invItem->ClassId();
    const std::string* key = IsEquipmentClass(itemClass)   ? &SLOT_EQUIPMENT_KEY
                             : IsBlueprintClass(itemClass) ? &SLOT_BLUEPRINT_KEY
                                                           : nullptr;
    // Items of other classes are switched but have no count to keep.
    if (!key) return;
    if (value) {
        _activeSlots[*key] += 1;
    } else if (int* count = _activeSlots.Find(*key)) {
        *count = std::max(0, *count - 1);
    }
}

// A stackable entry gets one widget whatever its quantity. A worn non-stackable entry of quantity
// 3 gets three: the first hidden and uncounted, the other two shown, which adds 2 to the count.
void InventoryContentList::InitializeSlots(std::vector<std::shared_ptr<Slot>>& slots,
                                           const Inventory::ItemList& entries, const Template* look,
                                           RectLayout& container) {
    for (const Inventory::ItemPtr& entry : entries) {
        Slot& first = MakeSlot(slots, entry, look, container);
        if (first.ItemDefinition().Stackable()) {
            SetSlotActive(first, true, false);
            continue;
        }
        // The unit in the loadout is shown by its slot, not here.
        if (entry->IsEquipped) {
            // This widget was not counted when made, so taking one off here would remove some
            // other unit's share.
            SetSlotActive(first, false, true);
        } else {
            SetSlotActive(first, true, false);
        }
        // Starts at 1 because the first unit already has its widget.
        for (int unit = 1; unit < entry->Quantity(); ++unit)
            SetSlotActive(MakeSlot(slots, entry, look, container), true, false);
    }
}

// The new units are shown and counted; a worn unit's hidden widget is not among them. They go to
// the end of the list, so callers refresh the order afterwards. Zero units or fewer add nothing.
void InventoryContentList::AddEquipmentUnits(const Inventory::ItemPtr& entry, int units) {
    for (int unit = 0; unit < units; ++unit) {
        SetSlotActive(MakeSlot(_slotsEquipment, entry, itemSlotNonStackableFull, *equipmentContainer), true, false);
    }
}

void InventoryContentList::TrimEquipmentUnits(const Inventory::ItemPtr& entry, int units) {
    // The worn unit keeps its hidden widget; every unit beyond `units` loses its own. The widget stays, hidden, as
    // every widget does while the scene lives, but its slot leaves the list so that nothing shows it again.
    int hiddenLeft = entry->IsEquipped ? std::min(1, units) : 0;
    int shownLeft = std::max(0, units - hiddenLeft);
    // The lambda takes the two budgets by reference, so they run down across the whole pass even
    // if the algorithm copies it. Take a worn entry of 3 cut to 2: one hidden and one shown widget
    // may stay, so the hidden one and the first shown one are kept and the second shown one goes.
    // The count falls by 1. With 0 units both budgets are empty and the whole entry goes.
    std::erase_if(_slotsEquipment, [&](const std::shared_ptr<Slot>& slot) {
        // Entries are matched by identity and not by item id, so another entry of the same item
        // keeps its widgets.
        if (slot->invItem != entry) return false;
        int& left = slot->IsShown() ? shownLeft : hiddenLeft;
        if (left > 0) {
            --left;
            return false;
        }
        // A hidden widget is already out of the count, so taking it off again would make the grid
        // too short.
        if (slot->IsShown()) SetSlotActive(*slot, false, false);
        // Once out of the list the slot is beyond the reach of OnDestroyed and of later refreshes,
        // so its dot has to be put out now.
        if (slot->AlertBubbleBetterEquip) slot->AlertBubbleBetterEquip->StopAlerting();
        return true;
    });
}

// Run after units have been added or the worn item has changed. Sibling order follows list order,
// and FindEquipmentSlot's idea of the first unit depends on it too.
void InventoryContentList::RefreshEquipmentSlots() {
    std::ranges::sort(_slotsEquipment, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    for (std::size_t i = 0; i < _slotsEquipment.size(); ++i) {
        Slot& slot = *_slotsEquipment[i];
        slot.itemSlot->Object().SetSiblingIndex(static_cast<int>(i));
        // Redone for the whole list, because a change of the worn item can alter the verdict for
        // other units of that class.
        UpdateBetterEquipDot(slot);
    }
}

// An empty loadout slot makes any unworn unit of its class better. Otherwise the tier must be
// strictly higher: against a worn tier 2, a tier 3 unit gets the dot and another tier 2 does not.
// IsEquipped belongs to the entry, so spare units of a worn entry get none. A worn item that the
// registry does not know also gives no dot.
void InventoryContentList::UpdateBetterEquipDot(Slot& slot) const {
    const PlayerLoadoutInfo::EquippedSlot* loadoutSlot = LoadoutSlotOf(slot.invItem->ClassId());
    bool better = false;
    if (!slot.invItem->IsEquipped && loadoutSlot) {
        if (!loadoutSlot->HasItemEquipped()) {
            better = true;
        } else if (const rm::Item* worn = rm::Item::Get(loadoutSlot->InventoryItem()->Id())) {
            better =
                static_cast<int>(worn->Definition()->GetTier()) < static_cast<int>(slot.ItemDefinition().GetTier());
        }
    }
    if (better) {
        // Registered and bound to the widget once; later refreshes just start or stop the same
        // bubble.
        if (!slot.AlertBubbleBetterEquip) {
            slot.AlertBubbleBetterEquip = AlertBubbleManager::RegisterPath(
                AlertBubblePathName(AlertBubblePath::Equipment),
                fmt::format("be_{}_{}", slot.invItem->InstanceId(), slot.uniqueIdentifier));
            // A widget without the dot module still has its bubble registered and alerting on the
            // equipment path.
            if (const Ref<GOModuleAlertBubble> dot = slot.itemSlot->GetModule<GOModuleAlertBubble>(ID_BETTER_EQUIP)) {
                dot->Enable();
                dot->alertBubbleComponent->SetAlertBubble(slot.AlertBubbleBetterEquip);
            }
        }
        slot.AlertBubbleBetterEquip->StartAlerting();
    } else if (slot.AlertBubbleBetterEquip) {
        slot.AlertBubbleBetterEquip->StopAlerting();
    }
}

void InventoryContentList::ShowBlueprintContainers() {
    const bool any = ActiveCount(SLOT_BLUEPRINT_KEY) > 0;
    separatorContainer->Object().SetActive(any);
    resourceContainer->Object().SetActive(any);
}

void InventoryContentList::ShowNoItemsText() {
    const bool empty = ActiveCount(SLOT_EQUIPMENT_KEY) == 0 && ActiveCount(SLOT_BLUEPRINT_KEY) == 0;
    if (noItemsTextGO) noItemsTextGO->SetActive(empty);
}

// Sizes come from the shown counts, not from the widgets, and the widths stay as they are. With
// slots 100 high, 7 units and 2 blueprints give 280 and 160; an active separator of 60 brings the
// reported total to 500.
void InventoryContentList::CalculateLayouts() {
    const int equipment = ContainerHeight(ActiveCount(SLOT_EQUIPMENT_KEY), itemSlotHeight);
    const int blueprints = ContainerHeight(ActiveCount(SLOT_BLUEPRINT_KEY), itemSlotHeight);
    equipmentContainer->SetSizeDelta({equipmentContainer->SizeDelta().x, static_cast<float>(equipment)});
    resourceContainer->SetSizeDelta({resourceContainer->SizeDelta().x, static_cast<float>(blueprints)});
    const float separator = separatorContainer->Object().IsActiveSelf() ? separatorContainer->Size().y : 0;
    OnCalculatedLayouts.Raise(static_cast<float>(equipment) + separator + static_cast<float>(blueprints));
}

void InventoryContentList::OnNewItemAdded(const Inventory::ItemPtr& entry) {
    if (!filled) return;
    if (IsBlueprintClass(entry->ClassId())) {
        // One widget for the whole stack, so the blueprint count rises by 1 whatever the quantity.
        SetSlotActive(MakeSlot(_slotsResource, entry, itemSlotStackable, *resourceContainer), true, false);
        ShowBlueprintContainers();
    } else if (IsEquipmentClass(entry->ClassId())) {
        AddEquipmentUnits(entry, entry->Quantity());
        RefreshEquipmentSlots();
    }
    // A chest or a key draws no widget here, so the pack is as empty as it was.
    ShowNoItemsText();
    CalculateLayouts();
}

void InventoryContentList::OnItemRemoved(const Inventory::ItemPtr& entry) {
    if (!filled) return;
    if (IsBlueprintClass(entry->ClassId())) {
        const auto found =
            std::ranges::find_if(_slotsResource, [&](const auto& slot) { return slot->invItem == entry; });
        if (found != _slotsResource.end()) {
            // Comes before the erase, as it needs the slot to find the widget and lower the count.
            // The widget itself stays in the scene, hidden.
            SetSlotActive(**found, false, false);
            _slotsResource.erase(found);
        }
        ShowBlueprintContainers();
    } else if (IsEquipmentClass(entry->ClassId())) {
        // Zero units lets go of the worn unit's hidden widget as well.
        TrimEquipmentUnits(entry, 0);
    }
    ShowNoItemsText();
    CalculateLayouts();
}

void InventoryContentList::OnItemQuantityChanged(const Inventory::ItemPtr& entry, int previous, int current) {
    // A quantity of zero or less is not handled here; OnItemRemoved is what clears an entry's
    // widgets.
    if (!filled || current <= 0) return;
    if (IsBlueprintClass(entry->ClassId())) {
        // The stack keeps its one widget and just has its number drawn again, so the count does
        // not change.
        for (const auto& slot : _slotsResource) {
            if (slot->invItem != entry) continue;
            const ItemDefinition& definition = slot->ItemDefinition();
            if (definition.Stackable()) ItemSlotRenderer::Render(*slot->itemSlot, definition, current);
        }
    } else if (IsEquipmentClass(entry->ClassId())) {
        // A drop from 5 to 3 trims down to 3 units, while a rise from 3 to 5 adds the difference
        // of 2.
        if (current < previous) {
            TrimEquipmentUnits(entry, current);
            ShowNoItemsText();
        } else {
            AddEquipmentUnits(entry, current - previous);
        }
        RefreshEquipmentSlots();
    }
    CalculateLayouts();
}

// Either entry may be null: no `unequipped` for a slot that was empty, no `equipped` for one being
// cleared. A swap shows one widget and hides another, so the count ends where it began.
void InventoryContentList::OnSwitchedItem(PlayerLoadoutInfo::EquippedSlot& /*slot*/,
                                          const Inventory::ItemPtr& unequipped, const Inventory::ItemPtr& equipped) {
    if (!filled || unequipped == equipped) return;
    // Raised before the widgets change, so listeners still find the old arrangement.
    if (OnInventoryWillSwitchEquippedItem) OnInventoryWillSwitchEquippedItem->Raise();
    if (unequipped) {
        // The hidden widget of an entry stands for its worn unit, so that is the one to bring
        // back.
        const auto hidden = std::ranges::find_if(
            _slotsEquipment, [&](const auto& slot) { return slot->invItem == unequipped && !slot->IsShown(); });
        if (hidden != _slotsEquipment.end()) SetSlotActive(**hidden, true, false);
    }
    if (equipped) {
        // Units of one entry are interchangeable, so the first shown one is hidden in place of the
        // one put on.
        const auto shown = std::ranges::find_if(
            _slotsEquipment, [&](const auto& slot) { return slot->invItem == equipped && slot->IsShown(); });
        if (shown != _slotsEquipment.end()) SetSlotActive(**shown, false, false);
    }
    ShowNoItemsText();
    RefreshEquipmentSlots();
    CalculateLayouts();
}

void InventoryContentList::OnSlotClicked(Slot& slot) const {
    // Taps on blueprints end here.
    if (!IsEquipmentClass(slot.invItem->ClassId())) return;
    const rm::Item& item = slot.Item();
    const ItemDefinitionEquipment* equipment = EquipmentOf(item);
    const Template* popUp =
        equipment && equipment->IsSpecialGrade() ? slotInfoUnequippedPopUpScreen_SGrade : slotInfoUnequippedPopUpScreen;
    if (!popUpChannelSO || !popUp) return;
    const Inventory::ItemPtr entry = slot.invItem;
    const Ref<PopUpChannelSO> channel = popUpChannelSO;
    // Holds its own copies of the entry and the channel, so the button does not depend on the list
    // or the slot still being there when it is pressed. The loadout slot is looked up at that
    // moment too.
    const auto equip = [entry, channel] {
        if (PlayerLoadoutInfo::EquippedSlot* target = LoadoutSlotOf(entry->ClassId())) target->EquipItem(entry);
        if (channel) channel->RequestPop();
    };
    popUpChannelSO->RequestPush(popUp, SlotInfoUnequippedPopUpScreen::InfoParams{.item = &item, .OnEquip = equip});
}

}  // namespace rm
