#pragma once

#include <optional>
#include <string>

#include "backend/saveable_record.h"
#include "engine/core/ordered_map.h"
#include "engine/time/clock.h"
#include "foundation/saves/persistence_format.h"
#include "items/record_fields.h"

namespace rm {

/// One entry of the player's user data: a JSON text and when it was written.
struct UserDataRecord {
    DateTime LastUpdated{};
    /// 0 private, 1 public.
    std::optional<int> Permission;
    std::string Value;

    template <class F>
    void Fields(F&& field) {
        field("LastUpdated", LastUpdated);
        field("Permission", Permission);
        field("Value", Value);
    }
};

/// What the back end's operations read and write of the player.
class IPlayerContextAccessor {
public:
    virtual ~IPlayerContextAccessor() = default;
    virtual const std::string& ID() const = 0;
    virtual void SetID(std::string id) = 0;
    virtual bool IsFirstLogin() const = 0;
    virtual void SetIsFirstLogin(bool firstLogin) = 0;
    virtual DateTime LastLoginUTC() const = 0;
    virtual void SetLastLoginUTC(DateTime time) = 0;
    virtual OrderedMap<std::string, int>& UserVirtualCurrency() = 0;
    virtual OrderedMap<std::string, UserDataRecord>& UserData() = 0;
    virtual OrderedMap<std::string, UserDataRecord>& UserReadOnlyData() = 0;
};

/// The player as the back end keeps it, in the file "pctx": id, last login, user data, read-only user data and the
/// currency balances, which always hold "HC" and "SC".
class PlayerContext final : public IPlayerContextAccessor, public SaveableRecord {
public:
    static inline const std::string SAVE_NAME = "pctx";

    /// No user data, and 0 of "HC" and "SC".
    PlayerContext();

    const std::string& ID() const override { return id; }
    void SetID(std::string value) override { id = std::move(value); }
    bool IsFirstLogin() const override { return isFirstLogin; }
    void SetIsFirstLogin(bool firstLogin) override { isFirstLogin = firstLogin; }
    DateTime LastLoginUTC() const override { return lastLoginUTC; }
    void SetLastLoginUTC(DateTime time) override { lastLoginUTC = time; }
    OrderedMap<std::string, int>& UserVirtualCurrency() override { return userVirtualCurrency; }
    OrderedMap<std::string, UserDataRecord>& UserData() override { return userData; }
    OrderedMap<std::string, UserDataRecord>& UserReadOnlyData() override { return userReadOnlyData; }
    const OrderedMap<std::string, UserDataRecord>& UserData() const { return userData; }
    const OrderedMap<std::string, UserDataRecord>& UserReadOnlyData() const { return userReadOnlyData; }

    /// A copy of the balances, in their order.
    OrderedMap<std::string, int> GetUserVirtualCurrencyDeepCopy() const { return userVirtualCurrency; }

    void WriteTemporary() const override;

    /// The saved members.
    template <class F>
    void Fields(F&& field) {
        field("id", id);
        field("lastLoginUTC", lastLoginUTC);
        field("userData", userData);
        field("userReadOnlyData", userReadOnlyData);
        field("userVirtualCurrency", userVirtualCurrency);
    }

private:
    bool isFirstLogin = false;
    std::string id;
    DateTime lastLoginUTC{};
    OrderedMap<std::string, UserDataRecord> userData;
    OrderedMap<std::string, UserDataRecord> userReadOnlyData;
    OrderedMap<std::string, int> userVirtualCurrency;
};

template <>
struct JsonText<PlayerContext> : RecordJsonText<PlayerContext> {};

}  // namespace rm
