/*
 * Keeps a shared coin total and lets its label lag behind during a flight. A gain is stored
 * without raising the change event, and the flight counts the label from the old total to the new.
 * Other changes arrive through the event, which cancels the flight and writes the value outright.
 */
#include "runui/hud/in_game_currency_ui.h"

#include <fmt/format.h>

#include "engine/core/math.h"
#include "foundation/channels/variables.h"
#include "runui/hud/stage_canvas_points.h"

namespace rm {

// Rounds down, so a count passing 12.9 still reads "x12".
std::string InGameCurrencyUI::CountText(float value) {
    return fmt::format("x{}", FloorToInt(value));
}

void InGameCurrencyUI::OnCreated() {
    Instance = this;
    flight.amountToSpawn = iconsPerGain;
    flight.format = CountText;
    collected->onValueChanged.Add(this, &InGameCurrencyUI::OnCollectedChanged);
    ResetState();
}

void InGameCurrencyUI::OnDestroyed() {
    if (collected) collected->onValueChanged.Remove(this);
}

void InGameCurrencyUI::OnCollectedChanged(int value) {
    flight.Cancel();
    flight.Write(CountText(static_cast<float>(value)));
}

void InGameCurrencyUI::AddAnimating(int amount, Vec3 startPosition, float spawnRadius) {
    const int previous = collected->Value();
    const int total = previous + amount;
    // Credited at once, so that whatever reads the run's coins next counts these; only the label waits for them.
    collected->SetValueNoEventPropagation(total);
    flight.spawnRadius = spawnRadius;
    const Vec3 from = StageCanvasPoints::ToCanvasWorld(target->Object(), startPosition).value_or(startPosition);
    flight.Fly(static_cast<float>(previous), static_cast<float>(total), Vec2(from), Vec2(target->Object().Position()),
               animationFadeOutCurve);
}

void InGameCurrencyUI::ResetState() {
    collected->SetValue(0);
    // Written here as well, so the label reads "x0" even if setting the value raises no event.
    flight.Write(CountText(0));
}

}  // namespace rm
