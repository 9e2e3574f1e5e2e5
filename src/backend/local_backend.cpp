/*
 * Brings the back end up and holds access to its state. Initialize parses the title configuration
 * first, then loads or makes the player, then the inventory, and sets IsInitialized last. Each
 * context lives in a static member that the operations reach through Player() and Inventory(),
 * which throw until that context is there. Contexts are announced through OnAddToAutoSave once
 * they are in place, and the dirty flags mark them for saving.
 */
#include "backend/local_backend.h"

#include <stdexcept>

#include "backend/local_backend_json.ipp"
#include "engine/core/log.h"
#include "engine/routine/wait.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/constants.h"
#include "foundation/guid.h"
#include "foundation/saves/data_persistence.h"
#include "platform/files.h"

namespace rm {
namespace {

// The pointer to member picks which text of the configuration to parse. A parse error is thrown
// again with the configuration's name and `what` in front, since the parser's own message does not
// tell which text failed.
template <class T>
T ParseConfigText(const TitleConfig& config, const std::string TitleConfig::* text, const char* what) {
    try {
        return RecordJson::FromText<T>(config.*text);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: the {} is malformed: {}", config.name, what, error.what()));
    }
}

/// The saved record, or none when there is no readable one.
template <class T>
std::optional<T> LoadSave(const std::string& fileName) {
    auto loaded = DataPersistence::LoadJSON<T>(fileName, true);
    if (loaded) return std::move(loaded->content);
    DataPersistence::MoveAsideUnreadable(fileName);
    return std::nullopt;
}

// The first entry with the code wins. A missing code throws instead of counting as 0.
int InitialDeposit(const TitleConfig& config, const std::vector<InitialCurrency>& currencies, const std::string& code) {
    for (const InitialCurrency& currency : currencies) {
        if (currency.CurrencyCode == code) return currency.InitialDeposit;
    }
    throw std::runtime_error(config.name + ": the starting currencies have no '" + code + "'");
}

}  // namespace

// The Ref is taken by value, so the coroutine keeps its own across the frames it waits. If a load
// throws, IsInitialized stays false and a later call starts again from the title context.
Routine LocalBackend::Initialize(Ref<const TitleConfig> titleConfig) {
    if (IsInitialized) co_return;
    LoadTitleContext(*titleConfig);
    co_await NextFrame();
    LoadPlayerContext(*titleConfig);
    co_await NextFrame();
    LoadPlayerContextInventory();
    co_await NextFrame();
    IsInitialized = true;
}

void LocalBackend::LoadTitleContext(const TitleConfig& titleConfig) {
    // Filled locally and moved into TitleCtx only after every text has parsed, so a malformed one
    // leaves the earlier TitleCtx in place.
    TitleContext context;
    context.TitleData =
        ParseConfigText<OrderedMap<std::string, std::string>>(titleConfig, &TitleConfig::jsonTitleData, "title data");
    // Start-up cannot pick its first scene without it, and would wait for ever.
    if (!context.TitleData.Contains("tutorial_config")) {
        throw std::runtime_error(titleConfig.name + ": the title data has no 'tutorial_config'");
    }
    context.CatalogResult = ParseConfigText<CatalogResult>(titleConfig, &TitleConfig::jsonCatalog, "catalogue");
    context.StoresResults = ParseConfigText<std::optional<std::vector<StoreResult>>>(
        titleConfig, &TitleConfig::jsonCatalogStores, "stores");
    // Checked now, so that a new player is never half made.
    ParseConfigText<std::vector<InitialCurrency>>(titleConfig, &TitleConfig::jsonInitialCurrency,
                                                  "starting currencies");
    TitleCtx = std::move(context);
}

void LocalBackend::LoadPlayerContext(const TitleConfig& titleConfig) {
    if (auto loaded = LoadSave<PlayerContext>(PlayerContext::SAVE_NAME)) {
        PlayerCtx = std::make_unique<PlayerContext>(std::move(*loaded));
    } else {
        const auto currencies = ParseConfigText<std::vector<InitialCurrency>>(
            titleConfig, &TitleConfig::jsonInitialCurrency, "starting currencies");
        auto player = std::make_unique<PlayerContext>();
        // This flag is not among the saved Fields, so a player loaded from a save starts with
        // false.
        player->SetIsFirstLogin(true);
        player->SetID(NewGuidText());
        player->UserVirtualCurrency()[Constants::HARD_CURRENCY] =
            InitialDeposit(titleConfig, currencies, Constants::HARD_CURRENCY);
        player->UserVirtualCurrency()[Constants::SOFT_CURRENCY] =
            InitialDeposit(titleConfig, currencies, Constants::SOFT_CURRENCY);
        PlayerCtx = std::move(player);
    }
    // Runs for loaded and new players alike, and needs PlayerCtx set. It marks the player dirty,
    // which also gets a new player saved.
    NewLogin();
    OnAddToAutoSave.Raise(*PlayerCtx);
}

void LocalBackend::NewLogin() {
    Player().SetLastLoginUTC(DateTimeTracker::ServerTime);
    SetPlayerDirty();
}

void LocalBackend::LoadPlayerContextInventory() {
    if (auto loaded = LoadSave<PlayerContextInventory>(PlayerContextInventory::SAVE_NAME)) {
        PlayerCtxInv = std::make_unique<PlayerContextInventory>(std::move(*loaded));
    } else {
        PlayerCtxInv = std::make_unique<PlayerContextInventory>();
        // A new inventory has no save yet, so it is marked dirty here; a loaded one is left as it
        // was read.
        SetInventoryDirty();
    }
    OnAddToAutoSave.Raise(*PlayerCtxInv);
}

// Subscribers of OnAddToAutoSave stay; clearing IsInitialized lets Initialize load everything
// again.
void LocalBackend::ResetForTests() {
    TitleCtx = {};
    PlayerCtx.reset();
    PlayerCtxInv.reset();
    IsInitialized = false;
}

IPlayerContextAccessor& LocalBackend::Player() {
    if (!PlayerCtx) throw std::logic_error("The local back end has no player yet");
    return *PlayerCtx;
}

IPlayerContextAccessorInventory& LocalBackend::Inventory() {
    if (!PlayerCtxInv) throw std::logic_error("The local back end has no inventory yet");
    return *PlayerCtxInv;
}

// Goes to the context itself because IPlayerContextAccessor has no SetDirty. It does not check for
// null, so the player must already be loaded.
void LocalBackend::SetPlayerDirty() {
    PlayerCtx->SetDirty(true);
}

void LocalBackend::SetInventoryDirty() {
    PlayerCtxInv->SetDirty(true);
}

}  // namespace rm
