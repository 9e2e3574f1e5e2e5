/*
 * Checks how a slot hands out its modules by id and kind, and what the modules then do to their
 * objects and buttons. The fixture builds a slot, fills its module list and collects the warnings
 * written to the log. The first look-up turns that list into a map, so modules have to be listed
 * before it. Later look-ups, enabling, disabling and click listeners work on what was mapped.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/custom_button.h"
#include "support/engine_test.h"

namespace rm {
namespace {

/// A slot template: a title, an icon, a button, and one module whose id was never filled in.
class ModulesTest : public EngineTest {
protected:
    ModulesTest() {
        Builder root(SceneObject::Create("slot"));
        slot = &root.Add<ModularSceneObject>();
        Builder title = root.Box("title");
        title.Add<Text>();
        Add<GOModuleText>(title, "title").text = title.Object().Find<Text>();
        Builder icon = root.Box("icon");
        Add<GOModuleImage>(icon, "icon").image = &icon.Add<Image>();
        Builder buy = root.Box("buy");
        buy.Add<Image>();
        auto& button = buy.Add<CustomButton>();
        button.targetImage = buy.Object().Find<Image>();
        Add<GOModuleCustomButton>(buy, "buy").customButton = &button;
        // The empty id keeps this module out of the map, which gives the single warning and leaves
        // its object untouched when all modules are disabled.
        Add<GOModuleSceneObject>(root.Box("unnamed"), "");
        Log::OnWritten.Add(this, [this](Log::Level level, const std::string& text) {
            if (level == Log::Level::Warning) warnings.push_back(text);
        });
    }

    // Adds a module and lists it in the slot. The first look-up empties that list, so the tests
    // that need an extra module call this before they ask for one.
    template <class T>
    T& Add(Builder object, std::string id) {
        T& module = object.Add<T>(std::move(id));
        slot->modules.emplace_back(&module);
        return module;
    }

    ModularSceneObject* slot;
    std::vector<std::string> warnings;
};

TEST_F(ModulesTest, FindsModulesByIdAndKindOnce) {
    // A missing id gives null and no warning. The one warning comes from the unnamed module, met
    // while the map is built.
    EXPECT_EQ(slot->GetModule<GOModuleText>("missing"), nullptr);
    EXPECT_THAT(warnings, testing::ElementsAre("Module is null or has an empty ID."));
    EXPECT_TRUE(slot->modules.empty()) << "The list is read once, then only the map is used";
    EXPECT_EQ(slot->GetModule<GOModuleText>("title")->text->Object().name, "title");
    EXPECT_EQ(slot->GetModule<GOModuleText>("Title"), nullptr) << "Ids are compared exactly";
    EXPECT_EQ(slot->GetModule<GOModuleSceneObject>(""), nullptr);
    // Still one warning after three more look-ups: the map is not built again, and a miss, even
    // for an empty id, stays silent.
    EXPECT_EQ(warnings.size(), 1u);

    // The id exists but belongs to an image module, so the look-up throws instead of returning
    // null as it does for an unknown id.
    try {
        slot->GetModule<GOModuleText>("icon");
        ADD_FAILURE() << "A module of another kind must not be handed out";
    } catch (const InvalidCastError& error) {
        EXPECT_STREQ(error.what(), "Module with ID icon is not of type GOModuleText.");
    }
}

TEST_F(ModulesTest, TwoModulesUnderOneIdFailTheLookUp) {
    // Listed before any look-up, so both "icon" entries meet when the map is built and the look-up
    // throws.
    Add<GOModuleImage>(Builder(slot->Object()).Box("second icon"), "icon");
    EXPECT_THROW(slot->GetModule<GOModuleImage>("icon"), std::invalid_argument);
}

TEST_F(ModulesTest, DisablingAllSwitchesOffEveryModuleAndEnablingChains) {
    auto icon = slot->GetModule<GOModuleImage>("icon");
    icon->Disable().Disable();
    EXPECT_FALSE(icon->Object().IsActiveSelf());
    icon->Enable().Enable();
    EXPECT_TRUE(icon->Object().IsActiveSelf());

    slot->DisableAllModules();
    for (const char* id : {"title", "icon", "buy"}) {
        EXPECT_FALSE(slot->Object().FindChild(id)->IsActiveSelf()) << id;
    }
    EXPECT_TRUE(slot->Object().FindChild("unnamed")->IsActiveSelf()) << "Never registered, so never switched off";
}

TEST_F(ModulesTest, AFilledAgainTemplateKeepsOneCodeListenerAndTheWiredOnes) {
    auto buy = slot->GetModule<GOModuleCustomButton>("buy");
    std::string calls;
    // A wired listener is kept apart from those set in code. The second accept listener therefore
    // replaces "first" but not "wired", and the deny listener stays quiet because only accept is
    // raised.
    buy->customButton->onClickAccept.Wire(this, [&] { calls += "wired "; });
    buy->SetOnClickAcceptListener(this, [&] { calls += "first "; });
    buy->SetOnClickAcceptListener(this, [&] { calls += "second "; });
    buy->SetOnClickDenyListener(this, [&] { calls += "deny "; });
    buy->customButton->onClickAccept.Raise();
    EXPECT_EQ(calls, "wired second ");
}

TEST_F(ModulesTest, APlainButtonModuleReplacesItsCodeListeners) {
    Builder root(slot->Object());
    auto& button = root.Add<Button>();
    auto& module = Add<GOModuleButton>(root, "plain");
    module.button = &button;
    int first = 0;
    int second = 0;
    // The setter returns the module, so calls can be chained, and each call drops the code
    // listener set before it.
    module.SetOnClickListener(this, [&] { ++first; }).SetOnClickListener(this, [&] { ++second; });
    button.onClick.Raise();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace rm
