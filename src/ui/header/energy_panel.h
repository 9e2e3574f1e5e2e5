#pragma once

#include <memory>
#include <optional>

#include "engine/anim/curve.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "foundation/clock/countdown_tracker.h"
#include "profile/player_energy_info.h"
#include "ui/header/counter_flight.h"

namespace rm {

class AudioCueSO;
class PopUpChannelSO;
class Template;
class Text;
class ToastChannelSO;

/// The header's energy counter: current and maximum, the time to the next point while it recharges, and gains that
/// fly in. Tapping it, or being refused a spend, offers the replenish pop-up; at full energy a tap only says so.
class EnergyPanel final : public Component {
public:
    static inline const std::string energyFullToast = "sys_toast_energyfull";
    /// How long the countdown shows seconds too: past a whole interval, so that it always ticks.
    static constexpr int countdownSecondsMinutes = 15;

    Ref<Text> rechargeTimeLeftText;
    Ref<AudioCueSO> energyShowUpAudio;
    Curve animationFadeOutCurve;
    Ref<PopUpChannelSO> popUpChannel;
    const Template* energyReplenishPopUpScreen = nullptr;
    Ref<ToastChannelSO> toastChannel;
    /// The label, particles, landing sound and pool of the flying energy.
    CounterFlight energy;
    /// Where the flying energy sets off from, as a world point: the world's origin unless the scene says otherwise.
    Vec2 flyFrom{0, 0};
    /// The count's colour while refills have taken it past the maximum, so that "40/30" reads as energy to spare.
    /// Without one the count keeps the label's own colour.
    std::optional<Color> aboveMaxColor;

    void ShowRechargePopUp();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void StartRechargingIfPossible();
    void OnTimeRemainingChanged(bool noTimeRemaining);
    void ShowTimeLeft();
    void OnRechargeEnergy(int previousValue, PlayerEnergyInfo::Recharge recharge);
    void OnConsumeEnergy(int previousValue, PlayerEnergyInfo::Consume consume);
    void OnNotEnoughEnergy();
    void OfferRefills();
    void ShowTimeLeftWhileRecharging();
    void StopTracker();
    void ShowCount();
    void TintForCount(int count);
    static PlayerEnergyInfo& Energy();

    std::unique_ptr<CountdownTracker> rechargeCountdownTracker;
    TimeSpan rechargeCountdown{0};
    std::optional<Color> ownColor;
};

}  // namespace rm
