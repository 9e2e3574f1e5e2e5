/*
 * Checks what the renderer puts into a draw list, from the order of drawables to the vertices of
 * sprites, materials and rigs. Load defines a scene with a camera, loads it, runs frames and
 * builds the list; a test that changes something afterwards builds again before it looks. Results
 * are read from the list's vertices, from the renderer's counts for the last frame, or from the
 * names that marker drawables write down when they are asked to draw.
 */
#include "engine/render/renderer.h"

#include <numeric>
#include <tuple>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_rig.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Holds the names in drawing order. Building a frame does not empty it, so a test that builds
// another one clears it first.
std::vector<std::string> drawn;

/// Draws nothing, but says when it was asked to.
class Marker final : public Drawable {
public:
    SortKey key;
    bool fails = false;

    SortKey Key() const override { return key; }
    void Draw(DrawList&) override {
        // Throws before writing its name, so a failed marker leaves no trace in the list of names.
        if (fails) throw std::runtime_error("marker failed");
        drawn.push_back(Object().name);
    }
};

/// Each test begins in a scene of its own, alone, seen by a camera 10 units high on a 1080 by 1920 window.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        // The window size and the names are shared by all tests, so both are set before each one.
        Screen::SetWindow({1080, 1920});
        drawn.clear();
    }

    void Load(const std::function<void(SceneBuilder&)>& build) {
        // The function is copied into the scene's definition, which may be kept after this call.
        // It has run by the time Load returns, so tests can fill their local references from it.
        Scenes::Define("Render", [build](SceneBuilder& scene) {
            scene.Root("camera").At(0, 0, -10).Add<Camera>().SetOrthographicSize(5);
            build(scene);
        });
        Scenes::Load("Render", LoadSceneMode::Single);
        RunFrames();
        Renderer::BuildFrame(list);
    }

    SpriteRenderer& AddSprite(SceneBuilder& scene, const char* art, Vec3 at = Vec3(0)) {
        auto& renderer = scene.Root(art).At(at.x, at.y, at.z).Add<SpriteRenderer>();
        renderer.sprite = &Sprite::Get(art);
        return renderer;
    }

    DrawList list;
};

TEST_F(RenderTest, SortsByLayerOrderAndDepthAndBreaksTiesByEnableOrder) {
    Load([](SceneBuilder& scene) {
        const auto mark = [&](const char* name, SortKey key) { scene.Root(name).Add<Marker>().key = key; };
        // Keys compare layer, then order, then depth, with the smaller drawn first. Layer 1
        // therefore comes last in spite of its order of -5, and order 3 comes after order 0 in
        // spite of its depth of -100.
        mark("front layer", {1, -5, 0});
        mark("tie 1", {0, 0, 0});
        mark("high order", {0, 3, -100});
        mark("tie 2", {0, 0, 0});
        mark("nearer", {0, 0, 1});
        mark("low order", {0, -1, 50});
    });
    EXPECT_THAT(drawn, ElementsAre("low order", "tie 1", "tie 2", "nearer", "high order", "front layer"));
    EXPECT_EQ(Renderer::LastFrame().drawables, 6);
}

TEST_F(RenderTest, KeepsTheOrderTrueAsDrawablesComeGoAndChangeKeysFromFrameToFrame) {
    constexpr int count = 40;
    std::vector<Ref<Marker>> markers;
    Load([&](SceneBuilder& scene) {
        for (int i = 0; i < count; ++i) {
            Marker& marker = scene.Root(std::to_string(i)).Add<Marker>();
            marker.key = {0, i, 0};
            markers.emplace_back(&marker);
        }
    });
    // A model of the tie rule: each marker has the number of its latest enabling, starting at 0 to
    // 39 in the order of creation.
    std::vector<int> enabledAt(count);  // Ties go in the order of these.
    std::iota(enabledAt.begin(), enabledAt.end(), 0);
    int enabling = count;
    const auto toggle = [&](int index) {
        markers[index]->SetEnabled(!markers[index]->IsEnabled());
        // Coming back counts as a new enabling, so a returning marker gets 40 or more and goes
        // behind those of the same order that stayed.
        if (markers[index]->IsEnabled()) enabledAt[index] = enabling++;
    };
    RandomGenerator random{7};
    for (int frame = 0; frame < 30; ++frame) {
        // Some change places, often onto another's, some leave or come back, and one leaves and comes back between
        // two frames.
        for (int i = 0; i < 5; ++i) {
            const int index = random.Int(0, count);
            // Eleven possible orders for 40 markers make ties frequent, which is where the
            // enabling order matters.
            markers[index]->key.order = random.Int(0, count / 4 + 1);
            toggle(index);
        }
        // Two toggles leave the marker enabled but with a new number. Its place among equals
        // changes although the set of enabled markers looks the same as before.
        if (markers[frame]->IsEnabled()) {
            toggle(frame);
            toggle(frame);
        }
        drawn.clear();
        Renderer::BuildFrame(list);

        // Tuples compare by order and then by the enabling number. Those numbers are unique, so
        // the name never decides, and layer and depth can be left out because they stay 0 for
        // every marker.
        std::vector<std::tuple<int, int, std::string>> expected;
        for (int i = 0; i < count; ++i) {
            if (markers[i]->IsEnabled()) expected.emplace_back(markers[i]->key.order, enabledAt[i], std::to_string(i));
        }
        std::ranges::sort(expected);
        std::vector<std::string> names;
        for (const auto& [order, rank, name] : expected) names.push_back(name);
        ASSERT_EQ(drawn, names) << "frame " << frame;
    }
}

