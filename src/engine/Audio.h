#pragma once

#include <string>

/// Sound effects and one piece of background music, by asset name. Silent without an audio device.
namespace engine::audio {

/// Keeps the file in memory; it is decoded each time it is played.
void preloadEffect(const std::string& file);
void playEffect(const std::string& file);

/// Music is streamed, so this only reports a file that is missing.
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
