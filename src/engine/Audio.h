#pragma once

#include <string>

/// Sound effects and one piece of background music, by asset name. Silent without an audio device.
namespace engine::audio {

/// Sounds are decoded when they are played, so preloading only reports a file that is missing.
void preloadEffect(const std::string& file);
void playEffect(const std::string& file);

void preloadMusic(const std::string& file);
void playMusic(const std::string& file, bool loop);
void pauseMusic();
void resumeMusic();
void stopMusic();
/// 0 to 1.
void setMusicVolume(float volume);

/// Frees every sound and closes the device. A later call opens it again.
void shutDown();

} // namespace engine::audio
