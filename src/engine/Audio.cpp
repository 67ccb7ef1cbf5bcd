#include "engine/Audio.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/Sdl.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::audio {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int effectsAtOnce = 16;

/// A sound file as it is stored.
struct Sound {
    std::string file;
    std::shared_ptr<const std::string> bytes;
};

/// The open device and what is loaded for it.
class Mixer {
public:
    Mixer() : opened(Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0) {
        if (opened)
            Mix_AllocateChannels(effectsAtOnce);
    }
    ~Mixer() {
        effects = {};
        music.reset();
        if (opened)
            Mix_CloseAudio();
        Mix_Quit();
    }

    bool isOpen() const { return opened; }

    /// Decoded for each playing: that takes about a millisecond, and all effects together would hold 6 MB.
    void playEffect(const Sound& sound) {
        // Left to itself, the mixer does not close a file that is too short.
        const Handle<SDL_RWops, SDL_RWclose> file(
            SDL_RWFromConstMem(sound.bytes->data(), static_cast<int>(sound.bytes->size())));
        Effect effect(checked(Mix_LoadWAV_RW(file.get(), 0), sound.file));
        if (const int channel = effect ? Mix_PlayChannel(-1, effect.get(), 0) : -1; channel >= 0)
            effects[channel] = std::move(effect);
    }

    /// Streamed from its file.
    void playMusic(const std::string& file, const std::string& path, bool loop) {
        Mix_HaltMusic();
        // The mixer would hold the new piece if the last one was paused.
        Mix_ResumeMusic();
        music.reset(checked(Mix_LoadMUS(path.c_str()), file));
        if (music)
            Mix_PlayMusic(music.get(), loop ? -1 : 1);
    }

    /// The files that could not be decoded since the last call, each with the reason.
    std::map<std::string, std::string> takeFailures() { return std::exchange(failures, {}); }

private:
    using Effect = Handle<Mix_Chunk, Mix_FreeChunk>;

    template <class Loaded>
    Loaded* checked(Loaded* loaded, const std::string& file) {
        if (!loaded)
            failures[file] = Mix_GetError();
        return loaded;
    }

    bool opened = false;
    /// What each channel played last.
    std::array<Effect, effectsAtOnce> effects;
    Handle<Mix_Music, Mix_FreeMusic> music;
    std::map<std::string, std::string> failures;
};

using Job = std::function<void(Mixer&)>;

/// Opening the device and decoding take longer than a frame, so a thread of their own does all that touches the mixer.
class MixerThread {
public:
    MixerThread() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            thread = std::thread([this] {
                work();
                SDL_TLSCleanup();
            });
        else
            log("No audio: %s", SDL_GetError());
    }
    ~MixerThread() { finish(); }

    void add(Job job) {
        if (!thread.joinable())
            return;
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        wakeUp.notify_one();
    }

    void finish() {
        if (!thread.joinable())
            return;
        {
            const std::lock_guard lock(mutex);
            finishing = true;
        }
        wakeUp.notify_one();
        thread.join();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void reportFailures() {
        std::unique_lock lock(mutex);
        const auto found = std::exchange(failures, {});
        lock.unlock();
        for (const auto& [file, reason] : found)
            reportBadAsset(file, reason);
    }

private:
    void work();

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::deque<Job> jobs;
    std::map<std::string, std::string> failures;
    bool finishing = false;
    std::thread thread;
};

void MixerThread::work() {
    Mixer mixer;
    std::unique_lock lock(mutex);
    while (true) {
        wakeUp.wait(lock, [this] { return finishing || !jobs.empty(); });
        if (jobs.empty())
            return;
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        if (mixer.isOpen())
            job(mixer);
        lock.lock();
        failures.merge(mixer.takeFailures());
    }
}

std::unique_ptr<MixerThread> mixerThread;
std::map<std::string, Sound> loadedEffects;

void post(Job job) {
    if (platform().silent)
        return;
    if (!mixerThread)
        mixerThread = std::make_unique<MixerThread>();
    mixerThread->reportFailures();
    mixerThread->add(std::move(job));
}

/// A missing file is reported at once, also when the game is silent.
bool isThere(const std::string& file) {
    if (files::exists(files::assetPath(file)))
        return true;
    reportBadAsset(file, "no such sound");
    return false;
}

/// Read at the first call. It has no bytes when the file is missing.
const Sound& loadEffect(const std::string& file) {
    const auto [entry, isNew] = loadedEffects.try_emplace(file, Sound{file, nullptr});
    if (isNew && isThere(file))
        entry->second.bytes = std::make_shared<std::string>(files::readAsset(file).value_or(""));
    return entry->second;
}

} // namespace

void preloadEffect(const std::string& file) {
    loadEffect(file);
}

void playEffect(const std::string& file) {
    if (const Sound& sound = loadEffect(file); sound.bytes)
        post([sound](Mixer& mixer) { mixer.playEffect(sound); });
}

void preloadMusic(const std::string& file) {
    isThere(file);
}

void playMusic(const std::string& file, bool loop) {
    if (isThere(file))
        post([file, path = files::assetPath(file), loop](Mixer& mixer) { mixer.playMusic(file, path, loop); });
    else
        stopMusic();
}

void pauseMusic() {
    post([](Mixer&) { Mix_PauseMusic(); });
}

void resumeMusic() {
    post([](Mixer&) { Mix_ResumeMusic(); });
}

void stopMusic() {
    post([](Mixer&) { Mix_HaltMusic(); });
}

void setMusicVolume(float volume) {
    post([volume](Mixer&) { Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); });
}

void shutDown() {
    if (const auto thread = std::move(mixerThread)) {
        thread->finish();
        thread->reportFailures();
    }
    loadedEffects.clear();
}

} // namespace engine::audio
