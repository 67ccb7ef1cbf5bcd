#pragma once

#include "engine/Image.h"
#include "engine/TouchScreen.h"
#include "replay/Screen.h"
#include "replay/State.h"
#include "replay/TemporaryDirectory.h"

#include <functional>
#include <memory>
#include <stdexcept>

class GameApplication;

namespace engine {
class Canvas;
}

namespace replay {

struct Options {
    /// Pixels.
    engine::Size size{960, 640};
    std::string language = "en";
    /// The second at which the clock starts, and so the seed of the game's random numbers.
    long seed = 1;
    /// Empty for a fresh folder that is removed afterwards.
    std::string saveDirectory;
    /// Needed for Driver::console().
    bool console = false;
    bool verbose = false;
    /// A missing or broken asset is then only logged.
    bool allowMissingAssets = false;
};

/// A command that cannot be carried out, a failed expectation, or a problem that the game reported.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws Failure with the text unless the condition holds.
void require(bool condition, const std::string& otherwise);

/// Runs the real game without a window or sound, on a simulated clock. One exists at a time.
/// Positions are design points, and every input is followed by one frame. Any call may throw Failure.
class Driver {
public:
    static constexpr int framesPerSecond = 60;

    /// Launches the game and runs its first frame.
    explicit Driver(Options options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// One frame. A slow machine's frame lasts as long as several.
    void step(int frameLengths = 1);
    void wait(double seconds);
    /// Whether the condition came true in time. It is asked before every frame.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double mostSeconds);
    /// Fails, naming what was awaited, unless the condition comes true in time.
    void await(const std::string& what, const std::function<bool()>& condition, double mostSeconds = 10);

    void press(engine::Vec2 point);
    void move(engine::Vec2 point);
    void release();
    void tap(engine::Vec2 point);
    /// The middle of the visible part of what findTopmost() finds.
    void tapPicture(const std::string& file) { tapNode(Kind::Picture, file); }
    void tapText(const std::string& text) { tapNode(Kind::Text, text); }
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Two fingers, left and right of the centre, go from one distance to the other.
    void pinch(engine::Vec2 centre, float from, float to);
    /// The desktop's mouse wheel; positive notches zoom in.
    void wheel(engine::Vec2 pointer, float notches);

    /// For any other touch. No frame follows, and nothing is checked.
    engine::TouchScreen& getTouchScreen() { return touchScreen; }

    /// Like a keyboard, these do nothing while no text field is open.
    void type(const std::string& text);
    void enter() { type("\n"); }
    void backspace();
    /// Opens the developer console on the island and enters the line.
    void console(const std::string& line);

    void background();
    void foreground();
    /// Whether the player has left the game by its exit button.
    bool hasEnded() const;

    std::vector<ScreenNode> screen() const { return readScreen(); }
    std::optional<ScreenNode> findPicture(const std::string& file) const;
    std::optional<ScreenNode> findText(const std::string& text) const;
    bool showsPicture(const std::string& file) const { return findPicture(file).has_value(); }
    bool showsText(const std::string& text) const { return findText(text).has_value(); }
    State state() const { return readState(); }

    /// As a window that the player makes larger or smaller: the frame keeps its shape inside the new pixels.
    void resize(engine::Size pixels);
    /// The first of these starts a renderer.
    void draw();
    engine::Image render();
    void shot(const std::string& pngPath);

    /// Runs one line of a script, and returns what it prints: a line of JSON, or nothing.
    std::string execute(const std::string& line);

    /// Message boxes and bad assets since the last frame. The next frame throws for any that were not taken.
    std::vector<std::string> takeProblems();
    /// What the game has asked of a Java host: each call is the class, the method and the arguments.
    const std::vector<std::vector<std::string>>& getHostCalls() const { return hostCalls; }
    void forgetHostCalls() { hostCalls.clear(); }
    const std::string& getSaveDirectory() const { return options.saveDirectory; }

private:
    void launch();
    void cleanUp();
    void throwProblems();
    void tapNode(Kind kind, const std::string& content);
    void touch(engine::TouchPhase phase, std::initializer_list<engine::TouchScreen::Finger> fingers);
    void requireListening() const;

    Options options;
    std::optional<TemporaryDirectory> ownSaveDirectory;
    long frames = 0;
    bool inBackground = false;
    engine::TouchScreen touchScreen;
    engine::Vec2 fingerPosition;
    std::vector<std::string> problems;
    std::vector<std::vector<std::string>> hostCalls;
    std::unique_ptr<engine::Canvas> canvas;
    std::unique_ptr<GameApplication> application;
};

} // namespace replay
