/*
 * Renders item definitions into the kit's slot widget and checks which of its modules show and
 * what they hold. The fixture adds equipment of its own at tiers the shipped database lacks, and
 * both tests draw from the two sources. One test refills a single slot with case after case; the
 * other lays a row of items out in a grid at two screen heights and saves a picture of each.
 */
#include <filesystem>
#include <memory>

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/app/app.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/image.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item_database_file.h"
#include "items/item_slot_renderer.h"
#include "platform/asset_files.h"
#include "platform/window.h"
#include "support/engine_test.h"
#include "support/offscreen_display.h"

namespace rm {
namespace {

// Side of a square slot in canvas units; the grid's cells use the same value, so slot and cell
// agree.
constexpr float slotSide = 190;

/// The shipped items, and pieces at the sub-tiers that only merging reaches, for slots of every tier and kind.
class ItemSlotWidgetTest : public EngineTest {
protected:
    // Each extra piece is a copy of one shipped gun with another tier, so it has that gun's name,
    // icon and category. The cast is to a reference and throws if the shipped item is no
    // equipment. The order of the tiers matters: the cases below pick T5 as subTiers[2] and T5_4
    // as subTiers[3].
    ItemSlotWidgetTest() {
        // The build's copy of the assets, which has the fonts beside the art.
        AssetFiles::SetRoot(std::filesystem::canonical("/proc/self/exe").parent_path() / "assets");
        const auto& moonbeam = dynamic_cast<const ItemDefinitionEquipment&>(Shipped("gun_moonbeam_t4"));
        for (const Tier tier : {Tier::T3_1, Tier::T4_2, Tier::T5, Tier::T5_4, Tier::T6}) {
            auto& merged = *subTiers.emplace_back(std::make_unique<ItemDefinitionEquipment>(moonbeam.name));
            merged.icon = moonbeam.icon;
            merged.category = moonbeam.category;
            merged.itemSharedDataTier = moonbeam.itemSharedDataTier;
            merged.itemSharedDataCategory = moonbeam.itemSharedDataCategory;
            merged.tier = tier;
            // Set from the tier rather than copied from the gun: T3_1 and T4_2 go without the
            // mark, while T5, T5_4 and T6 carry it.
            merged.isSpecialGrade = tier >= Tier::T5;
        }
    }

    // Searches the list from the start and returns the first match. An unknown id throws, so a
    // misspelt or removed item fails the test by name instead of yielding a null reference.
    static const ItemDefinition& Shipped(std::string_view id) {
        for (const Ref<ItemDefinition>& definition : ItemDatabaseFile::Shipped().items) {
            if (definition->name == id) return *definition;
        }
        throw std::invalid_argument("no item " + std::string(id));
    }

    /// Every kind of item, at every tier there is, with and without counts.
    std::vector<std::pair<const ItemDefinition*, int>> Row() const {
        // The pointers are borrowed from the database and from subTiers, so the row must not
        // outlive the fixture. Stackable items get a count of 1250 and the others 0, for which a
        // slot shows no count; fourteen shipped items and five extra pieces make 19 slots.
        std::vector<std::pair<const ItemDefinition*, int>> row;
        for (const char* id : {"resource_sc", "resource_hc", "resource_en", "blueprint_gun", "chest_t1", "chest_t2",
                               "chest_t3", "chest_key_t1", "noads_card", "gloves_mittens_t1", "vest_ranger_t2",
                               "helmet_headlamp_t3", "backpack_wisp_t4", "scope_owl_t3"}) {
            const ItemDefinition& definition = Shipped(id);
            row.emplace_back(&definition, definition.Stackable() ? 1250 : 0);
        }
        for (const auto& merged : subTiers) row.emplace_back(merged.get(), 0);
        return row;
    }

