#pragma once

#include <string>

/// Plays the sound effects by id. An id without a sound plays nothing.
class SoundPool {
public:
    /// Preloads every effect.
    SoundPool();

    bool isOn() const { return on; }
    void setOn(bool value) { on = value; }
    void play(const std::string& id) const;
    void playBuildingSound(const std::string& buildingId) const;

private:
    bool on = true;
};
