#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "content/fight/actor_rigs.h"
#include "content/fight/fight_effects.h"
#include "content/fight/road.h"
#include "content/fight/road_scroll.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "support/engine_test.h"
#include "support/offscreen_display.h"

namespace rm {
namespace {

/// The fight's camera: a backpack cell of 1.26 world units is 136 canvas units, so a 9:16 screen is 17.78 units
/// tall; a taller screen sees more of the road.
constexpr float orthographicSize = 8.89f;
constexpr float referenceShape = 16.0f / 9;
constexpr int framesPerStrip = 4;
constexpr float roadSpeed = 1.5f;

struct Figure {
    /// "hero", or a kind of the balance file.
    const char* actor;
    const char* state;
    Vec2 at;
};

const ActorLook& LookNamed(std::string_view actor) {
    return actor == "hero" ? HeroLook() : EnemyLook(actor);
}

/// One picture strip: the road, and every figure playing one kind of clip where it would stand in a fight.
struct Strip {
    const char* name;
    RoadTheme theme;
    std::vector<Figure> figures;
};

const std::vector<Strip>& Strips() {
    static const std::vector<Strip> strips{
        // The whole roster side by side, the hero among them for their size, so that each reads apart from the
        // others by its outline: the common kinds, then the wave bosses and the elites.
        {"roster_common",
         RoadTheme::Moor,
         {{"zombie", "ZombieCutout_WalkCycle_Front", {-2.6f, 3.4f}},
          {"runner", "ZombieCutout_WalkCycle_Front", {0, 3.4f}},
          {"crawler", "ZombieCutout_WalkCycle_Front", {2.6f, 3.4f}},
          {"bloater", "ZombieCutout_WalkCycle_Front", {-2.6f, -1.6f}},
          {"spitter", "ZombieCutout_WalkCycle_Front", {0, -1.6f}},
          {"skeleton", "ZombieCutout_WalkCycle_Front", {2.6f, -1.6f}},
          {"hag", "ZombieCutout_WalkCycle_Front", {-1.6f, -6.8f}},
          {"hero", "C00_Idle", {1.6f, -6.8f}}}},
        {"roster_big",
         RoadTheme::Graveyard,
         {{"moorKing", "MoveCycle", {-1.9f, 2.6f}},
          {"hollowOak", "MoveCycle", {2.0f, 2.2f}},
          {"gravedigger", "MoveCycle", {-1.9f, -4.4f}},
          {"brute", "octosniper_walkCYCLE", {1.5f, -2.6f}},
          {"scarecrow", "octosniper_walkCYCLE", {2.8f, -7.6f}},
          {"hero", "C00_Idle", {0.4f, -7.6f}}}},
        // A fight of each land's own, as its battles bring them in.
        {"moor",
         RoadTheme::Moor,
         {{"moorKing", "Attack", {0.9f, 2.7f}},
          {"scarecrow", "Attack", {-2.6f, -0.6f}},
          {"spitter", "Attack", {2.7f, -2.9f}},
          {"runner", "ZombieCutout_WalkCycle_Side", {-1.2f, -4.6f}},
          {"zombie", "Attack", {1.6f, -4.6f}},
          {"hero", "C00_Battle", {0, -7.6f}}}},
        {"bog",
         RoadTheme::Bog,
         {{"hollowOak", "Attack", {-0.8f, 2.4f}},
          {"brute", "Attack", {1.7f, -0.9f}},
          {"bloater", "Attack", {-2.6f, -2.6f}},
          {"spitter", "Attack", {2.8f, -3.4f}},
          {"crawler", "Attack", {-1.0f, -5.2f}},
          {"hero", "C00_Battle", {0.8f, -7.6f}}}},
        {"graveyard",
         RoadTheme::Graveyard,
         {{"gravedigger", "Attack", {0.6f, 2.4f}},
          {"scarecrow", "Attack", {-2.7f, -0.4f}},
          {"skeleton", "Attack", {2.6f, -1.4f}},
          {"zombie", "Attack", {-2.0f, -4.6f}},
          {"crawler", "Attack", {1.6f, -5.2f}},
          {"hero", "C00_Battle", {0, -7.6f}}}},
        {"snow",
         RoadTheme::Snow,
         {{"brute", "Attack", {-1.8f, 1.6f}},
          {"hag", "Attack", {2.2f, 1.0f}},
          {"skeleton", "Attack", {-2.8f, -2.2f}},
          {"bloater", "Attack", {1.8f, -3.4f}},
          {"runner", "Attack", {-1.2f, -5.0f}},
          {"hero", "C00_Battle", {0, -7.6f}}}},
        {"death",
         RoadTheme::Graveyard,
         {{"moorKing", "Death", {-0.6f, 2.7f}},
          {"brute", "Death", {-2.6f, -0.9f}},
          {"spitter", "Death", {1.6f, -2.9f}},
          {"zombie", "Death", {-3.7f, -4.4f}},
          {"hero", "Hit", {0, -7.6f}}}},
        {"death_more",
         RoadTheme::Bog,
         {{"hollowOak", "Death", {-0.4f, 2.6f}},
          {"scarecrow", "Death", {-2.4f, -1.2f}},
          {"bloater", "Death", {1.8f, -2.4f}},
          {"crawler", "Death", {-3.2f, -4.8f}},
          {"skeleton", "Death", {2.0f, -5.2f}},
          {"hero", "Hit", {0, -7.6f}}}},
        {"hero",
         RoadTheme::Snow,
         {{"hero", "C00_Idle", {-3.1f, -1.2f}},
          {"hero", "Shoot", {0, -1.2f}},
          {"hero", "Reload", {3.1f, -1.2f}},
          {"hero", "C00_Sleep", {-3.1f, -7.2f}},
          {"hero", "Revive", {0, -7.2f}},
          {"hero", "C00_Battle", {3.1f, -7.2f}}}},
    };
    return strips;
}

std::filesystem::path PictureOf(const std::string& name) {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

/// Draws the fight's figures on the road at a phone's size, a strip of moments from each clip, for a person to
/// hold beside the mock-up.
class FightPreviewTest : public EngineTest, public testing::WithParamInterface<Vec2Int> {
protected:
    FightPreviewTest() : display(GetParam().x, GetParam().y) {}

    void Build(const Strip& strip) {
        LoadScene(
            [this, &strip](SceneBuilder& scene) {
                auto& camera = scene.Root("camera").At(0, 0, -10).Add<Camera>();
                const float shape = static_cast<float>(GetParam().y) / static_cast<float>(GetParam().x);
                camera.SetOrthographicSize(orthographicSize * std::max(1.0f, shape / referenceShape));
                BuildRoad(scene.Root("road"), strip.theme).speed = roadSpeed;
                for (std::size_t i = 0; i < strip.figures.size(); ++i) {
                    const Figure& figure = strip.figures[i];
                    Animator& animator = BuildActor(
                        scene.Root(fmt::format("figure_{}", i)).At(figure.at.x, figure.at.y), LookNamed(figure.actor));
                    animator.speed = 0;  // Each picture poses the figures at a chosen moment.
                    animators.push_back(&animator);
                }
                effects.push_back(&BuildDeathPuff(scene.Root("puff").At(-2.9f, -4.0f)));
                effects.push_back(&BuildCoinDrop(scene.Root("coins").At(2.2f, -2.4f)));
                effects.push_back(&BuildHitSpark(scene.Root("spark").At(-3.0f, 1.2f)));
                effects.push_back(&BuildMuzzleFlash(scene.Root("muzzle").At(0.86f, -5.5f)));
            },
            strip.name);
    }

    void Pose(const Strip& strip, float normalisedTime) {
        for (std::size_t i = 0; i < strip.figures.size(); ++i)
            animators[i]->Play(strip.figures[i].state, normalisedTime);
        RunFrames(1);
    }

    /// Every part of every figure lies inside the camera's view.
    void ExpectAllInView() {
        const Rect view = Camera::Main()->ViewRect();
        for (const Ref<Animator>& animator : animators) {
            for (const auto& part : animator->Object().FindAllInChildren<SpriteRenderer>()) {
                const Rect bounds = part->WorldBounds();
                EXPECT_TRUE(view.Contains(bounds.min) && view.Contains(bounds.max))
                    << animator->Object().Parent()->name << "/" << part->Object().name;
            }
        }
    }

    OffscreenDisplay display;
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<ParticleSystem>> effects;
};

TEST_P(FightPreviewTest, EveryFigurePlaysEachClipOnTheRoadInView) {
    const std::string shape = fmt::format("{}x{}", GetParam().x, GetParam().y);
    for (const Strip& strip : Strips()) {
        SCOPED_TRACE(strip.name);
        animators.clear();
        effects.clear();
        Build(strip);
        for (int frame = 0; frame < framesPerStrip; ++frame) {
            Pose(strip, static_cast<float>(frame) / framesPerStrip);
            if (std::string_view(strip.name).starts_with("death") && frame == 1) {
                for (const Ref<ParticleSystem>& effect : effects) effect->Play();
                RunFrames(6);
                // The second figure, an elite, has just been struck, and flashes.
                for (const auto& part : animators[1]->Object().FindAllInChildren<SpriteRenderer>()) {
                    part->properties.SetFloat(Material::hitTime, Time::Now());
                }
            }
            if (frame == 0) ExpectAllInView();
            display.SavePicture(PictureOf(fmt::format("fight_{}_{}_{}", strip.name, shape, frame)));
            RunFor(Material::hitFlashSeconds);  // Any flash is over by the next picture.
        }
        Scenes::Unload(strip.name);
        RunFrames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, FightPreviewTest, testing::Values(Vec2Int{1080, 1920}, Vec2Int{1080, 2520}));

}  // namespace
}  // namespace rm