TEST_F(RenderTest, SkipsDisabledDrawablesAndCarriesOnPastOneThatFails) {
    Ref<Marker> hidden;
    Load([&](SceneBuilder& scene) {
        // The failing marker is enabled first and shares its key with the others, so the later
        // names show that drawing went on after the error.
        scene.Root("first").Add<Marker>().fails = true;
        scene.Root("second").Add<Marker>();
        hidden = scene.Root("hidden").Add<Marker>();
        scene.Root("inactive").Inactive().Add<Marker>();
    });
    ExpectError("marker failed");
    EXPECT_THAT(drawn, ElementsAre("second", "hidden"));

    drawn.clear();
    hidden->SetEnabled(false);
    Renderer::BuildFrame(list);
    // The failing marker is asked again in this second frame, so its error is raised and expected
    // a second time.
    ExpectError("marker failed");
    EXPECT_THAT(drawn, ElementsAre("second"));
}

TEST_F(RenderTest, ManySpritesOfOnePageMakeOneBatch) {
    Load([&](SceneBuilder& scene) {
        // The rows run from -4.5 to 4.5 and the columns from -2.5 to 2, within a view whose half
        // width is 5 * 1080 / 1920 = 2.8125. Pictures alternate and the sorting orders mix, yet
        // neither may split the batch. Two triangles for each of 200 sprites make 400.
        for (int i = 0; i < 200; ++i) {
            AddSprite(scene, i % 2 ? "icons/coin" : "icons/gem", Vec3(i % 10 * 0.5f - 2.5f, i / 20 - 4.5f, 0))
                .sortingOrder = i % 3;
        }
    });
    EXPECT_EQ(Renderer::LastFrame().batches, 1);
    EXPECT_EQ(Renderer::LastFrame().triangles, 400);
}

TEST_F(RenderTest, ASpriteStandsOnItsPivotAndScalesWithTheCamera) {
    Load([&](SceneBuilder& scene) { AddSprite(scene, "actors/hero", {1, -2, 0}); });
    // 192 by 228 file units are 1.92 by 2.28 world units, and the view is 10 high: 192 pixels a unit.
    ASSERT_THAT(list.Vertices(), SizeIs(4));
    // A quad's vertices start at the upper left, and the one at index 2 is the opposite corner.
    const Vertex upperLeft = list.Vertices()[0], lowerRight = list.Vertices()[2];
    const float pixelsPerUnit = 192;
    // Screen y grows downwards from the middle at (540, 960), so the world point (1, -2) lands at
    // (732, 1344).
    const Vec2 feet(540 + 1 * pixelsPerUnit, 960 + 2 * pixelsPerUnit);
    // The pivot lies in the middle of the width, 0.96 units from either side, and 0.14 units above
    // the lower edge.
    EXPECT_NEAR(upperLeft.x, feet.x - 0.96f * pixelsPerUnit, 0.01f);
    EXPECT_NEAR(lowerRight.y, feet.y + 0.14f * pixelsPerUnit, 0.01f);
    EXPECT_NEAR(lowerRight.y - upperLeft.y, 2.28f * pixelsPerUnit, 0.01f);
    // Drawn at 1.92 pixels to a file unit, it was rasterised at the next quarter octave up.
    EXPECT_EQ(Sprite::Get("actors/hero").Region(1.92f).pixels.x, 192 * 2);
}