    // Held by pointer so that the definitions keep their addresses while the vector grows; slots
    // and cases refer to them directly.
    std::vector<std::unique_ptr<ItemDefinitionEquipment>> subTiers;
};

ModularSceneObject& SlotIn(Builder parent) {
    return kit::ItemSlotWidget(parent.Box("slot").Size(Vec2(slotSide)));
}

// Asks for the object's own active flag, not whether its parents are active too. The module must
// exist in the slot, since the result of the lookup is used unchecked.
bool Shows(ModularSceneObject& slot, const std::string& id) {
    return slot.GetModule<GOModule>(id)->Object().IsActiveSelf();
}

std::string TextOf(ModularSceneObject& slot, const std::string& id) {
    return slot.GetModule<GOModuleText>(id)->text->Content();
}

TEST_F(ItemSlotWidgetTest, ASlotShowsTheTierSubTierMarkAndCountOfItsItem) {
    struct Case {
        const char* what;
        const ItemDefinition* definition;
        int qty;
        const char* frame;
        bool category, sGrade;
        const char* subTier;  // Null when hidden.
        const char* quantity;
    };
    // The order is part of the test, since the slot keeps its state between cases: the coins show
    // x1250, and the empty stack after them must hide it again. A count of 1 still shows, as x1.
    // T5_4 takes the frame of T5, and its 4 goes into the sub-tier mark.
    const Case cases[] = {
        {"coins", &Shipped("resource_sc"), 1250, "ui/item_frame_t0", false, false, nullptr, "x1250"},
        {"a stack of none", &Shipped("chest_key_t1"), 0, "ui/item_frame_t1", false, false, nullptr, nullptr},
        {"a plain gun", &Shipped("gun_flare_t1"), 0, "ui/item_frame_t1", true, false, nullptr, nullptr},
        {"an S-grade gun", &Shipped("gun_moonbeam_t4"), 0, "ui/item_frame_t4", true, true, nullptr, nullptr},
        {"a whole tier", subTiers[2].get(), 0, "ui/item_frame_t5", true, true, nullptr, nullptr},
        {"a sub-tier", subTiers[3].get(), 1, "ui/item_frame_t5", true, true, "4", "x1"},
    };
    const Builder root = Builder(SceneObject::Create("ui")).Size({1, 1});
    root.Add<Canvas>();
    ModularSceneObject& slot = SlotIn(root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One widget for all, as a list fills its rows again.
        ItemSlotRenderer::Render(slot, *c.definition, c.qty);
        EXPECT_EQ(ItemSlotRenderer::GetFrameButton(slot)->image->sprite->Name(), c.frame);
        EXPECT_EQ(slot.GetModule<GOModuleImage>(ItemSlotRenderer::ID_ICON)->image->sprite, c.definition->Icon());
        EXPECT_EQ(Shows(slot, ItemSlotRenderer::ID_CATEGORY_ICON), c.category);
        EXPECT_EQ(Shows(slot, ItemSlotRenderer::ID_S_GRADE_ICON), c.sGrade);
        EXPECT_EQ(Shows(slot, ItemSlotRenderer::ID_SUB_TIER), c.subTier != nullptr);
        // The text is compared when one is expected, because comparing a std::string with a null
        // character pointer is undefined. A hidden mark may keep its old text.
        if (c.subTier) EXPECT_EQ(TextOf(slot, ItemSlotRenderer::ID_SUB_TIER), c.subTier);
        EXPECT_EQ(Shows(slot, ItemSlotRenderer::ID_QUANTITY), c.quantity != nullptr);
        if (c.quantity) EXPECT_EQ(TextOf(slot, ItemSlotRenderer::ID_QUANTITY), c.quantity);
    }

    // A bare widget of frame and icon is enough; one without its icon is a mistake in its template.
    SceneObject& bare = SceneObject::Create("bare", root.Object());
    // The list of modules is filled by hand with the frame alone, so Render finds no icon and has
    // to throw. The widget hangs under the root and goes with it below.
    ModularSceneObject& minimal = bare.Add<ModularSceneObject>();
    auto& frame = bare.Add<GOModuleButton>(ItemSlotRenderer::ID_FRAME_CB);
    frame.image = bare.Add<Image>();
    minimal.modules = {&frame};
    EXPECT_THROW(ItemSlotRenderer::Render(minimal, Shipped("chest_t1"), 3), std::invalid_argument);
    Destroy(root);
    RunFrames();
}

/// Where the pictures of screens are kept, to be looked at after a change.
std::filesystem::path PictureOf(const std::string& screen) {
    // Relative to the working directory of the run. Creating a folder that already exists is no
    // error, so every picture may ask for it.
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (screen + ".png");
}

// Mainly produces pictures for the eye; the one expectation checks that the window has the height
// asked for. The display is made anew in each round and outlives the scene drawn on it.
TEST_F(ItemSlotWidgetTest, ARowOfEverySlotAtPhoneSizes) {
    for (const auto& [width, height] : {std::pair(1080, 1920), std::pair(1080, 2520)}) {
        SCOPED_TRACE(height);
        const OffscreenDisplay display(width, height);
        Scene& scene = LoadScene([this](SceneBuilder& builder) {
            const Builder ui = builder.Root("canvas").Size({1, 1});
            ui.Add<Canvas>();
            ui.Box("backdrop").Stretch().Add<Image>().color = kit::Palette::panel;
            const Builder panel = kit::Panel(ui.Box("panel").Stretch({40, 200, 40, 200}), kit::PanelStyle::Cream);
            kit::Title(panel.Box("title").TopBand(140, {0, 30, 0, 0}), "Every item");
            // Insets of 40 on both sides, twice over, leave 1080 - 160 = 920 units. Four cells
            // with three gaps take 760 + 108 = 868, while a fifth would need 1094.
            const Builder slots = panel.Box("slots").Stretch({40, 200, 40, 40});
            GridLayout& grid = slots.Add<GridLayout>();
            grid.cellSize = Vec2(slotSide);
            grid.spacing = Vec2(36);
            grid.childAlignment = Anchor::Top;
            for (const auto& [definition, qty] : Row()) {
                ItemSlotRenderer::Render(SlotIn(slots), *definition, qty);
            }
        });
        // Frames run first so that the grid has placed its slots. DrawFrame then has to come
        // before SaveFrame, which stores what was drawn.
        RunFrames(2);
        DrawList list;
        App::DrawFrame(list);
        Window::SaveFrame(PictureOf("item_slots_" + std::to_string(height)));
        EXPECT_EQ(Window::PixelHeight(), height);
        // Unloaded before the next round loads its own scene, so that two sets of slots never
        // stand on the screen together.
        Scenes::Unload(scene.Name());
        RunFrames();
    }
}

}  // namespace
}  // namespace rm
