/*
 * Reads the day event tuning from JSON and checks the values it yields, the errors it reports and
 * the shipped data. One valid text serves as the base: it is read as it stands, then spoilt in one
 * place at a time. Clip lengths come from a helper for the tests on that text and from the real
 * clips for the shipped numbers.
 */
#include "content/gameplay/day_event_tuning.h"

#include <gmock/gmock.h>

#include <string>

#include "content/gameplay/casino_luck_animator.h"
#include "engine/anim/animation_clip.h"
#include "support/replaced.h"

namespace rm {
namespace {

using testing::HasSubstr;

// Only GoodOne names a fillColor, so the other lucks show the default. The spoilt versions are
// made by matching pieces of this text, so spacing changed here must be changed in the table of
// mistakes too.
constexpr std::string_view sound = R"({
    "luck": {"BadOne": {"hangTime": 0.5}, "GoodOne": {"hangTime": 0.5, "fillColor": "#5fcf65"},
             "GoodTwo": {"hangTime": 0.5}, "GoodThree": {"hangTime": 0.5}},
    "idle": {"firstAfterSeconds": 5, "stepIncreaseSeconds": 3, "capSeconds": 10},
    "emotes": {"idle": {"chance": 0.5, "emotes": ["Dots"]}, "scavengeStart": {"chance": 1, "emotes": ["Go"]},
               "scavengeLeave": {"chance": 1, "emotes": ["Go"]}, "scavengeLeaveSuccess": {"chance": 1, "emotes": ["Go"]},
               "scavengeLeaveFail": {"chance": 1, "emotes": ["Go"]}, "battleStart": {"chance": 1, "emotes": ["Go"]},
               "battleEnd": {"chance": 1, "emotes": ["Go"]},
               "luck": [{"luck": "GoodThree", "chance": 1, "emotes": ["Exclamation", "Sleep"]}]}
})";

/// Every luck's clip lasts 2 s here.
std::array<const AnimationClip*, 4> TwoSecondClips() {
    // Static, because the array holds pointers that are used after the function returns. All four
    // lucks share the one clip.
    static AnimationClip clip;
    clip.length = 2;
    return {&clip, &clip, &clip, &clip};
}

TEST(DayEventTuningTest, ReadsTheLucksTheIdlePaceAndTheEmotes) {
    const DayEventTuning tuning = DayEventTuning::Read(JsonNode::Parse(sound, DayEventTuning::file), TwoSecondClips());
    EXPECT_EQ(tuning.luck[1].length, 2);
    // 0.5 has an exact float value, so plain equality is enough.
    EXPECT_EQ(tuning.luck[1].hangTime, 0.5f);
    EXPECT_EQ(tuning.luck[1].fillColor, Color::Parse("#5fcf65"));
    EXPECT_EQ(tuning.luck[0].fillColor, Color::White());
    EXPECT_EQ(tuning.idleCapSeconds, 10);
    ASSERT_EQ(tuning.luckEmotes.size(), 1u);
    EXPECT_EQ(tuning.luckEmotes[0].luckType, LuckType::GoodThree);
    // The emotes must come out in the order of the file, as vectors compare element by element.
    EXPECT_EQ(tuning.luckEmotes[0].emotes, (std::vector{EmoteType::Exclamation, EmoteType::Sleep}));
}

TEST(DayEventTuningTest, ReportsEachMistakeWithItsField) {
    // Each row changes one piece of the valid text and names the start of the expected message.
    // With 2 s clips, a hang time of 1.8 s leaves a tail of 0.2 s and is refused, while 0.5 s
    // leaves 1.5 s and passes.
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } mistakes[] = {
        {R"("GoodTwo": {"hangTime": 0.5})", R"("GoodTwo": {"hangTime": 1.8})",
         "luck.GoodTwo.hangTime: must end at least"},
        {R"("fillColor": "#5fcf65")", R"("fillColor": "green")", "luck.GoodOne.fillColor"},
        {R"("capSeconds": 10)", R"("capSeconds": 0)", "idle.capSeconds: must be above 0"},
        {R"("idle": {"chance": 0.5)", R"("idle": {"chance": 1.5)", "emotes.idle.chance: must be from 0 to 1"},
        {R"(["Dots"])", R"(["Wink"])", "'Wink' is not an emote"},
        {R"(["Dots"])", R"([])", "emotes.idle.emotes: must hold at least one"},
        {R"("luck": "GoodThree")", R"("luck": "Great")", "'Great' is not a luck"},
    };
    for (const auto& mistake : mistakes) {
        // Each round starts from the valid text again, so an error can only come from its own
        // change.
        const std::string spoilt = Replaced(sound, mistake.from, mistake.to);
        try {
            DayEventTuning::Read(JsonNode::Parse(spoilt, DayEventTuning::file), TwoSecondClips());
            // Reached only when the read did not throw. It records the failure and lets the
            // remaining rows run.
            ADD_FAILURE() << "accepted " << mistake.to;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(mistake.message)) << mistake.to;
        }
    }
}

TEST(DayEventTuningTest, TheShippedNumbersLoadAgainstTheShippedClips) {
    const DayEventTuning& tuning = DayEventTuning::Shipped();
    // The hang times come from the tuning and the lengths from the clips, so a shortened clip can
    // break this with the tuning unchanged.
    for (const auto& luck : tuning.luck) EXPECT_GE(luck.length - luck.hangTime, DayEventTuning::leastTailSeconds);
}

}  // namespace
}  // namespace rm
