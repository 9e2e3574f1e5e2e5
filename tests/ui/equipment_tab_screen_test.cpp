#include "ui/equipment/equipment_tab_screen.h"

#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/rect_layout.h"
#include "support/engine_test.h"
#include "ui/equipment/inventory_content_list.h"

namespace rm {
namespace {

constexpr float inventoryHeight = 600;

/// A page with its scroll content over the whole view and an inventory area of 600 at the foot.
class EquipmentTabScreenTest : public EngineTest {
protected:
    ~EquipmentTabScreenTest() override { UnloadEveryScene(); }

    void Open() {
        LoadScene([this](SceneBuilder& scene) {
            const Builder canvas = scene.Root("canvas").Size({1, 1});
            canvas.Add<Canvas>();
            const Builder page = canvas.Box("page").Stretch();
            screen = &page.Add<EquipmentTabScreen>();
            const Builder viewport = page.Box("scroll").Stretch();
            auto& view = viewport.Add<ScrollView>();
            view.horizontal = false;
            const Builder content = viewport.Box("content").Stretch();
            view.content = &content.Layout();
            screen->scrollView = &view;
            screen->inventoryRect = &content.Box("inventory").BottomBand(inventoryHeight).Layout();
            screen->characterFrame = content.Box("frame").Object();
        });
    }

    float ContentBottom() const { return screen->scrollView->content->OffsetMin().y; }

    Ref<EquipmentTabScreen> screen;
};

TEST_F(EquipmentTabScreenTest, TheContentGrowsByWhatTheListNeedsBeyondItsRoom) {
    Open();
    // The list has 600 less the header's 75 to itself, and keeps 30 below its last row.
    InventoryContentList::OnCalculatedLayouts.Raise(1000);
    EXPECT_FLOAT_EQ(ContentBottom(), -(1000 + 30 - (inventoryHeight - 75)));
    InventoryContentList::OnCalculatedLayouts.Raise(100);
    EXPECT_FLOAT_EQ(ContentBottom(), 0) << "a short list leaves the page as tall as the view";
}

}  // namespace
}  // namespace rm
