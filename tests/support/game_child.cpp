#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "backend/local_backend.h"
#include "backend/local_backend_json.ipp"
#include "backend/records/progress_records.h"
#include "combat/damage/health_component.h"
#include "combat/enemies/coin_drop_controller.h"
#include "combat/player/player.h"
#include "combat/player/player_in_game_shop_skills.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/wave_enemies.h"
#include "content/first_run/first_run_scene.h"
#include "content/game.h"
#include "content/gameplay/run_variables.h"
#include "content/shared_assets.h"
#include "engine/app/app.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/canvas_raycast.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/scripted_ads.h"
#include "engine/frame_loop.h"
#include "engine/input/pointer.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/constants.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/saves/data_persistence.h"
#include "items/item_instance.h"
#include "items/record_json.ipp"
#include "merge/merge_item.h"
#include "merge/merge_system_runtime.h"
#include "meta/tutorials/tutorial_component.h"
#include "meta/tutorials/tutorial_system.h"
#include "platform/asset_files.h"
#include "platform/data_folder.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/window.h"
#include "profile/mission_manager.h"
#include "profile/player_information.h"
#include "run/day_night_cycle_system.h"
#include "run/events/battle_system.h"
#include "run/events/shop_skill.h"
#include "run/events/stage_system.h"
#include "run/events/stage_systems_initializer.h"
#include "run/run_exits.h"
#include "run/stage/stage_controller.h"
#include "startup/error_handler_behaviour.h"
#include "startup/save_commit.h"
#include "stats/stat_container_so.h"
#include "stats/stat_type_so.h"
#include "stats/stat_types.h"
#include "support/game_driver.h"
#include "support/offscreen_display.h"
#include "support/shown_texts.h"
#include "ui/rewards/reward_grant_summary.h"
#include "ui/tabs/tab_controller_provider.h"
#include "ui/tutorials/highlight_item_ui.h"

