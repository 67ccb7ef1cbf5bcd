#include "engine/Audio.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/Sdl.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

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

/// The mixer's library, which the thread that plays loads when it first has something to do. Its decoders bring a
/// dozen libraries more, and the program would load them all before its first frame.
struct MixerLibrary {
    decltype(Mix_Init)* init = nullptr;
    decltype(Mix_OpenAudio)* openAudio = nullptr;
    decltype(Mix_AllocateChannels)* allocateChannels = nullptr;
    decltype(Mix_CloseAudio)* closeAudio = nullptr;
    decltype(Mix_Quit)* quit = nullptr;
    decltype(Mix_LoadWAV_RW)* loadEffect = nullptr;
    decltype(Mix_PlayChannelTimed)* playChannel = nullptr;
    decltype(Mix_FreeChunk)* freeEffect = nullptr;
    decltype(Mix_LoadMUS)* loadMusic = nullptr;
    decltype(Mix_PlayMusic)* playMusic = nullptr;
    decltype(Mix_FreeMusic)* freeMusic = nullptr;
    decltype(Mix_HaltMusic)* haltMusic = nullptr;
    decltype(Mix_PauseMusic)* pauseMusic = nullptr;
    decltype(Mix_ResumeMusic)* resumeMusic = nullptr;
    decltype(Mix_VolumeMusic)* volumeMusic = nullptr;
    /// Empty when every function was found.
    std::string failure;
};

MixerLibrary loadMixerLibrary() {
    constexpr const char* file = "libSDL2_mixer-2.0.so.0";
    MixerLibrary mixer;
    // It stays loaded, as a linked library would.
    void* const library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        mixer.failure = dlerror();
        return mixer;
    }
    const auto find = [library, &mixer](auto*& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        if (!function && mixer.failure.empty())
            mixer.failure = std::string(file) + " lacks " + name;
    };
    find(mixer.init, "Mix_Init");
    find(mixer.openAudio, "Mix_OpenAudio");
    find(mixer.allocateChannels, "Mix_AllocateChannels");
    find(mixer.closeAudio, "Mix_CloseAudio");
    find(mixer.quit, "Mix_Quit");
    find(mixer.loadEffect, "Mix_LoadWAV_RW");
    find(mixer.playChannel, "Mix_PlayChannelTimed");
    find(mixer.freeEffect, "Mix_FreeChunk");
    find(mixer.loadMusic, "Mix_LoadMUS");
    find(mixer.playMusic, "Mix_PlayMusic");
    find(mixer.freeMusic, "Mix_FreeMusic");
    find(mixer.haltMusic, "Mix_HaltMusic");
    find(mixer.pauseMusic, "Mix_PauseMusic");
    find(mixer.resumeMusic, "Mix_ResumeMusic");
    find(mixer.volumeMusic, "Mix_VolumeMusic");
    return mixer;
}

/// Only the thread that plays calls it.
const MixerLibrary& mix() {
    static const MixerLibrary library = loadMixerLibrary();
    return library;
}

struct FreeEffect {
    void operator()(Mix_Chunk* effect) const { mix().freeEffect(effect); }
};
struct FreeMusic {
    void operator()(Mix_Music* music) const { mix().freeMusic(music); }
};

/// A sound file as it is stored.
struct Sound {
    std::string file;
    std::shared_ptr<const std::string> bytes;
};

/// The open device and what is loaded for it.
class Mixer {
public:
    Mixer() : failure(mix().failure), opened(failure.empty() && open()) {
        if (opened)
            mix().allocateChannels(effectsAtOnce);
        else if (failure.empty())
            failure = SDL_GetError();
    }
    ~Mixer() {
        effects = {};
        music.reset();
        if (opened)
            mix().closeAudio();
        if (mix().failure.empty())
            mix().quit();
    }

    bool isOpen() const { return opened; }
    /// The decoders of the game's sounds start before the device does, and not while it plays: an effect played
    /// first could otherwise fail to load. One that the library lacks leaves the others.
    static bool open() {
        mix().init(MIX_INIT_MP3 | MIX_INIT_OGG);
        return mix().openAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
    }
    /// Why it is not open.
    const std::string& getFailure() const { return failure; }

    /// Decoded for each playing: that takes about a millisecond, and all effects together would hold 6 MB.
    void playEffect(const Sound& sound) {
        // Left to itself, the mixer does not close a file that is too short.
        const Handle<SDL_RWops, SDL_RWclose> file(
            SDL_RWFromConstMem(sound.bytes->data(), static_cast<int>(sound.bytes->size())));
        Effect effect(checked(mix().loadEffect(file.get(), 0), sound.file));
        if (const int channel = effect ? mix().playChannel(-1, effect.get(), 0, -1) : -1; channel >= 0)
            effects[channel] = std::move(effect);
    }

    /// Streamed from its file.
    void playMusic(const std::string& file, const std::string& path, bool loop) {
        mix().haltMusic();
        // The mixer would hold the new piece if the last one was paused.
        mix().resumeMusic();
        music.reset(checked(mix().loadMusic(path.c_str()), file));
        if (music)
            mix().playMusic(music.get(), loop ? -1 : 1);
    }

    void pauseMusic() const { mix().pauseMusic(); }
    void resumeMusic() const { mix().resumeMusic(); }
    void stopMusic() const { mix().haltMusic(); }
    void setMusicVolume(float volume) const {
        mix().volumeMusic(static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    }

    /// The files that could not be decoded since the last call, each with the reason.
    std::map<std::string, std::string> takeFailures() { return std::exchange(failures, {}); }

private:
    using Effect = std::unique_ptr<Mix_Chunk, FreeEffect>;

    template <class Loaded>
    Loaded* checked(Loaded* loaded, const std::string& file) {
        if (!loaded)
            failures[file] = SDL_GetError();
        return loaded;
    }

    std::string failure;
    bool opened = false;
    /// What each channel played last.
    std::array<Effect, effectsAtOnce> effects;
    std::unique_ptr<Mix_Music, FreeMusic> music;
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
        const std::string noDevice = std::exchange(deviceFailure, {});
        lock.unlock();
        if (!noDevice.empty())
            log("No audio: %s", noDevice.c_str());
        for (const auto& [file, reason] : found)
            reportBadAsset(file, reason);
    }

private:
    void work();

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::deque<Job> jobs;
    std::map<std::string, std::string> failures;
    std::string deviceFailure;
    bool finishing = false;
    std::thread thread;
};

void MixerThread::work() {
    Mixer mixer;
    std::unique_lock lock(mutex);
    deviceFailure = mixer.getFailure();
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
    post([](Mixer& mixer) { mixer.pauseMusic(); });
}

void resumeMusic() {
    post([](Mixer& mixer) { mixer.resumeMusic(); });
}

void stopMusic() {
    post([](Mixer& mixer) { mixer.stopMusic(); });
}

void setMusicVolume(float volume) {
    post([volume](Mixer& mixer) { mixer.setMusicVolume(volume); });
}

void shutDown() {
    if (const auto thread = std::move(mixerThread)) {
        thread->finish();
        thread->reportFailures();
    }
    loadedEffects.clear();
}

} // namespace engine::audio
