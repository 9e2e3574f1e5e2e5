#include "content/gameplay/backpack_items.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>

#include "content/gameplay/hero_content.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/assets/json_node.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/constants.h"
#include "merge/active_merge_item.h"
#include "merge/ad_bubble.h"
#include "merge/backpack_item_database.h"
#include "merge/cell_merge_item.h"
#include "merge/item_merge_pivot.h"
#include "merge/merge_item_template_data.h"

namespace rm {
namespace {

constexpr float cell = MergeItem::cellSize;
constexpr int highestTier = 4;
/// Room between the frames of neighbouring items, so that each reads on its own.
constexpr float tileGap = 6;
constexpr float artInset = 14;
constexpr float numberSize = 52;
constexpr float badgeSize = 64;

/// The rectangle an item's shape spans, with its pivot on the centre of the cell at offset (0, 0): placed at p, the
/// item covers p - o, so its cells lie to the left of and above that one.
struct ShapeBox {
    Vec2 size;
    Vec2 pivot;
};

ShapeBox BoxOf(const std::vector<Vec2Int>& shape) {
    Vec2Int low = shape.front();
    Vec2Int high = shape.front();
    for (const Vec2Int offset : shape) {
        low = glm::min(low, offset);
        high = glm::max(high, offset);
    }
    const Vec2 size = Vec2(high - low + 1) * cell;
    return {size,
            {(static_cast<float>(high.x) * cell + cell / 2) / size.x,
             (cell / 2 - static_cast<float>(low.y) * cell) / size.y}};
}

/// Where the cell at `offset` lies in the item's rectangle, from its lower left.
Vec2 CellCentre(const ShapeBox& box, Vec2Int offset) {
    return box.pivot * box.size + Vec2(-static_cast<float>(offset.x), static_cast<float>(offset.y)) * cell;
}

bool FillsItsBox(const std::vector<Vec2Int>& shape, const ShapeBox& box) {
    return static_cast<float>(shape.size()) * cell * cell == box.size.x * box.size.y;
}

Builder ItemRoot(Builder root, const std::vector<Vec2Int>& shape, MergeItem& item) {
    const ShapeBox box = BoxOf(shape);
    root.Size(box.size).Pivot(box.pivot);
    item.SetShapeOffsets(shape);
    item.canvasGroup = root.Add<CanvasGroup>();
    return root;
}

/// One frame over a rectangle, or one a cell where the shape leaves a corner out.
void Frames(Builder root, const std::vector<Vec2Int>& shape, const char* art) {
    const ShapeBox box = BoxOf(shape);
    if (FillsItsBox(shape, box)) {
        kit::Backing(root.Box("frame").Stretch(Insets::All(tileGap / 2)), art);
        return;
    }
    for (const Vec2Int offset : shape) {
        const Builder tile = root.Box(fmt::format("frame_{}_{}", offset.x, offset.y))
                                 .Size(Vec2(cell - tileGap))
                                 .Place(Anchor::BottomLeft, CellCentre(box, offset));
        kit::Backing(tile, art);
    }
}

Text& Outlined(Builder box, std::string content, float size) {
    Text& text = kit::Paragraph(box, std::move(content));
    text.style.weight = FontWeight::Black;
    text.style.fontSize = size;
    text.style.wrap = false;
    return text;
}

std::string Say(const std::string& key) {
    return Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, key);
}

void AdBadge(Builder root, MergeItem& item) {
    const Builder badge = root.Box("ad").Pin(Anchor::TopLeft, {-10, 14}).Size({150, 64}).Inactive();
    kit::Backing(badge, "ui/pill");
    auto& bubble = badge.Add<AdBubble>();
    bubble.iconImage = kit::Picture(badge.Box("icon").Pin(Anchor::Left, {6, 0}).Size(Vec2(52)), "icons/ad");
    bubble.adQtyText = Outlined(badge.Box("count").Stretch({58, 4, 8, 4}), "", kit::TextSize::small);
    item.adBubble = bubble;
}

void LuckyLabel(Builder root, MergeItem& item) {
    const Builder label = root.Box("lucky").Pin(Anchor::Top, {0, 40}).Size({260, 70});
    auto& group = label.Add<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    Outlined(label, Say("sys_backpack_lucky"), kit::TextSize::label).color = kit::Palette::gold;
    item.luckyTextCanvasGroup = group;
}

/// The whole item takes the finger and is where a partner is dropped: it lies over everything else of the item.
ItemMergePivot& Pivot(Builder root, MergeItem& item) {
    const Builder pivot = root.Box("pivot").Stretch();
    pivot.Add<Image>().color = Color::Clear();
    auto& hotSpot = pivot.Add<ItemMergePivot>();
    item.mergePivot = hotSpot;
    return hotSpot;
}

void BuildItem(Builder root, const BackpackItemData& data, int tier) {
    auto& item = root.Add<ActiveMergeItem>();
    ItemRoot(root, data.shape, item);
    item.itemID = data.id;
    item.icon = data.icon;
    item.tier = static_cast<MergeableMergeItem::Tier>(tier);
    item.targetType = data.target;
    item.activationBufferCategory = data.spacing;
    item.skillLevelManagerTemplate = &Hero().Caster(data.id, tier);
    if (tier < highestTier) item.nextTierMeageableMergeItemTemplate = &BackpackItemTemplate(data.id, tier + 1);

    Frames(root, data.shape, fmt::format("ui/slot_tier{}", tier).c_str());
    Image& art = root.Box("art").Stretch(Insets::All(artInset)).Add<Image>();
    art.sprite = data.art;
    art.preserveAspect = true;
    art.raycastTarget = false;

    // The number sits in the corner of the cell the item is placed by, its lower right.
    const ShapeBox box = BoxOf(data.shape);
    const Vec2 corner = CellCentre(box, {0, 0}) + Vec2(cell / 2 - numberSize / 2 - 8, -cell / 2 + numberSize / 2 + 4);
    Outlined(root.Box("tier").Size(Vec2(numberSize)).Place(Anchor::BottomLeft, corner), std::to_string(tier),
             numberSize);
    Builder max = root.Box("max").Pin(Anchor::TopRight, {12, 16}).Size({badgeSize * 1.6f, badgeSize});
    // A tier-four item wears its badge from the start, whether merged or offered.
    if (tier < highestTier) max = max.Inactive();
    kit::Picture(max, "backpack/max_tag");
    item.maxTag = max.Object();

    AdBadge(root, item);
    LuckyLabel(root, item);
    Pivot(root, item).mergeableMergeItem = item;
}

void BuildPiece(Builder root, const CellPieceData& data) {
    auto& piece = root.Add<CellMergeItem>();
    ItemRoot(root, data.shape, piece);
    piece.itemID = data.id;
    const ShapeBox box = BoxOf(data.shape);
    for (const Vec2Int offset : data.shape) {
        const Builder tile = root.Box(fmt::format("patch_{}_{}", offset.x, offset.y))
                                 .Size(Vec2(cell - tileGap))
                                 .Place(Anchor::BottomLeft, CellCentre(box, offset));
        kit::Picture(tile, "backpack/cell_piece");
    }
    AdBadge(root, piece);
    LuckyLabel(root, piece);
    // A piece merges with nothing, so its hot spot names no item: it only centres the piece under the finger.
    Pivot(root, piece);
}

struct Templates {
    std::deque<Template> all;
    std::map<std::string, const Template*, std::less<>> byName;
};

std::string ItemName(std::string_view id, int tier) {
    return fmt::format("{}_t{}", id, tier);
}

Templates& Built() {
    static Templates templates = [] {
        Templates made;
        for (const BackpackItemData& data : BackpackItemDatabase::Get().Items()) {
            // Highest tier first, so that each tier's data can name the one above it.
            for (int tier = highestTier; tier >= 1; --tier) {
                const MergeItemTemplateData about{
                    .itemID = data.id,
                    .mergeable = true,
                    .tier = static_cast<MergeableMergeItem::Tier>(tier),
                    .nextTier = tier < highestTier ? made.byName.at(ItemName(data.id, tier + 1)) : nullptr};
                const Template& added = made.all.emplace_back(
                    ItemName(data.id, tier), [&data, tier](Builder root) { BuildItem(root, data, tier); }, about);
                made.byName.emplace(added.Name(), &added);
            }
        }
        for (const CellPieceData& data : BackpackItemDatabase::Get().CellPieces()) {
            const Template& added = made.all.emplace_back(data.id, [&data](Builder root) { BuildPiece(root, data); });
            made.byName.emplace(added.Name(), &added);
        }
        return made;
    }();
    return templates;
}

const Template& Named(const std::string& name) {
    const Templates& templates = Built();
    const auto found = templates.byName.find(name);
    if (found == templates.byName.end()) {
        throw DataError(fmt::format("{}: no item or piece is named '{}'", BackpackItemDatabase::file, name));
    }
    return *found->second;
}

}  // namespace

const Template& BackpackItemTemplate(std::string_view id, int tier) {
    return Named(ItemName(id, std::clamp(tier, 1, highestTier)));
}

const Template& CellPieceTemplate(std::string_view id) {
    return Named(std::string(id));
}

}  // namespace rm