namespace rm {
namespace {

using Json = nlohmann::ordered_json;

constexpr int commandFd = 3;
constexpr int answerFd = 4;

struct Child {
    double frameSeconds = 1.0 / 60;
    /// Frames of uneven lengths around `frameSeconds`, as a busy phone's are, drawn from this generator; none when
    /// every frame is as long as the last.
    std::optional<std::mt19937_64> unevenFrames;
    /// The calendar stands still but for the frames, which move it on by their own lengths.
    bool calendarFollowsFrames = false;
    ScriptedAds* ads = nullptr;
    std::vector<std::string> errors;
    bool quitting = false;
    /// The tutorials were put away for this launch.
    bool tutorialsAway = false;
};

Child& State() {
    static Child child;
    return child;
}

/// The object whose name is `name`, or whose path ends in it. Throws when none or several match.
SceneObject& FindObject(std::string_view name) {
    std::vector<SceneObject*> matches;
    Scenes::Walk(Search::IncludeInactive, [&](SceneObject& object) {
        const std::string path = object.Path();
        if (object.name == name || path == name ||
            (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/')) {
            matches.push_back(&object);
        }
        return true;
    });
    if (matches.empty()) throw std::runtime_error(fmt::format("no object is named '{}'", name));
    if (matches.size() > 1) {
        std::string paths;
        for (const SceneObject* match : matches) paths += "\n  " + match->Path();
        throw std::runtime_error(fmt::format("{} objects are named '{}':{}", matches.size(), name, paths));
    }
    return *matches.front();
}

/// Where a tap on the object lands: the centre of its rectangle, or of its place in the world for a world object.
Vec2 CentreInWindow(const SceneObject& object) {
    if (object.HasRect()) return CanvasPoints::LocalToWindow(object, object.Layout().LocalRect().Center());
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw std::runtime_error(fmt::format("'{}' is in the world, and no camera shows it", object.Path()));
    return camera->WorldToWindow(object.Position());
}

/// Why a tap at the object's centre would not reach it, or nothing when it would.
std::optional<std::string> WhyNotTappable(const SceneObject& object) {
    if (!IsShowing(object)) return fmt::format("'{}' is not showing", object.Path());
    if (!object.HasRect()) return std::nullopt;
    if (!Pointer::InterfaceInputEnabled()) return std::string("input is locked");
    const Vec2 centre = CentreInWindow(object);
    const PixelRect viewport = Screen::Viewport();
    if (centre.x < viewport.x || centre.y < viewport.y || centre.x > viewport.x + viewport.width ||
        centre.y > viewport.y + viewport.height) {
        // A button slid out of view still takes taps, but no finger reaches it.
        return fmt::format("'{}' is off the screen", object.Path());
    }
    const Ref<Graphic> topmost = CanvasRaycast::Topmost(centre);
    if (!topmost) return fmt::format("nothing that takes taps lies under '{}'", object.Path());
    if (!topmost->Object().IsWithin(object)) {
        return fmt::format("'{}' covers '{}'", topmost->Object().Path(), object.Path());
    }
    return std::nullopt;
}

/// The share of a steady frame that an uneven one lasts, at least and at most; one frame in `hitchOdds` stalls for
/// `hitchSeconds` instead, as when the phone is busy elsewhere.
constexpr double shortestUnevenShare = 0.25;
constexpr double longestUnevenShare = 1.75;
constexpr int hitchOdds = 60;
constexpr double hitchSeconds = 0.3;

using Seconds = std::chrono::duration<double>;

double NextFrameSeconds() {
    Child& child = State();
    if (!child.unevenFrames) return child.frameSeconds;
    std::mt19937_64& random = *child.unevenFrames;
    if (std::uniform_int_distribution<int>(1, hitchOdds)(random) == 1) return hitchSeconds;
    return child.frameSeconds * std::uniform_real_distribution<double>(shortestUnevenShare, longestUnevenShare)(random);
}

/// Ends the tutorials loaded for this launch, the one under way with them, without recording any of them done.
void PutTheTutorialsAway() {
    if (!TutorialSystem::instance) return;
    for (const Ref<TutorialComponent>& tutorial : TutorialSystem::instance->LoadedTutorials()) {
        if (tutorial) Destroy(tutorial->Object());
    }
}

/// Put away, the tutorials stay away for the whole launch: a restart from the start-up within it loads them again, and
/// opens the first run again for a player who has not had the talent intro. Without its lessons the first run has no
/// way out but its end, so he walks out of it, as from the first launch's.
void KeepTheTutorialsAway() {
    if (!State().tutorialsAway) return;
    PutTheTutorialsAway();
    if (Scenes::Find(firstRunSceneName) && !RunExits::IsLoading()) RunExits::ToMainMenu();
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        const double seconds = NextFrameSeconds();
        if (State().calendarFollowsFrames) Clock::Advance(std::chrono::duration_cast<TimeSpan>(Seconds(seconds)));
        FrameLoop::RunFrame(seconds);
        KeepTheTutorialsAway();
    }
}

SceneObject& Tappable(std::string_view name) {
    SceneObject& object = FindObject(name);
    if (const auto why = WhyNotTappable(object)) throw std::runtime_error("cannot tap: " + *why);
    return object;
}

/// A finger of a touch screen, so that the mouse stays free for a person watching.
constexpr int driverFinger = 1;

void TapAt(Vec2 point);
void DragAt(Vec2 start, Vec2 end);

void Tap(std::string_view name) {
    TapAt(CentreInWindow(Tappable(name)));
}

/// Moves in small steps, a frame apart, as a finger would, so that drag thresholds and velocities see a real drag.
void Drag(std::string_view from, std::string_view to) {
    DragAt(CentreInWindow(Tappable(from)), CentreInWindow(FindObject(to)));
}

/// A window point from a fraction of the window's width and height, from the top left.
Vec2 WindowPoint(const Json& fraction) {
    const PixelRect viewport = Screen::Viewport();
    return {viewport.x + fraction.at(0).get<float>() * viewport.width,
            viewport.y + fraction.at(1).get<float>() * viewport.height};
}

/// The inverse of `WindowPoint`.
Json WindowFraction(Vec2 point) {
    const PixelRect viewport = Screen::Viewport();
    return {(point.x - viewport.x) / viewport.width, (point.y - viewport.y) / viewport.height};
}

/// The children of an object, by name, with where a tap on each lands and whether it reaches it: how a player sees
/// the items on a shelf that all look alike to a search by name. With `hidden`, also those not showing, as the bag's
/// shut cells, which open to the eye only while a piece is dragged. With a `mark`, a path within each child, whether
/// that part of it shows, as the dot on one of two alike pieces.
Json Children(const SceneObject& parent, bool hidden, std::string_view mark) {
    Json children = Json::array();
    for (const Ref<SceneObject>& child : parent.Children()) {
        const bool showing = IsShowing(*child);
        if (!showing && !hidden) continue;
        Json entry = {{"name", child->name},
                      {"at", WindowFraction(CentreInWindow(*child))},
                      {"showing", showing},
                      {"tappable", !WhyNotTappable(*child)}};
        if (!mark.empty()) {
            const Ref<SceneObject> part = child->FindChild(mark);
            entry["marked"] = part && IsShowing(*part);
        }
        if (child->HasRect()) {
            const Rect rect = child->Layout().LocalRect();
            const Json corner = WindowFraction(CanvasPoints::LocalToWindow(*child, rect.min));
            const Json opposite = WindowFraction(CanvasPoints::LocalToWindow(*child, rect.max));
            entry["size"] = {std::abs(opposite[0].get<float>() - corner[0].get<float>()),
                             std::abs(opposite[1].get<float>() - corner[1].get<float>())};
        }
        children.push_back(entry);
    }
    return children;
}

void TapAt(Vec2 point) {
    Pointer::Down(driverFinger, point);
    RunFrames(1);
    Pointer::Up(driverFinger, point);
    RunFrames(1);
}

void DragAt(Vec2 start, Vec2 end) {
    constexpr int steps = 12;
    Pointer::Down(driverFinger, start);
    RunFrames(1);
    for (int step = 1; step <= steps; ++step) {
        Pointer::Move(driverFinger, Lerp(start, end, static_cast<float>(step) / steps));
        RunFrames(1);
    }
    Pointer::Up(driverFinger, end);
    RunFrames(1);
}

/// The paths of everything on screen that answers a tap and that a tap at its centre would reach now: what a player
/// could press.
Json Pressables() {
    Json paths = Json::array();
    Scenes::Walk(Search::ActiveOnly, [&](SceneObject& object) {
        if (!object.HasRect()) return true;
        const bool answersTaps = std::ranges::any_of(object.Components(), [](const auto& component) {
            return dynamic_cast<PointerClickHandler*>(component.get()) != nullptr ||
                   dynamic_cast<PointerPressHandler*>(component.get()) != nullptr;
        });
        if (answersTaps && !WhyNotTappable(object)) paths.push_back(object.Path());
        return true;
    });
    return paths;
}

/// Everything a player could press somewhere, even where its middle is covered, as a dimmed screen behind a pop-up's
/// panel is: its path and the first point, from the middle out on a coarse grid, that a tap there reaches.
Json Reachables() {
    constexpr int steps = 6;
    Json found = Json::array();
    Scenes::Walk(Search::ActiveOnly, [&](SceneObject& object) {
        if (!object.HasRect() || !IsShowing(object) || !Pointer::InterfaceInputEnabled()) return true;
        const bool answersTaps = std::ranges::any_of(object.Components(), [](const auto& component) {
            return dynamic_cast<PointerClickHandler*>(component.get()) != nullptr ||
                   dynamic_cast<PointerPressHandler*>(component.get()) != nullptr;
        });
        if (!answersTaps) return true;
        const Rect rect = object.Layout().LocalRect();
        const PixelRect viewport = Screen::Viewport();
        for (int row = 0; row <= steps; ++row) {
            for (int column = 0; column <= steps; ++column) {
                const Vec2 local = rect.min + rect.Size() * Vec2(static_cast<float>(column), static_cast<float>(row)) /
                                                  static_cast<float>(steps);
                const Vec2 point = CanvasPoints::LocalToWindow(object, local);
                if (point.x <= viewport.x || point.y <= viewport.y || point.x >= viewport.x + viewport.width ||
                    point.y >= viewport.y + viewport.height) {
                    continue;
                }
                const Ref<Graphic> topmost = CanvasRaycast::Topmost(point);
                if (topmost && topmost->Object().IsWithin(object)) {
                    found.push_back({{"path", object.Path()}, {"at", WindowFraction(point)}});
                    return true;
                }
            }
        }
        return true;
    });
    return found;
}

bool Exists(std::string_view name) {
    try {
        FindObject(name);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// The currencies a run pays, the stage progress and every owned item with its count: what a run changes.
Json Holdings(int soft, int hard, const ServerResponseModel::StageProgress& progress,
              const std::vector<ItemInstance>& items) {
    Json owned = Json::object();
    for (const ItemInstance& item : items) owned[item.ItemInstanceId] = {item.ItemId, item.RemainingUses.value_or(0)};
    return {{"SC", soft}, {"HC", hard}, {"stage", {progress.stageId, progress.dayRecord}}, {"items", owned}};
}

Json ClientHoldings() {
    if (!PlayerInformation::IsInitialized()) return nullptr;
    std::vector<ItemInstance> items;
    if (PlayerInformation::inventory) {
        PlayerInformation::inventory->ForEachItem([&](const auto& item) { items.push_back(item->Instance()); });
    }
    const PlayerCurrencyInfo& currencies = PlayerInformation::currencyInfo;
    return Holdings(currencies.GetCurrencyValue(Constants::SOFT_CURRENCY),
                    currencies.GetCurrencyValue(Constants::HARD_CURRENCY), PlayerInformation::playerStageProgress,
                    items);
}

/// What a player context and an inventory hold, in the back end or in their saved files.
Json HoldingsOf(const PlayerContext& player, const PlayerContextInventory& inventory) {
    const OrderedMap<std::string, int> currencies = player.GetUserVirtualCurrencyDeepCopy();
    const auto amount = [&](const std::string& code) {
        const int* found = currencies.Find(code);
        return found ? *found : 0;
    };
    const UserDataRecord* progress = player.UserReadOnlyData().Find(Constants::URODK_STAGE_PROGRESS);
    return Holdings(amount(Constants::SOFT_CURRENCY), amount(Constants::HARD_CURRENCY),
                    progress ? RecordJson::FromText<ServerResponseModel::StageProgress>(progress->Value)
                             : ServerResponseModel::StageProgress{},
                    inventory.UserInventory());
}

Json BackendHoldings() {
    if (!LocalBackend::PlayerCtx || !LocalBackend::PlayerCtxInv) return nullptr;
    return HoldingsOf(*LocalBackend::PlayerCtx, *LocalBackend::PlayerCtxInv);
}

/// What the next start would load of the player, as the files stand between two frames; null while either is
/// missing or unreadable.
Json SavedHoldings() {
    const auto player = DataPersistence::LoadJSON<PlayerContext>(PlayerContext::SAVE_NAME, true);
    const auto inventory = DataPersistence::LoadJSON<PlayerContextInventory>(PlayerContextInventory::SAVE_NAME, true);
    if (!player || !inventory) return nullptr;
    return HoldingsOf(player->content, inventory->content);
}

/// Whether the data folder holds a whole save marker: a pass is then putting its files in place, or the next start
/// will, and the saved files may be half of one pass and half of the one before. A marker cut short by a stop in its
/// write counts for nothing, as at the start.
bool WholeMarkerStands() {
    if (!Files::Exists(SaveCommit::MARKER_NAME)) return false;
    try {
        const Json marker = Json::parse(Files::Read(SaveCommit::MARKER_NAME));
        const Json& list = marker.at("files");
        return marker.at("hash").get<std::string>() == DataPersistence::ComputeHash(list.dump());
    } catch (const Json::exception&) {
        return false;
    }
}

/// What one run hands to the next through values that outlive its scenes: the shared counters and factors, the
/// speed-up, the battle's tallies, the backpack, the hero's stats and the day. A run just begun shows the same as
/// the first run of a fresh game.
Json RunState() {
    const RunVariables& run = RunValues();
    const EnemyContent& enemies = Enemies();
    Json stats = Json::object();
    for (const Stat& stat : Assets().heroStats.GetAllStats()) {
        stats[stat.TypeSO() ? stat.TypeSO()->name : "?"] = stat.CurrentValue();
    }
    Json backpack = nullptr;
    if (const Ref<MergeSystemRuntime> bag = MergeSystemRuntime::instance) {
        Json placed = Json::array();
        for (const Ref<MergeItem>& item : bag->RuntimeGrid().GetPlacedItems()) {
            if (item) placed.push_back(item->itemID);
        }
        backpack = {{"placed", placed},
                    {"openCells", bag->RuntimeGrid().CellsUnlocked()},
                    {"adsWatched", bag->itemBubbleAdsWatched}};
    }
    Json bought = Json::array();
    if (const Ref<PlayerInGameShopSkills> skills = PlayerInGameShopSkills::Instance) {
        for (const Ref<ShopSkill>& skill : skills->ShopBoughtSkills()) bought.push_back(skill ? skill->name : "?");
    }
    Json hero = nullptr;
    if (Player::instance && Player::instance->healthComponent) {
        hero = {Player::instance->healthComponent->Current(), Player::instance->healthComponent->Max()};
    }
    const Ref<StageController> stage = StageController::Instance;
    Json queued = Json::array();
    if (stage) {
        for (const SystemDefinition& planned : stage->Queue()) {
            queued.push_back(planned.eventTemplate ? planned.eventTemplate->Name() : "?");
        }
    }
    const Ref<DayNightCycleSystem> cycle = stage ? stage->dayNightCycleSystem : nullptr;
    const Ref<StageSystem> event =
        stage && stage->stageSystemsInitializer ? stage->stageSystemsInitializer->CurrentEventSystem() : nullptr;
    return {
        {"runCurrency", run.inGameCurrency.Value()},
        {"merchantCoins", run.inGameCurrencyShop.Value()},
        {"runCoins", run.softCurrency.Value()},
        {"gemsSpent", run.hardCurrencySpent.Value()},
        {"runCurrencyPerBattle", run.inGameCurrencyPerBattle.Value()},
        {"itemsToRaise", run.increaseRandomWeaponTier.Value()},
        {"rollPriceFactor", run.rerollPriceMultiplier.Value()},
        {"stageSpeed", run.speedMultiplier.Value()},
        {"enemyHealth", enemies.enemyMaxHealthMultiplier.Value()},
        {"enemyAttack", enemies.enemyAttackModifier.Value()},
        {"enemySpeed", enemies.enemyMoveSpeedModifier.Value()},
        {"kills", enemies.killCount.Value()},
        {"moduleSpeed", WaveEnemies().moduleSpeed.Value()},
        // A fresh profile holds 0, which means no speed-up, as 1 does.
        {"speedUp", std::max(1.0f, PlayerInformation::battleSpeedUpState.multiplier)},
        {"timeScale", Time::Scale()},
        {"battleHappening", BattleSystem::IsBattleHappening},
        {"enemiesAlive", BattleSystem::CurrentEnemies},
        {"rolls",
         {BattleSystem::TotalFreeRerollsUsed, BattleSystem::TotalAdRerollsUsed, BattleSystem::TotalPaidRerollsUsed}},
        {"coinsDropped", CoinDropController::CoinsDroppedThisBattle},
        {"heroStats", stats},
        {"heroHealth", hero},
        {"skillsBought", bought},
        {"backpack", backpack},
        {"day", stage ? Json(stage->CurrentDay()) : Json()},
        {"dayStage", cycle ? Json(static_cast<int>(cycle->Stage())) : Json()},
        {"dayPercent", cycle ? Json(cycle->ElapsedPercentage()) : Json()},
        {"queue", queued},
        {"event", event ? Json(event->Object().name) : Json()}};
}

/// The cards that the reward grids on screen show, by item and amount: what a player reads off an end screen.
Json ShownRewards() {
    Json shown = Json::array();
    Scenes::Walk(Search::ActiveOnly, [&](SceneObject& object) {
        const Ref<RewardGrantSummary> grid = object.Find<RewardGrantSummary>();
        if (!grid || !IsShowing(object)) return true;
        grid->ForeachRollDisplayed([&](const RollDisplay& card, ModularSceneObject& slot) {
            if (IsShowing(slot.Object())) shown.push_back({{"id", card.itemID}, {"amount", card.amount}});
        });
        return true;
    });
    return shown;
}

/// A login record as the day it was last claimed and the count of days claimed.
Json LoginShown(const ServerResponseModel::DailyLoginProgress& progress) {
    const auto next = std::chrono::floor<std::chrono::days>(progress.nextClaim);
    return {{"days", progress.daysCollected}, {"nextClaimDay", next.time_since_epoch().count()}};
}

/// One period of the missions: its points, the missions claimed, those done and the milestones taken.
Json MissionGroupShown(const ServerResponseModel::MissionProgressGroup& group) {
    Json claimed = Json::array();
    Json done = Json::object();
    for (const auto& [id, progress] : group.missions) {
        if (progress.claimed) claimed.push_back(id);
        done[id] = progress.currentValue;
    }
    return {{"points", group.totalPoints},
            {"claimed", claimed},
            {"progress", done},
            {"milestones", group.claimedMilestones},
            {"day", std::chrono::floor<std::chrono::days>(group.day).time_since_epoch().count()}};
}

/// The daily login as the client and the back end hold it, and the missions' progress.
Json Missions() {
    const auto kept = LocalBackend::GetUserReadOnlyDataParsedOrDefault<ServerResponseModel::DailyLoginProgress>(
        Constants::URODK_DAILY_LOGIN_PROGRESS);
    Json shown = {{"login",
                   {{"client", LoginShown(PlayerInformation::dailyLoginProgress)},
                    {"backend", LoginShown(kept.value_or(ServerResponseModel::DailyLoginProgress{}))}}},
                  {"locked", MissionManager::IsLocked()}};
    if (const auto* progress = MissionManager::PlayerMissionsProgress()) {
        shown["daily"] = MissionGroupShown(progress->daily);
        shown["weekly"] = MissionGroupShown(progress->weekly);
    }
    return shown;
}

using Handler = std::function<Json(const Json&)>;

const std::map<std::string, Handler, std::less<>>& Handlers() {
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"ready", [](const Json&) { return Json(true); }},
        {"frames",
         [](const Json& command) {
             RunFrames(command.at("count").get<int>());
             return Json(true);
         }},
        {"tap",
         [](const Json& command) {
             Tap(command.at("name").get<std::string>());
             return Json(true);
         }},
        {"drag",
         [](const Json& command) {
             Drag(command.at("from").get<std::string>(), command.at("to").get<std::string>());
             return Json(true);
         }},
        {"tap_at",
         [](const Json& command) {
             TapAt(WindowPoint(command.at("at")));
             return Json(true);
         }},
        {"topmost_at",
         [](const Json& command) {
             const Ref<Graphic> topmost = CanvasRaycast::Topmost(WindowPoint(command.at("at")));
             return topmost ? Json(topmost->Object().Path()) : Json();
         }},
        {"drag_at",
         [](const Json& command) {
             DragAt(WindowPoint(command.at("from")), WindowPoint(command.at("to")));
             return Json(true);
         }},
        {"pressables", [](const Json&) { return Pressables(); }},
        {"reachables", [](const Json&) { return Reachables(); }},
        {"children",
         [](const Json& command) {
             return Children(FindObject(command.at("name").get<std::string>()), command.value("hidden", false),
                             command.value("mark", std::string()));
         }},
        {"input_locked", [](const Json&) { return Json(!Pointer::InterfaceInputEnabled()); }},
        {"ads",
         [](const Json& command) {
             static const std::map<std::string, ScriptedAds::Ending, std::less<>> endings = {
                 {"complete", ScriptedAds::Ending::Watched},
                 {"skip", ScriptedAds::Ending::Skipped},
                 {"fail", ScriptedAds::Ending::DisplayFails}};
             for (const auto& outcome : command.at("outcomes")) {
                 const auto ending = endings.find(outcome.get<std::string>());
                 if (ending == endings.end()) throw std::runtime_error("no ad ends as " + outcome.dump());
                 State().ads->nextEndings.push_back(ending->second);
             }
             return Json(true);
         }},
        {"showing",
         [](const Json& command) {
             const std::string name = command.at("name").get<std::string>();
             return Json(Exists(name) && IsShowing(FindObject(name)));
         }},
        {"tappable",
         [](const Json& command) {
             const std::string name = command.at("name").get<std::string>();
             return Json(Exists(name) && !WhyNotTappable(FindObject(name)));
         }},
        {"exists", [](const Json& command) { return Json(Exists(command.at("name").get<std::string>())); }},
        {"text",
         [](const Json& command) {
             const Ref<Text> label = FindObject(command.at("name").get<std::string>()).Find<Text>();
             if (!label) throw std::runtime_error("'" + command.at("name").get<std::string>() + "' has no text");
             return Json(label->Content());
         }},
        // The picture the named object's image shows, or null: how a player tells an ad's offer by its mark.
        {"sprite",
         [](const Json& command) {
             const Ref<Image> image = FindObject(command.at("name").get<std::string>()).Find<Image>();
             return image && image->sprite ? Json(image->sprite->Name()) : Json();
         }},
        // Every label on screen with its text, and whether the text runs out of its box: what a player reads.
        {"texts",
         [](const Json&) {
             Json shown = Json::array();
             for (const ShownText& label : ShownTexts()) {
                 shown.push_back({{"path", label.path}, {"text", label.text}, {"overflows", label.overflows}});
             }
             return shown;
         }},
        {"locale", [](const Json&) { return Json(Localization::SelectedLocale()); }},
        {"scene", [](const Json&) { return Json(Scenes::Active().Name()); }},
        {"restart",
         [](const Json&) {
             if (!ErrorHandlerBehaviour::instance) throw std::runtime_error("no error handler to restart from");
             ErrorHandlerBehaviour::instance->SaveAndSendToSplash();
             return Json(true);
         }},
        {"player",
         [](const Json&) {
             if (!LocalBackend::PlayerCtx) throw std::runtime_error("no player is loaded");
             return Json(LocalBackend::PlayerCtx->ID());
         }},
        // What the player holds as the client sees it and as the back end keeps it, the energy, and the stage that
        // a run plays.
        {"profile",
         [](const Json&) {
             const Ref<StageSO> stage = Assets().currentStage.Value();
             const auto& energy = PlayerInformation::energyInfo;
             return Json{{"stage", stage ? Json(stage->name) : Json()},
                         {"energy", energy ? Json(energy->current) : Json()},
                         {"client", ClientHoldings()},
                         {"backend", BackendHoldings()}};
         }},
        // The hero's stats as the scene on screen has filled them: the menu weighs them, a run fights with them.
        {"hero_stats",
         [](const Json&) {
             Json stats = Json::object();
             for (const char* name : {"attack", "health", "defense"}) {
                 stats[name] = Assets().heroStats.GetStatByType(StatTypes::Get(name)).CurrentValue();
             }
             return stats;
         }},
        // The talents bought, as the client holds them and as the back end keeps them.
        {"talents",
         [](const Json&) {
             const auto shown = [](const ServerResponseModel::TalentProgression& progress) {
                 return Json{{"level", progress.level}, {"tier", progress.currentTier}};
             };
             const auto kept = LocalBackend::GetUserReadOnlyDataParsedOrDefault<ServerResponseModel::TalentProgression>(
                 Constants::URODK_TALENTS);
             return Json{{"client", shown(PlayerInformation::playerTalentProgression)},
                         {"backend", shown(kept.value_or(ServerResponseModel::TalentProgression{}))}};
         }},
        {"run_state", [](const Json&) { return RunState(); }},
        {"missions", [](const Json&) { return Missions(); }},
        // The tutorials as the player's record keeps them, with the one under way.
        {"tutorials",
         [](const Json&) {
             const TutorialProgress& progress = TutorialSystem::Progress();
             const OrderedSet<std::string>* done =
                 progress.mandatory.Find(Constants::Tutorial::TUTORIAL_PROGRESS_VERSION);
             Json completed = Json::array();
             if (done) {
                 for (const std::string& id : *done) completed.push_back(id);
             }
             const std::optional<std::string>& current = TutorialSystem::CurrentTutorial();
             return Json{{"allDone", progress.mandatoryTutorialCompleted},
                         {"completed", completed},
                         {"current", current ? Json(*current) : Json()}};
         }},
        // What the tutorial's hand points at for the player to press: the target's path, or null while no hand shows.
        {"highlighted",
         [](const Json&) {
             const Ref<HighlightItemUI> highlighter = HighlightItemUI::instance;
             const Ref<SceneObject> target = highlighter ? highlighter->ShownTarget() : nullptr;
             return target ? Json(target->Path()) : Json();
         }},
        {"shown_rewards", [](const Json&) { return ShownRewards(); }},
        // What the tutorials store once the player has been through every one of them, the talent intro with them:
        // from then on a run may offer ads.
        {"finish_tutorials",
         [](const Json&) {
             TutorialProgress done = TutorialSystem::Progress();
             done.mandatory[Constants::Tutorial::TUTORIAL_PROGRESS_VERSION];
             done.mandatoryTutorialCompleted = true;
             const std::string text = RecordJson::ToText(done);
             LocalBackend::UpdateUserData(Constants::UDK_TUTORIAL_PROGRESS, text, 0);
             TutorialSystem::InitializeProgress(text);
             // A tutorial under way stops as it would at the next start-up, which would load none.
             PutTheTutorialsAway();
             return Json(true);
         }},
        // The tutorials put away for this launch, none of them done: a new player free to use the whole menu. A first
        // run that the start-up opens meanwhile is left as soon as it has loaded.
        {"put_tutorials_away",
         [](const Json&) {
             State().tutorialsAway = true;
             KeepTheTutorialsAway();
             return Json(true);
         }},
        // What a stage's Play spends, without the run: energy below its maximum for the refills to offer.
        {"spend_energy",
         [](const Json& command) {
             if (!PlayerInformation::energyInfo) throw std::runtime_error("no player is loaded");
             return Json(PlayerInformation::energyInfo->ConsumeEnergy(
                 {.amount = command.at("amount").get<int>(), .serverTime = DateTimeTracker::ServerTime}));
         }},
        // The hero's attack, health and defence as the scene on top has filled them from talents and gear.
        {"stats",
         [](const Json&) {
             const auto value = [](const char* stat) {
                 return Assets().heroStats.GetStatByType(StatTypes::Get(stat)).CurrentValue();
             };
             return Json{{"attack", value("attack")}, {"health", value("health")}, {"defense", value("defense")}};
         }},
        // Loot as a chest or a run brings it: the back end grants the items and the client applies the answer.
        {"grant",
         [](const Json& command) {
             OrderedMap<std::string, int> items;
             for (const auto& [id, amount] : command.at("items").items()) items.Add(id, amount.get<int>());
             if (!PlayerInformation::inventory) throw std::runtime_error("no profile is loaded");
             PlayerInformation::inventory->ApplyItemInstances(LocalBackend::GrantItems(items));
             return Json(true);
         }},
        // Stage progress as won runs leave it, without the runs: the stage a player has reached, kept by the back end
        // and mirrored by the client. Features that unlock with the stages do so at the next launch.
        {"stage_progress",
         [](const Json& command) {
             ServerResponseModel::StageProgress progress;
             progress.stageId = command.at("stage").get<int>();
             LocalBackend::UpdateUserReadOnlyData(Constants::URODK_STAGE_PROGRESS, RecordJson::ToText(progress), 0);
             PlayerInformation::playerStageProgress = progress;
             return Json(true);
         }},
        // Talents as bought levels leave them, without the coins: kept by the back end, shown from the next launch.
        {"talent_progress",
         [](const Json& command) {
             ServerResponseModel::TalentProgression progress;
             progress.level = command.at("level").get<int>();
             progress.currentTier = command.at("tier").get<int>();
             for (const auto& [stat, level] : command.at("statLevels").items()) {
                 progress.statLevels.Add(stat, level.get<int>());
             }
             LocalBackend::UpdateUserReadOnlyData(Constants::URODK_TALENTS, RecordJson::ToText(progress), 0);
             return Json(true);
         }},
        // Coins or gems as won runs leave them, without the runs: kept by the back end, shown from the next launch.
        {"grant_currency",
         [](const Json& command) {
             LocalBackend::GrantVirtualCurrency(command.at("code").get<std::string>(), command.at("amount").get<int>());
             return Json(true);
         }},
        // What the saved files hold of the player, beside "profile"'s back end: the two differ by what is unsaved.
        {"saved", [](const Json&) { return SavedHoldings(); }},
        // The game killed in its `operation`th file operation of the `kind` from now, as a dying battery would. The
        // file `note`, outside the data folder, gets first what the soak compares the next start with: the back end's
        // holdings of that moment, and the saved files' unless a whole marker stands, for they are then the last whole
        // pass's, which may have landed since the soak last looked.
        {"die_at",
         [](const Json& command) {
             // Files are renamed into place only under a whole marker, so one killed in a rename is left out even
             // without one: a pass that renamed before its marker would otherwise be read half-landed and pass.
             const bool inARename = command.at("kind").get<std::string>() == "rename";
             FileFaults::BeforeDying = [note = command.at("note").get<std::string>(), inARename] {
                 Json saved;
                 try {
                     if (!inARename && !WholeMarkerStands()) saved = SavedHoldings();
                 } catch (const std::exception&) {
                     // Unread, the files add nothing the next start may load.
                 }
                 std::ofstream(note) << Json{{"backend", BackendHoldings()}, {"saved", saved}}.dump() << '\n';
             };
             const std::map<std::string, FileFaults::Operation> kinds = {
                 {"read", FileFaults::Operation::Read},     {"write", FileFaults::Operation::Write},
                 {"flush", FileFaults::Operation::Flush},   {"rename", FileFaults::Operation::Rename},
                 {"delete", FileFaults::Operation::Delete}, {"list", FileFaults::Operation::List}};
             FileFaults::Arm(command.at("operation").get<int>(), FileFaults::Effect::Die,
                             kinds.at(command.at("kind").get<std::string>()));
             return Json(true);
         }},
        // A disk with only `bytes` more room, or with room again when they are null.
        {"disk_space",
         [](const Json& command) {
             const Json& bytes = command.at("bytes");
             FileFaults::SetSpaceLeft(bytes.is_null() ? std::nullopt
                                                      : std::optional<std::uintmax_t>(bytes.get<std::uintmax_t>()));
             return Json(true);
         }},
        // The placements of the ads actually shown so far, in order.
        {"ads_shown", [](const Json&) { return Json(State().ads->placementsShown); }},
        // What the feature-unlock flow does once the player has earned a tab.
        {"unlock_tab",
         [](const Json& command) {
             const Ref<ITabController> tabs = TabControllerProvider::Instance();
             if (!tabs) throw std::runtime_error("no tab controller");
             tabs->UnlockTabScreen(command.at("index").get<int>());
             return Json(true);
         }},
        // A phone's clock set forward or back by hand: the back end reads the calendar clock, the client its game
        // clock, which catches up at the next frame as it does when the game comes back from the background.
        {"clock",
         [](const Json& command) {
             const TimeSpan span = std::chrono::seconds(command.at("seconds").get<std::int64_t>());
             if (span != TimeSpan::zero()) {
                 Clock::Advance(span);
                 if (!DateTimeTracker::instance) DateTimeTracker::ServerTime += span;
                 RunFrames(1);
             }
             return Json(
                 std::chrono::floor<std::chrono::seconds>(DateTimeTracker::ServerTime).time_since_epoch().count());
         }},
        // Where the calendar clock stands, in seconds since 1970 UTC: the next launch's start for a calendar that
        // follows the frames.
        {"calendar",
         [](const Json&) {
             return Json(std::chrono::floor<std::chrono::seconds>(Clock::UtcNow()).time_since_epoch().count());
         }},
        {"screenshot",
         [](const Json& command) {
             DrawList list;
             App::DrawFrame(list);
             Window::SaveFrame(command.at("file").get<std::string>());
             return Json(true);
         }},
        // The game sent away and brought back, as a player answering a call does: it saves on the way out, and its
        // calendar clock has moved on by `seconds` when it returns.
        {"background",
         [](const Json& command) {
             Lifecycle::ApplicationPaused(true);
             Preferences::Save();
             const TimeSpan away = std::chrono::seconds(command.value("seconds", std::int64_t{0}));
             Clock::Advance(away);
             if (!DateTimeTracker::instance) DateTimeTracker::ServerTime += away;
             Lifecycle::ApplicationPaused(false);
             RunFrames(1);
             return Json(true);
         }},
        // The window resized, as when a phone folds or turns: the screen takes the new size at once, as at the
        // device's report of it, and so do the pictures taken from then on.
        {"resize",
         [](const Json& command) {
             OffscreenDisplay::Resize(command.at("width").get<int>(), command.at("height").get<int>());
             RunFrames(1);
             return Json(true);
         }},
        {"quit",
         [](const Json&) {
             // Closing the game is going to the background first: that is when it saves.
             Lifecycle::ApplicationPaused(true);
             State().quitting = true;
             return Json(true);
         }},
    };
    return handlers;
}

Json Answer(const std::string& line) {
    Json answer;
    try {
        const Json command = Json::parse(line);
        const std::string verb = command.at("do").get<std::string>();
        const auto handler = Handlers().find(verb);
        if (handler == Handlers().end()) throw std::runtime_error("unknown command '" + verb + "'");
        answer = {{"ok", true}, {"value", handler->second(command)}};
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"message", error.what()}};
    }
    answer["errors"] = std::exchange(State().errors, {});
    return answer;
}

