#include "desktop/Host.h"

#include "desktop/Options.h"
#include "engine/Director.h"
#include "engine/Platform.h"

#include <malloc.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

namespace desktop {
namespace {

using engine::director;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// A signal does not always end the wait for an event.
constexpr int backgroundWaitMilliseconds = 250;

/// Until the first scene switch, which gives the heap back, blocks that are freed are kept for the next ones.
void keepFreeMemoryForTheLaunch() {
#ifdef __GLIBC__
    // Each large block given back at once would make all the graphics driver's threads wait while its pages are
    // unmapped. A fixed threshold, unlike the C library's own, which grows, also keeps the heaps trimming their tops,
    // the heaps of the threads that decode pictures too. No picture of the first frames is this large.
    constexpr int launchBlockBytes = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, launchBlockBytes);
#endif
}

} // namespace

void giveBackFreeMemory() {
#ifdef __GLIBC__
    constexpr int largeBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
    malloc_trim(0);
#endif
}

Host::Host(const Options& options)
    : window(options, [this, &options] {
          engine::platform().decodeAhead = true;
          keepFreeMemoryForTheLaunch();
          application.emplace(LaunchOptions{.console = options.console});
          application->prepare();
      }) {
    engine::platform().messageBox = [this](const auto& title, const auto& text) { window.showMessageBox(title, text); };
    director().setFrameSize(window.getFrameSize());
    director().setCanvas(&window.getCanvas());
}

Host::~Host() {
    application.reset();
    director().setCanvas(nullptr);
    engine::resetPlatform();
}

void Host::run() {
    if (!application->onLaunch())
        throw std::runtime_error(director().getFailure());

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!isOver()) {
        SDL_Event event;
        if (inBackground) {
            if (SDL_WaitEventTimeout(&event, backgroundWaitMilliseconds))
                handle(event);
            lastFrame = Clock::now();
            continue;
        }

        const Clock::time_point now = Clock::now();
        const Seconds elapsed = now - std::exchange(lastFrame, now);
        if (director().isAnimating()) {
            const engine::Node* const sceneBefore = director().getRunningScene().get();
            director().update(elapsed.count());
            director().draw();
            if (sceneBefore && sceneBefore != director().getRunningScene().get())
                giveBackFreeMemory();
        }
        Input::followKeyboardFocus();

        // With vsync at 60 Hz the time is up already. A late frame is not made up for.
        nextFrame += std::chrono::duration_cast<Clock::duration>(Seconds(director().getFrameSeconds()));
        nextFrame = std::max(nextFrame, Clock::now());
        std::this_thread::sleep_until(nextFrame);

        while (!isOver() && SDL_PollEvent(&event))
            handle(event);
        // A window that is dragged larger reports many sizes, and the text is rendered again for the last only.
        if (std::exchange(resized, false))
            director().fitFrame(window.getCanvas().getOutputSize());
    }
    if (!director().getFailure().empty())
        throw std::runtime_error(director().getFailure());
}

bool Host::isOver() const {
    return closed || director().hasEnded();
}

void Host::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: // also SIGINT and SIGTERM
        setInBackground(true);
        closed = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            resized = true;
        else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            setInBackground(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                 event.window.event == SDL_WINDOWEVENT_SHOWN)
            setInBackground(false);
        break;
    case SDL_RENDER_DEVICE_RESET:
        window.getCanvas().reloadTextures();
        break;
    default:
        if (!inBackground)
            input.handle(event);
    }
}

void Host::setInBackground(bool value) {
    if (std::exchange(inBackground, value) == value)
        return;
    if (inBackground) {
        input.cancelTouches();
        application->onBackground();
    } else {
        application->onForeground();
    }
}

} // namespace desktop
