#include <gmock/gmock.h>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/sprite_rig.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace rm {
namespace {

/// The hero's clips key his parts' local positions; keyed against another rest pose, they pull his body off his legs
/// and his head into his body.
using HeroRigTest = EngineTest;

TEST_F(HeroRigTest, TheHerosClipsStartFromThePoseHisArtGivesHim) {
    for (const char* clip : {"hero_idle", "hero_walk", "hero_death"}) {
        AnimatorController controller;
        controller.AddState("Play", AnimationClip::Load(clip));
        SceneObject& hero = SceneObject::Create("hero");
        BuildSpriteRig(Builder(hero), "actors/hero");
        const Vec3 body = hero.FindChild("body")->LocalPosition();
        const Vec3 head = hero.FindChild("body/head")->LocalPosition();
        hero.Add<Animator>().controller = &controller;
        RunFrames(1, 0);
        EXPECT_NEAR(hero.FindChild("body")->LocalPosition().y, body.y, 0.05f) << clip;
        EXPECT_NEAR(hero.FindChild("body/head")->LocalPosition().y, head.y, 0.05f) << clip;
        Destroy(&hero);
        RunFrames();
    }
}

}  // namespace
}  // namespace rm
