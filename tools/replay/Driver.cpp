/*
 * Plays the game in-process, one frame at a time. Input calls report to the touch screen or
 * keyboard and then step(), which moves the simulated clock, updates the director and turns
 * whatever the game reported meanwhile into a Failure. The launch installs platform callbacks that
 * write into this object, so the application has to be gone before the driver is. Drawing is
 * separate from stepping, and a canvas exists only once something is drawn.
 */
#include "replay/Driver.h"

#include "app/GameApplication.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/TextField.h"

#include <filesystem>
#include <utility>

namespace replay {
namespace {

using engine::director;
using engine::TouchPhase;
using engine::Vec2;

// At 60 frames a second the moving part of a gesture lasts 0.2 seconds; pressing and releasing add
// one frame each.
constexpr int gestureFrames = 12;
/// From the top of the screen.
constexpr Vec2 topIconOffset{240, 10};

} // namespace

void require(bool condition, const std::string& otherwise) {
    if (!condition)
        throw replay::Failure(otherwise);
}

Driver::Driver(Options wanted) : options(std::move(wanted)) {
    // Checked before any global state is touched, so a refused second driver leaves the running
    // game as it was.
    if (GameApplication::running())
        throw Failure("another game is still running");
    // The path of the fresh folder is stored in the options, so getSaveDirectory() gives the
    // folder in use in both cases.
    if (options.saveDirectory.empty())
        options.saveDirectory = ownSaveDirectory.emplace().getPath();
    else
        std::filesystem::create_directories(options.saveDirectory);
    // The destructor does not run for an object whose constructor throws, so a failed launch has
    // to be undone here.
    try {
        launch();
    } catch (...) {
        cleanUp();
        throw;
    }
}

Driver::~Driver() {
    cleanUp();
}

void Driver::launch() {
    engine::resetPlatform();
    engine::Platform& platform = engine::platform();
    platform.packageDirectory = engine::files::programDirectory();
    platform.writableDirectory = options.saveDirectory;
    platform.language = options.language;
    platform.verbose = options.verbose;
    platform.silent = true;
    // Time depends only on the seed and the frames counted: with seed 1, after 90 frames, it is
    // 2.5.
    platform.clock = [this] {
        return static_cast<double>(options.seed) + static_cast<double>(frames) / framesPerSecond;
    };
    // The callbacks only note a problem. The exception comes from throwProblems(), once the game's
    // update has returned.
    platform.messageBox = [this](const auto& title, const auto& text) { problems.push_back(title + ": " + text); };
    if (!options.allowMissingAssets)
        platform.onBadAsset = [this](const auto& file) { problems.push_back("missing or broken asset: " + file); };
    platform.hostCall = [this](const auto& className, const auto& method, std::vector<std::string> call) {
        call.insert(call.begin(), {className, method});
        hostCalls.push_back(std::move(call));
    };

    director().setFrameSize(options.size);
    application = std::make_unique<GameApplication>(LaunchOptions{.console = options.console});
    if (!application->onLaunch())
        throw Failure(director().getFailure());
    step();
}

// The application goes first, while the platform callbacks are still in place. The director holds
// the canvas by a plain pointer, so it gets null before the canvas is freed. This also works after
// a launch that stopped halfway, when either pointer may still be null.
void Driver::cleanUp() {
    application.reset();
    director().setCanvas(nullptr);
    canvas.reset();
    engine::resetPlatform();
}

// The frames count even when the director is not updated, so the clock also runs on in the
// background and after the end. A length of 4 makes one update of 4/60 second, not four updates.
void Driver::step(int frameLengths) {
    frames += frameLengths;
    if (director().isAnimating() && !director().hasEnded())
        director().update(static_cast<float>(frameLengths) / framesPerSecond);
    throwProblems();
}

// The director's failure comes before the noted problems and is not cleared here. Of several noted
// problems only the first is thrown, and the list is emptied with it.
void Driver::throwProblems() {
    if (!director().getFailure().empty())
        throw Failure(director().getFailure());
    if (!problems.empty())
        throw Failure(takeProblems().front());
}

std::vector<std::string> Driver::takeProblems() {
    return std::exchange(problems, {});
}

void Driver::wait(double seconds) {
    // Rounded to whole frames: 0.5 seconds are 30 steps, while 0.004 seconds are none.
    for (long left = std::lround(seconds * framesPerSecond); left > 0; --left)
        step();
}

bool Driver::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is asked once more after the last frame, so a limit of one second allows 60
    // frames and 61 checks. With a limit of 0 it is asked once and no frame runs.
    for (long left = std::lround(mostSeconds * framesPerSecond); !condition(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

void Driver::requireListening() const {
    if (hasEnded())
        throw Failure("the game has ended");
    if (inBackground)
        throw Failure("the game is in the background");
}

void Driver::touch(TouchPhase phase, std::initializer_list<engine::TouchScreen::Finger> fingers) {
    const bool begins = phase == TouchPhase::Began;
    // Only a new touch needs a listening game; a finger that is already down may still be moved or
    // lifted.
    if (begins)
        requireListening();
    if (touchScreen.isTouched() == begins)
        throw Failure(begins ? "a finger is down already" : "no finger is down");
    touchScreen.report(phase, fingers);
    step();
}

void Driver::await(const std::string& what, const std::function<bool()>& condition, double mostSeconds) {
    require(waitUntil(condition, mostSeconds), "waited in vain for " + what);
}

void Driver::press(Vec2 point) {
    // Kept so that release() lifts the finger where it last was.
    fingerPosition = point;
    touch(TouchPhase::Began, {{0, point}});
}

void Driver::move(Vec2 point) {
    fingerPosition = point;
    touch(TouchPhase::Moved, {{0, point}});
}

void Driver::release() {
    touch(TouchPhase::Ended, {{0, fingerPosition}});
}

void Driver::tap(Vec2 point) {
    press(point);
    release();
}

void Driver::tapNode(Kind kind, const std::string& content) {
    const std::optional<ScreenNode> node = findTopmost(screen(), kind, content);
    if (!node)
        throw Failure("\"" + content + "\" is not on the screen");
    // The centre of the whole box could lie outside a scroll view or the screen, where the tap
    // would miss.
    tap(node->visiblePart.center());
}

void Driver::drag(Vec2 from, Vec2 to) {
    press(from);
    // Starts at 1 because the press has already covered the starting point, and ends exactly on
    // the target: from x 0 to 120 the moves go to 10, 20 and so on up to 120.
    for (float frame = 1; frame <= gestureFrames; ++frame)
        move(from + (to - from) * (frame / gestureFrames));
    release();
}

void Driver::pinch(Vec2 centre, float from, float to) {
    const auto fingers = [this, centre](TouchPhase phase, float distance) {
        // Half the distance goes to each side: 100 around x 240 puts the fingers at 190 and 290.
        touch(phase, {{0, centre - Vec2{distance / 2, 0}}, {1, centre + Vec2{distance / 2, 0}}});
    };
    fingers(TouchPhase::Began, from);
    for (float frame = 1; frame <= gestureFrames; ++frame)
        fingers(TouchPhase::Moved, std::lerp(from, to, frame / gestureFrames));
    fingers(TouchPhase::Ended, to);
}

void Driver::wheel(Vec2 pointer, float notches) {
    requireListening();
    touchScreen.turnWheel(pointer, notches);
    step();
}

void Driver::type(const std::string& text) {
    requireListening();
    engine::keyboard::type(text);
    step();
}

void Driver::backspace() {
    requireListening();
    engine::keyboard::backspace();
    step();
}

void Driver::console(const std::string& line) {
    if (!options.console)
        throw Failure("the game was launched without its console");
    tap(topIconOffset + Vec2{0, director().getVisibleArea().y});
    // Without an open field the typed line would be lost silently, so this is checked before
    // typing.
    if (!engine::keyboard::isOpen())
        throw Failure("the console did not open");
    type(line);
    enter();
}

void Driver::background() {
    // The exchange sets the flag and tells whether it was set before, so a repeated call only runs
    // a frame. Touches are cancelled before the application hears of the change.
    if (!hasEnded() && !std::exchange(inBackground, true)) {
        touchScreen.cancelAll();
        application->onBackground();
    }
    step();
}

void Driver::foreground() {
    if (!hasEnded() && std::exchange(inBackground, false))
        application->onForeground();
    step();
}

bool Driver::hasEnded() const {
    return director().hasEnded();
}

std::optional<ScreenNode> Driver::findPicture(const std::string& file) const {
    return findTopmost(screen(), Kind::Picture, file);
}

std::optional<ScreenNode> Driver::findText(const std::string& text) const {
    return findTopmost(screen(), Kind::Text, text);
}

void Driver::draw() {
    if (!canvas) {
        canvas = engine::Canvas::offscreen(static_cast<int>(options.size.width), static_cast<int>(options.size.height));
        director().setCanvas(canvas.get());
    }
    director().draw();
    throwProblems();
}

void Driver::resize(engine::Size pixels) {
    options.size = pixels;
    // The canvas has the old size. The director lets go of it before it is freed, and the next
    // draw() makes one from the new options.
    director().setCanvas(nullptr);
    canvas.reset();
    director().fitFrame(pixels);
    step();
}

engine::Image Driver::render() {
    draw();
    return canvas->readPixels();
}

void Driver::shot(const std::string& pngPath) {
    if (!render().savePng(pngPath))
        throw Failure("cannot write " + pngPath);
}

} // namespace replay
