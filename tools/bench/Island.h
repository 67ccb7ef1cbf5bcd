#pragma once

/// What the measurements do to the running game.
namespace bench {

constexpr float openingZoom = 1;
/// As far out as a player can zoom; the island is smoothed there.
constexpr float widestZoom = 0.5f;

/// Puts the middle of the village in the middle of the screen.
void showVillage(float zoom);
void removeRoads();
void saveOrThrow(bool isAuto);

} // namespace bench
