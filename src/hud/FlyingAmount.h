#pragma once

/// Gold that the player is given, shown as a large number that shrinks as it flies to the money display.
namespace hud {

constexpr float amountFlightSeconds = 0.6f;

/// The number leaves the HUD when it lands. Paying the amount is up to the caller.
void flyAmountToMoney(int amount);

} // namespace hud