bool ReadCommand(std::string& pending, std::string& line) {
    while (true) {
        if (const auto end = pending.find('\n'); end != std::string::npos) {
            line = pending.substr(0, end);
            pending.erase(0, end + 1);
            return true;
        }
        char buffer[4096];
        const ssize_t count = read(commandFd, buffer, sizeof buffer);
        if (count <= 0) return false;
        pending.append(buffer, static_cast<std::size_t>(count));
    }
}

void WriteAnswer(const Json& answer) {
    // An error may quote the bytes of a damaged file, which need not be UTF-8.
    const std::string text = answer.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(answerFd, text.data() + written, text.size() - written);
        if (count <= 0) throw std::runtime_error("the driver is gone");
        written += static_cast<std::size_t>(count);
    }
}

}  // namespace

int ServeGameDriver(int argc, char** argv) {
    Child& child = State();
    std::string firstScene;
    int width = Window::defaultWidth;
    int height = Window::defaultHeight;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--seed") Random::Seed(std::stoull(argv[i + 1]));
        if (option == "--fps") child.frameSeconds = 1.0 / std::stoi(argv[i + 1]);
        if (option == "--uneven-frames") child.unevenFrames.emplace(std::stoull(argv[i + 1]));
        if (option == "--data") DataFolder::SetPath(argv[i + 1]);
        if (option == "--scene") firstScene = argv[i + 1];
        if (option == "--assets") AssetFiles::SetRoot(argv[i + 1]);
        if (option == "--window") std::sscanf(argv[i + 1], "%dx%d", &width, &height);
        if (option == "--calendar") {
            Clock::Stop(DateTime(std::chrono::seconds(std::stoll(argv[i + 1]))));
            DateTimeTracker::ServerTime = Clock::UtcNow();
            child.calendarFollowsFrames = true;
        }
        if (option == "--clock-shift") {
            Clock::Advance(std::chrono::seconds(std::stoll(argv[i + 1])));
            DateTimeTracker::ServerTime = Clock::UtcNow();
        }
    }
    Log::OnWritten.Add(Owner::Process(), [](Log::Level level, const std::string& message) {
        if (level >= Log::Level::Error) State().errors.push_back(message);
    });

    const OffscreenDisplay display(width, height);
    // Ads answer as each test says, at once, and never hold the fake clock for their three seconds.
    child.ads = &Device::Install<ScriptedAds>();
    Game::DefineScenes();
    Scenes::Load(firstScene.empty() ? Game::FirstScene() : firstScene, LoadSceneMode::Single);
    RunFrames(1);  // A launched game shows its first scene.

    std::string pending, line;
    while (!child.quitting && ReadCommand(pending, line)) WriteAnswer(Answer(line));
    return 0;
}

}  // namespace rm
