/*
 * Builds a day log in a loaded scene, feeds it records and reads back headers, positions, scroll
 * height and applied effects. The base fixture loads the texts, sizes the window and listens to
 * the event that reports applied modifiers; tests place entries with NewLog or push them with
 * DONewLog, then step time until the state they read has settled. A further fixture gathers lines
 * from the expedition file and a fixed list of keys, prints them in one language after another and
 * measures text and chips against their entry. The picture tests save images under the working
 * directory and compare them with nothing.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/gameplay/day_log.h"
#include "content/kit/inline_glyphs.h"
#include "content/kit/kit.h"
#include "engine/assets/json_node.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "run/expedition/expedition_file.h"
#include "run/outcomes/day_stage_log.h"
#include "runui/daylog/day_log_manager.h"
#include "runui/daylog/day_stage_log_outcome_modifier_ui.h"
#include "runui/daylog/day_stage_log_ui.h"
#include "runui/daylog/outcome_modifier_slot_ui.h"
#include "support/engine_test.h"
#include "support/offscreen_display.h"
#include "support/private_data_folder.h"
#include "support/shown_texts.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

using DayStage = DayNightCycleSystem::DayStage;

class DayLogTest : public EngineTest {
protected:
    // Texts, inline glyphs and window size are set before the scene is loaded, so the canvas and
    // the log are built with the height the test asked for. The height is a parameter because the
    // picture tests repeat the same scene at two screen shapes.
    explicit DayLogTest(int height = 1920) {
        Localization::Load();
        kit::SetInlineGlyphs();
        Screen::SetWindow({1080, height});
        LoadScene([this](SceneBuilder& scene) {
            const Builder root = scene.Root("ui").Size({1, 1});
            root.Add<Canvas>();
            root.Add<EventSystemSingleton>();
            const Builder panel = kit::Panel(root.Box("day_event_panel").BottomBand(900));
            log = &BuildDayLog(panel.Box("log_panel").Pin(Anchor::Top, {0, -40}).Size({1000, 700}));
        });
        // The two descriptions double as the markers that the listener below records, so they have
        // to differ for a test to tell the effects and their order apart.
        coins.SetRawDescription("+12");
        coins.SetIcon(&Sprite::Get("icons/coin"));
        health.SetRawDescription("-10");
        health.SetIcon(&Sprite::Get("icons/heart"));
        // Effects are seen only through this event. Keeping the descriptions in the order of
        // arrival lets a test check which effects applied, how often and in what sequence.
        DayStageLogOutcomeModifierUI::OnApplyModifier.Add(this, [this](const Ref<OutcomeModifier>& modifier, Vec3) {
            applied.push_back(modifier->GetDescription());
        });
    }

    // The stage is fixed to Morning, so a caller that wants another one sets it after copying this
    // record.
    static DayStageLog Plain(int day, std::string text = "A quiet stretch of road.") {
        DayStageLog record;
        record.dayStage = DayStage::Morning;
        record.day = day;
        record.description = std::move(text);
        return record;
    }
    DayStageLogOutcomeModifier WithOutcome(int day) {
        DayStageLogOutcomeModifier record;
        // Assigning through a base reference fills only the plain part of the record; the
        // modifiers belong to the derived part and are set on the next line. They point at the
        // fixture's own members, so the record is for use within the test.
        static_cast<DayStageLog&>(record) = Plain(day, "The crate was full of rust and wasps.");
        record.modifiers = {&coins, &health};
        return record;
    }
    // Inactive objects are searched too, so entries placed while the log is hidden are not missed.
    // The tests rely on the order: the oldest entry is at the front and the newest at the back.
    std::vector<Ref<DayStageLogUI>> Entries() const {
        return log->scrollRect->content->Object().FindAllInChildren<DayStageLogUI>(Search::IncludeInactive);
    }
    // Asks for the header's own switch, which does not depend on whether the log around it is
    // shown.
    static bool PrintsHeader(const DayStageLogUI& entry) { return entry.separatorWithDay->IsActiveSelf(); }
    RectLayout& Content() const { return *log->scrollRect->content; }

    DayLogManager* log = nullptr;
    OutcomeModifier coins{"coins"};
    OutcomeModifier health{"health"};
    std::vector<std::string> applied;
};

TEST_F(DayLogTest, PrintsADaysHeaderAboveItsFirstEntryOnly) {
    // The days step back on purpose. After 1 and 2 have been headed, the 0 gets no header, and
    // neither does the 2 that follows it, although it differs from the entry just before. A header
    // therefore depends on the highest day shown so far, which stands at 3 in the end.
    for (int day : {1, 1, 2, 0, 2, 3}) log->NewLog(Plain(day));
    std::vector<bool> headers;
    for (const Ref<DayStageLogUI>& entry : Entries()) headers.push_back(PrintsHeader(*entry));
    EXPECT_THAT(headers, testing::ElementsAre(true, false, true, false, false, true));
    EXPECT_EQ(Entries().front()->separatorDayText->Content(), "Day 1");
    EXPECT_EQ(log->DayAlreadyShown(), 3);
}

TEST_F(DayLogTest, EntriesStackDownAndRaiseTheContentOnceTheyOverflowIt) {
    // Read before any entry is placed, while the content still has the height of the view; later
    // it grows.
    const float view = Content().Size().y;
    log->NewLog(Plain(1));
    const float entry = Entries()[0]->RectTransform().Size().y;
    // An entry's position marks its bottom edge, counted downwards from the content's top, so the
    // first one stands at minus its own height.
    EXPECT_EQ(Entries()[0]->RectTransform().AnchoredPosition().y, -entry);
    EXPECT_EQ(Content().OffsetMax().y, 0) << "one entry fits";

    // Rounds down, so together with the entry already there the loop makes one more than fits.
    // With a view of 700 and entries of 200, fitting is 3, four entries need 800 and the excess is
    // -100: the top rises by 100, and the next entry takes it to 300.
    const int fitting = static_cast<int>(view / entry);
    for (int i = 1; i <= fitting; ++i) log->NewLog(Plain(1));
    const float excess = view - entry * (fitting + 1);
    // The two expectations after this line only mean something once the entries overflow, hence an
    // assertion that stops the test.
    ASSERT_LT(excess, 0);
    EXPECT_FLOAT_EQ(Content().OffsetMax().y, -excess) << "the top rises by the overflow";
    log->NewLog(Plain(1));
    EXPECT_FLOAT_EQ(Content().OffsetMax().y, -excess + entry) << "each later entry adds its whole height";
    // Position and scroll are read after two frames, once layout has caught up with the entries
    // placed in this one. A normalized position of 0 is the bottom of the scroll, where the newest
    // entry stands.
    RunFrames(2);
    const auto newest = Entries().back();
    EXPECT_FLOAT_EQ(newest->RectTransform().AnchoredPosition().y, -Content().Size().y)
        << "the newest entry sits on the content's bottom";
    EXPECT_FLOAT_EQ(log->scrollRect->VerticalNormalizedPosition(), 0);
}

TEST_F(DayLogTest, AnEntryPlacedWhileTheLogIsClosedFitsAsTheLogOpens) {
    // A fight's victory places its entry before the log has opened again.
    log->HideLog();
    // HideLog takes the scroll's height down to zero, so an overflow measured now would count the
    // whole entry as excess. The expectations below demand that nothing of that remains once the
    // log is open.
    log->NewLog(Plain(1));
    log->ShowLog();
    RunFrames(2);
    EXPECT_EQ(Content().OffsetMax().y, 0) << "one entry fits the shown log";
    EXPECT_EQ(Entries()[0]->RectTransform().AnchoredPosition().y, -Entries()[0]->RectTransform().Size().y);
}

TEST_F(DayLogTest, TwoPushesInOneFrameRaiseTheContentByTheirOwnHeightsOnly) {
    const float view = Content().Size().y;
    log->NewLog(Plain(1));
    const float entry = Entries()[0]->RectTransform().Size().y;
    while (Entries().size() * entry <= view - entry) log->NewLog(Plain(1));
    // The loop above stops when less than one whole entry of room is left, or none: with a view of
    // 700 and entries of 200 it stops at three. Both pushes then overflow, and they start with no
    // frame between them, so the second begins while the first is still moving the content.
    log->DONewLog(Plain(1));
    log->DONewLog(Plain(1));
    RunFor(1);
    // Past the point of overflow the content is exactly as tall as its entries: five of 200 give
    // 1000. A raise counted twice, or measured from a half-finished one, would break the equality.
    EXPECT_FLOAT_EQ(Content().Size().y, entry * Entries().size());
}

TEST_F(DayLogTest, APushedOutcomeHoldsInputThenAppliesItsEffectsAfterTheWait) {
    constexpr float wait = 0.5f;
    Sequence push = log->DONewLog(WithOutcome(1), wait);
    // The factor 2 in both sums is the number of modifiers that WithOutcome puts in the record;
    // the two have to change together.
    const float chips = 2 * DayStageLogOutcomeModifierUI::chipPopSeconds;
    const float applying = 2 * DayStageLogOutcomeModifierUI::applySpacingSeconds;
    // The four parts follow one another without overlap: push, wait, chips, effects. The checks
    // below step through the same parts in that order.
    EXPECT_FLOAT_EQ(push.Duration(), log->defaultLogPushDuration + wait + chips + applying);
    RunFrames(2);
    EXPECT_FALSE(EventSystemSingleton::IsEnabled()) << "no tap while the entry pops in";
    // By the end of push and wait input is back, although the chips have yet to pop in and no
    // effect has applied.
    RunFor(log->defaultLogPushDuration + wait);
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
    EXPECT_THAT(applied, testing::IsEmpty()) << "the chips pop in before anything applies";
    // The extra tenth of a second carries the run past the last effect, so that the sequence has
    // ended as well and is no longer active.
    RunFor(chips + applying + 0.1);
    EXPECT_THAT(applied, testing::ElementsAre("+12", "-10"));
    EXPECT_FALSE(push.IsActive());
}

TEST_F(DayLogTest, AnOutcomePlacedAtOnceAppliesWithoutACaller) {
    // The second argument is the wait before the chips, here none. Nothing is done with the result
    // of the call, so the effects have to come about by the log's own doing.
    log->NewLog(WithOutcome(1), 0);
    RunFor(1);
    EXPECT_THAT(applied, testing::ElementsAre("+12", "-10"));
}

TEST_F(DayLogTest, AnOutcomeWithMoreEffectsThanChipsIsAnAuthoringFault) {
    DayStageLogOutcomeModifier record = WithOutcome(1);
    // The same modifier four times still counts as four effects, one for each place in the list.
    // The record is refused with an exception, not cut down to the chips there are.
    record.modifiers = {&coins, &coins, &coins, &coins};
    EXPECT_THROW(log->NewLog(record, 0), std::logic_error);
}

TEST_F(DayLogTest, HidingTheLogKeepsItsEntries) {
    log->NewLog(Plain(1));
    log->HideLog();
    // Hiding works through the scroll's height, which goes to zero and back to shownHeight, while
    // the entries stay where they are in the content.
    EXPECT_EQ(log->scrollRect->Object().Layout().SizeDelta().y, 0);
    log->ShowLog();
    EXPECT_EQ(log->scrollRect->Object().Layout().SizeDelta().y, DayLogManager::shownHeight);
    EXPECT_EQ(Entries().size(), 1u);
}

class DayLogPictureTest : public DayLogTest, public testing::WithParamInterface<int> {
protected:
    // GetParam is a static member, so it can be called here before the parameter interface, the
    // later base, has been constructed. The picture is half the window in both directions: a
    // window of 1080 by 1920 gives 540 by 960.
    DayLogPictureTest() : DayLogTest(GetParam()), display(540, GetParam() / 2) {}
    OffscreenDisplay display;
};

TEST_P(DayLogPictureTest, ADayOfEntries) {
    log->NewLog(Plain(1, "The road winds into the heather. Something moans in the mist."));
    DayStageLogLuck luck;
    // Copies the plain part first; the stage is set afterwards, because this assignment brings
    // Plain's Morning with it.
    static_cast<DayStageLog&>(luck) = Plain(1, "You rummaged through the old cart.");
    luck.dayStage = DayStage::Afternoon;
    luck.luckType = LuckType::GoodTwo;
    log->NewLog(luck);
    DayStageLogOutcomeModifierLuck outcome;
    // The cast goes one level less deep than the one above, so the modifiers are copied along with
    // the plain part and only the luck is left to fill in. Day 2 also brings a second header into
    // the picture.
    static_cast<DayStageLogOutcomeModifier&>(outcome) = WithOutcome(2);
    outcome.dayStage = DayStage::Evening;
    outcome.luckType = LuckType::BadOne;
    log->NewLog(outcome, 0);
    // Lets the entries, chips and effects finish moving before the picture is taken.
    RunFor(1.5);
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    // The height is part of the name, so the two instances do not overwrite each other's picture.
    display.SavePicture(folder / ("day_log_" + std::to_string(GetParam()) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Screens, DayLogPictureTest, testing::Values(1920, 2520));

/// The four shapes of a day log's entry: the luck's badge stands beside the text, or beside the chips where a row
/// of them lies below it.
enum class Shape { Plain, Luck, Chips, LuckAndChips };

/// One text the day log can print, in the shape of the entry that prints it, with the effects it shows.
struct Line {
    LocalizedString text;
    Shape shape;
    std::vector<Ref<OutcomeModifier>> modifiers;
    // Matters for the two shapes with luck only; lines of the other shapes leave it at this
    // default.
    LuckType luck = LuckType::GoodOne;
};

/// Every line of the shipped expeditions, each as its event prints it: an outcome with its luck and chips, a
/// container's question and leave-taking plain, a failed try with its chips.
std::vector<Line> ExpeditionLines(const ExpeditionFile& file) {
    std::vector<Line> lines;
    for (const auto& [name, config] : file.Configs()) {
        for (const LuckBasedDayStageOutcomeMapping& mapping : config->expeditionOutcomeConfigSO->outcomeMappings) {
            // The list holds pointers, so the outcomes of the three stages are walked in place and
            // not copied.
            for (const auto* list : {&mapping.MorningOutcomes, &mapping.AfternoonOutcomes, &mapping.EveningOutcomes}) {
                for (const Ref<OutcomeSO>& outcome : *list) {
                    // A message that several outcomes share is listed once for each of them, since
                    // their modifiers may differ and the chips are measured too.
                    lines.push_back({outcome->logMessage, Shape::LuckAndChips, outcome->modifiers, mapping.luckType});
                }
            }
        }
        for (const Ref<ExpeditionScavengeSO>& scavenge : config->expeditionScavenges) {
            lines.push_back({scavenge->questionLogMessage, Shape::Plain, {}});
            lines.push_back({scavenge->ignoreLogMessage, Shape::Plain, {}});
            for (const Ref<OutcomeSO>& fail : scavenge->failOutcomes) {
                lines.push_back({fail->logMessage, Shape::Chips, fail->modifiers});
            }
        }
    }
    return lines;
}

/// The lines the other events print, which their files or templates name.
std::vector<Line> EventLines() {
    std::vector<Line> lines;
    for (const auto& [name, luck] :
         {std::pair{"BadOne", LuckType::BadOne}, std::pair{"GoodOne", LuckType::GoodOne},
          std::pair{"GoodTwo", LuckType::GoodTwo}, std::pair{"GoodThree", LuckType::GoodThree}}) {
        // The name becomes the end of the text's key, so GoodTwo reads
        // log_scavenge_success_GoodTwo. Its spelling has to match the key, capitals included.
        lines.push_back({{"Dialogues", fmt::format("log_scavenge_success_{}", name)}, Shape::Luck, {}, luck});
    }
    for (const char* key : {"sys_gameplay_shopsystem_log_arrived", "sys_gameplay_shopsystem_log_nothing",
                            "sys_gameplay_sleep_question"}) {
        lines.push_back({{"System", key}, Shape::Plain, {}});
    }
    for (const char* key : {"sys_gameplay_shopsystem_log_bought", "sys_gameplay_sleep_tent_log",
                            "sys_gameplay_sleep_floor_log", "sys_gameplay_battle_won"}) {
        // These lines carry no effects here, so the entry has the layout with a chip row but only
        // its text is put to the test.
        lines.push_back({{"System", key}, Shape::Chips, {}});
    }
    lines.push_back({{"Dialogues", "log_first_entry"}, Shape::Plain, {}});
    lines.push_back({{"Dialogues", "log_starting_coins"}, Shape::Chips, {}});
    return lines;
}

/// The day log fed every line the game can print, in every language. Its own data folder comes first, so that the
/// languages chosen here reach no test running beside this one.
class DayLogTextsTest : private PrivateDataFolder, public DayLogTest {
protected:
    explicit DayLogTextsTest(int height = 1920) : DayLogTest(height) {}
    // The chosen language is static state that outlives the fixture, so it is put back for the
    // next test. The private data folder is a base class and still stands while this body runs.
    ~DayLogTextsTest() override { Localization::SelectLocale(Localization::ProjectLocale()); }

    /// Prints the line as its event would, and answers the entry that shows it.
    DayStageLogUI& Print(const Line& line) {
        // The record is filled as the richest kind, with luck and chips; the switch below then
        // hands it over as the kind the line's shape calls for.
        DayStageLogOutcomeModifierLuck record;
        record.day = 1;
        record.dayStage = DayStage::Afternoon;
        // The text is looked up here, in the language selected at the moment of the call.
        record.description = Localization::Get(line.text.table, line.text.key);
        record.luckType = line.luck;
        record.modifiers = line.modifiers;
        DayStageLogLuck lucky;
        // Luck without chips is a separate type that the full record cannot be cast to here, so
        // its plain part is copied over and the luck set again.
        static_cast<DayStageLog&>(lucky) = record;
        lucky.luckType = record.luckType;
        // The static type of the argument picks the NewLog overload, and with it the kind of
        // entry; without the casts each shape would be printed with luck and chips.
        switch (line.shape) {
            case Shape::Plain: log->NewLog(static_cast<const DayStageLog&>(record)); break;
            case Shape::Luck: log->NewLog(lucky); break;
            case Shape::Chips: log->NewLog(static_cast<const DayStageLogOutcomeModifier&>(record), 0); break;
            case Shape::LuckAndChips: log->NewLog(record, 0); break;
        }
        return *Entries().back();
    }
    /// What runs out of the entry: its text out of the card, or its chips past the card's edge.
    static std::vector<std::string> RunsOut(DayStageLogUI& entry) {
        std::vector<std::string> overruns;
        if (entry.descriptionText->Overflows()) {
            overruns.push_back(
                fmt::format("runs out of its card even at size {}", entry.descriptionText->FontSizeUsed()));
        }
        // Entries without a chip row fail this cast and are done once their text is checked.
        const auto* withChips = dynamic_cast<DayStageLogOutcomeModifierUI*>(&entry);
        if (!withChips) return overruns;
        const SceneObject& row = *withChips->outcomeModifierSlots.front()->Object().Parent();
        float width = 0;
        int shown = 0;
        // Slots that the record left unused are inactive and take no room, so they count neither
        // for the width nor for the gaps.
        for (const Ref<OutcomeModifierSlotUI>& chip : withChips->outcomeModifierSlots) {
            if (!chip->Object().IsActiveSelf()) continue;
            width += chip->Object().Layout().Size().x;
            ++shown;
        }
        // There is one gap fewer than there are chips: three chips with a spacing of 10 add 20.
        // The lower bound of 0 keeps an entry with no chips from getting a negative width.
        const float spacing = row.Get<RowLayout>().spacing * float(std::max(0, shown - 1));
        if (width + spacing > row.Layout().Size().x) {
            overruns.push_back(fmt::format("has chips {} wide in a row of {}", width + spacing, row.Layout().Size().x));
        }
        return overruns;
    }
};

TEST_F(DayLogTextsTest, EveryLineTheRunCanPrintFitsItsEntryInEveryLanguage) {
    const ExpeditionFile expeditions(JsonNode::Load(ExpeditionFile::file));
    std::vector<Line> lines = ExpeditionLines(expeditions);
    for (Line& line : EventLines()) lines.push_back(std::move(line));
    for (const Locale& locale : Localization::AvailableLocales()) {
        // The language is selected before the printing, because the text is fixed when the record
        // is made.
        Localization::SelectLocale(locale.code);
        for (const Line& line : lines) {
            DayStageLogUI& entry = Print(line);
            RunFrames();
            for (const std::string& overrun : RunsOut(entry)) {
                // This records the failure and carries on, so a single run names each line that
                // does not fit, in all languages.
                ADD_FAILURE() << "the day log, " << locale.code << ": " << line.text.table << " \"" << line.text.key
                              << "\" " << overrun << ": \"" << entry.descriptionText->Content() << "\"";
            }
            // Removing the entry keeps the log from growing by a whole set of lines for each
            // language.
            Destroy(entry.Object());
        }
    }
}

/// A day on the moor in each language, at both of a phone's shapes, for a person to read beside the mock-up.
class DayLogTextsPictureTest : public DayLogTextsTest,
                               public testing::WithParamInterface<std::tuple<std::string, int>> {
protected:
    DayLogTextsPictureTest()
        : DayLogTextsTest(std::get<1>(GetParam())), display(1080 / 2, std::get<1>(GetParam()) / 2) {}
    OffscreenDisplay display;
};

TEST_P(DayLogTextsPictureTest, ADayOnTheMoor) {
    const auto [locale, height] = GetParam();
    Localization::SelectLocale(locale);
    const ExpeditionFile expeditions(JsonNode::Load(ExpeditionFile::file));
    const std::vector<Line> lines = ExpeditionLines(expeditions);
    for (const std::string key :
         {"log_scavenge_wrecked_cart_question", "log_fail_trap", "log_moor_goodtwo_morning_2"}) {
        // Takes the first line with that key. Only the expeditions' lines are searched, so a key
        // has to come from there and not from EventLines.
        Print(*std::ranges::find(lines, key, [](const Line& line) { return line.text.key; }));
    }
    RunFor(1.5);
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    display.SavePicture(folder / fmt::format("day_log_{}_{}.png", locale, height));
}

// Three languages at two heights make six pictures, each with its own file name.
INSTANTIATE_TEST_SUITE_P(Languages, DayLogTextsPictureTest,
                         testing::Combine(testing::Values("en", "es", "pt-BR"), testing::Values(1920, 2520)),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in such a
                             // name, which a locale like pt-BR does not keep to as it stands.
                             return LanguageAndShape(std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
}  // namespace rm