TEST_F(RenderTest, FlipsMirrorThePictureAboutThePivot) {
    Ref<SpriteRenderer> hero;
    Load([&](SceneBuilder& scene) { hero = AddSprite(scene, "actors/hero"); });
    // Copied, because the next BuildFrame refills the list that holds these vertices.
    const std::vector<Vertex> plain(list.Vertices().begin(), list.Vertices().end());
    hero->flipX = true;
    hero->flipY = true;
    Renderer::BuildFrame(list);
    const auto flipped = list.Vertices();
    // The first vertex stays the upper left corner on screen. A flip in x therefore gives it the u
    // of the upper right corner, and a flip in y the v of the lower one.
    EXPECT_FLOAT_EQ(flipped[0].u, plain[1].u);
    EXPECT_FLOAT_EQ(flipped[0].v, plain[2].v);
    // The pivot sits near the feet, so the flipped picture hangs below it.
    EXPECT_NEAR(flipped[0].y, 960 - 0.14f * 192, 0.01f);
}

TEST_F(RenderTest, MaterialPropertiesFlashOverrideFadeAndScroll) {
    Ref<SpriteRenderer> coin;
    auto shared = std::make_shared<Material>();
    Load([&](SceneBuilder& scene) {
        coin = AddSprite(scene, "icons/coin");
        coin->sharedMaterial = shared;
    });
    ASSERT_THAT(list.Vertices(), SizeIs(4));

    struct Case {
        const char* what;
        std::function<void(SpriteRenderer&)> set;
        std::size_t quads;
        Rgba8 lastColor;
    };
    // Overlays are drawn as a further quad after the picture, so the last vertex shows their
    // colour. Half a flash gives an alpha of 128 and an override of 0.25 gives 64. A hit starts as
    // a full white overlay and is gone a second later. Fading scales the picture's own alpha, and
    // at 0 no quad is made, so that case has no colour to compare.
    const std::vector<Case> cases = {
        {"half a red flash",
         [](SpriteRenderer& r) {
             r.properties.SetFloat(Material::flashAmount, 0.5f);
             r.properties.SetColor(Material::flashColor, Color::Hex(0xff0000));
         },
         2,
         {255, 0, 0, 128}},
        {"a hit just now",
         [](SpriteRenderer& r) { r.properties.SetFloat(Material::hitTime, Time::Now()); },
         2,
         {255, 255, 255, 255}},
        {"a hit long ago",
         [](SpriteRenderer& r) { r.properties.SetFloat(Material::hitTime, Time::Now() - 1); },
         1,
         {255, 255, 255, 255}},
        {"an override",
         [](SpriteRenderer& r) { r.properties.SetColor(Material::overrideColor, {0, 0, 1, 0.25f}); },
         2,
         {0, 0, 255, 64}},
        {"half faded", [](SpriteRenderer& r) { r.properties.SetFloat(Material::fade, 0.5f); }, 1, {255, 255, 255, 128}},
        {"faded out", [](SpriteRenderer& r) { r.properties.SetFloat(Material::fade, 0); }, 0, {}},
        {"scrolled by the shared material",
         [&](SpriteRenderer&) { shared->SetVector(Material::offset, {0.25f, 0, 0, 0}); },
         2,
         {255, 255, 255, 255}},
        {"tiled twice and scrolled",
         [&](SpriteRenderer&) {
             // With two tiles, x runs from 0.25 to 2.25 and is cut at 1 and 2 into three pieces,
             // while y runs from 0.5 to 1.5 and is cut at 1 into two, which makes 3 * 2 = 6 quads.
             // A scroll without tiling is cut once and makes two.
             shared->SetVector(Material::offset, {0.25f, 0.5f, 0, 0});
             shared->SetVector(Material::tiling, {2, 1, 0, 0});
         },
         6,
         {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        // The sprite and its shared material serve all cases, so both are emptied first, or one
        // case's settings would show in the next.
        coin->properties.Clear();
        shared->Clear();
        c.set(*coin);
        Renderer::BuildFrame(list);
        EXPECT_EQ(list.Vertices().size(), c.quads * 4) << c.what;
        if (c.quads > 0) EXPECT_EQ(list.Vertices().back().color, c.lastColor) << c.what;
    }

    // Scrolled by a quarter, the first piece starts a quarter into the picture and ends at its edge.
    shared->Clear();
    shared->SetVector(Material::offset, {0.25f, 0, 0, 0});
    Renderer::BuildFrame(list);
    // The region is asked for at the scale the view uses, 1.92 pixels to a file unit, as the drawn
    // vertices take their u from the picture made for that scale.
    const AtlasRegion& region = Sprite::Get("icons/coin").Region(1.92f / 1);
    const float width = region.uvMax.x - region.uvMin.x;
    EXPECT_NEAR(list.Vertices()[0].u, region.uvMin.x + width / 4, 1e-6f);
    EXPECT_NEAR(list.Vertices()[1].u, region.uvMax.x, 1e-6f);
    // The first piece shows the picture from 0.25 to 1, so it covers 0.75 of the sprite's width on
    // screen.
    EXPECT_NEAR(list.Vertices()[1].x - list.Vertices()[0].x, 0.75f * Sprite::Get("icons/coin").Size().x * 1.92f, 0.01f);
}

TEST_F(RenderTest, ARigNestsItsPartsAtTheirPivotsAndSortsAsOne) {
    Ref<SceneObject> hero, zombie;
    Load([&](SceneBuilder& scene) {
        hero = scene.Root("hero");
        // The rig as a whole gets order 1. The zombie is built later but keeps the lower default,
        // so it has to be drawn first.
        BuildSpriteRig(Builder(*hero), "actors/hero").sortingOrder = 1;
        zombie = scene.Root("zombie");
        BuildSpriteRig(Builder(*zombie), "actors/zombie");
    });
    const Ref<SceneObject> head = hero->FindChild("body/head");
    ASSERT_TRUE(head);
    // The head's pivot (96, 120) lies 54 units above the body's (96, 174), which is 40 above the file's (96, 214).
    EXPECT_NEAR(glm::distance(head->LocalPosition(), Vec3(0, 0.54f, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(hero->FindChild("body")->LocalPosition(), Vec3(0, 0.40f, 0)), 0, 1e-5f);
    EXPECT_TRUE(hero->FindChild("body/head/eyes")->IsActiveInHierarchy());
    // Alternative parts are built too but start inactive, and FindChild still finds them.
    EXPECT_FALSE(hero->FindChild("body/head/eyes_dead")->IsActiveInHierarchy());
    EXPECT_TRUE(hero->FindChild("shadow"));

    // Every part of the zombie comes before every part of the hero, which sorts above it.
    const int zombieParts = static_cast<int>(zombie->FindAllInChildren<SpriteRenderer>().size());
    const int heroParts = static_cast<int>(hero->FindAllInChildren<SpriteRenderer>().size());
    // Each part drawn is one quad of two triangles. Hidden parts such as eyes_dead draw nothing,
    // so the two counts must not include them.
    EXPECT_EQ(Renderer::LastFrame().triangles, 2 * (zombieParts + heroParts));
    const AtlasRegion& shadow = Sprite::Get("actors/hero#shadow").Region(1.92f);
    // With four vertices to a part, this index is the first vertex after all of the zombie's.
    EXPECT_EQ(list.Vertices()[4 * zombieParts].u, shadow.uvMin.x) << "The hero's shadow is drawn first of its parts";
}

TEST_F(RenderTest, AnObjectHearsWhenItsSpriteEntersAndLeavesTheView) {
    // Static because a class declared inside a function cannot use that function's ordinary local
    // variables. It outlives the test, so it is cleared below.
    static std::vector<std::string> heard;
    class Watcher final : public Component {
        void OnBecameVisible() override { heard.push_back("visible"); }
        void OnBecameInvisible() override { heard.push_back("invisible"); }
    };
    heard.clear();
    Ref<SceneObject> coin;
    Load([&](SceneBuilder& scene) {
        coin = &AddSprite(scene, "icons/coin", {4, 0, 0}).Object();
        coin->Add<Watcher>();
    });
    // The coin starts at x = 4, beyond the half width of 2.8125. Starting out of view is no change
    // and is not announced.
    EXPECT_TRUE(heard.empty());
    coin->SetPosition({2, 0, 0});
    // The coin stays in view for two frames but is told "visible" once, as the calls mark a change
    // and not a state.
    RunFrames(2);
    coin->SetPosition({-9, 0, 0});
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("visible", "invisible"));
}

TEST_F(RenderTest, SpritesOutsideTheViewAddNothing) {
    Load([&](SceneBuilder& scene) { AddSprite(scene, "icons/coin", {20, 0, 0}); });
    // A sprite this far out is dropped before any vertices are made for it.
    EXPECT_THAT(list.Vertices(), SizeIs(0));
}

}  // namespace
}  // namespace rm
