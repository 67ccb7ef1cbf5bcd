// The static native methods of org.bosunvale.GameRenderer, all called on one thread; tests/java has their Java side.
// Frames are drawn off screen, and the host fetches their pixels.

#include "app/GameApplication.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Platform.h"
#include "engine/TextField.h"
#include "engine/TouchScreen.h"
#include "java/JavaBridge.h"
#include "saves/LiteSave.h"

#include <cstdlib>
#include <stdexcept>

namespace {

using engine::director;

// Set in JNI_OnLoad. The host call reads it when it runs, not when it is installed.
JavaVM* machine = nullptr;

void installHostCall() {
    engine::platform().hostCall = [](const auto& className, const auto& method, const auto& texts) {
        java::callStatic(*machine, className, method, texts);
    };
}

/// What exists from the first initialisation until the host shuts the game down.
struct RunningGame {
    // Members are destroyed in reverse order, so the application and the touch screen go before
    // the canvas. The pointer lets initialise exchange the canvas while the other two live on.
    std::unique_ptr<engine::Canvas> canvas;
    engine::TouchScreen touchScreen;
    GameApplication application;
};

// Null until the first initialise and again after shutDown. That is how initialise tells a launch
// from a new surface.
std::unique_ptr<RunningGame> game;

// A game that has ended still exists until shutDown, so both conditions are needed.
bool isPlaying() {
    return game && !director().hasEnded();
}

/// A process may end without a shut-down, while the game's thread still runs. Nothing is taken apart then.
void abandonGame() {
    // Releasing the pointer leaves the object alive and runs no destructor. Exit handlers run in
    // reverse order of registration, so this one, registered in JNI_OnLoad, comes before the
    // destructor of the static pointer, which then finds nothing to delete.
    [[maybe_unused]] const RunningGame* abandoned = game.release();
}

void raise(JNIEnv& env, const char* message) {
    // When the class is not found, FindClass has already left an exception of its own pending, so
    // the Java caller gets one either way.
    if (const jclass type = env.FindClass("java/lang/IllegalStateException"))
        env.ThrowNew(type, message);
}

/// A C++ exception must not unwind through Java's frames.
void guarded(JNIEnv* env, const auto& work) {
    // The Java exception only becomes pending here. It takes effect when the native method returns
    // to Java.
    try {
        work();
    } catch (const std::exception& error) {
        raise(*env, error.what());
    }
}

void initialise(int width, int height) {
    const bool launching = !game;
    if (launching)
        game = std::make_unique<RunningGame>();
    // A new surface comes without the old one's textures; each is loaded again when it is next drawn.
    director().setCanvas(nullptr);
    // The director has let go of the old canvas by now, so it holds no dangling pointer while the
    // canvas is destroyed. The old one also goes before the new one is made.
    game->canvas.reset();
    game->canvas = engine::Canvas::offscreen(width, height);
    director().setCanvas(game->canvas.get());
    if (!launching)
        return;
    // Reached at the launch alone. A later surface for the running game changes nothing but the
    // canvas.
    director().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    if (!game->application.onLaunch())
        throw std::runtime_error(director().getFailure());
}

} // namespace

extern "C" {

// The virtual machine calls this while it loads the library, before any other function here can
// run.
JNIEXPORT jint JNI_OnLoad(JavaVM* loader, void*) {
    machine = loader;
    installHostCall();
    std::atexit(abandonGame);
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_org_bosunvale_GameRenderer_configure(JNIEnv* env, jclass, jstring packageDirectory,
                                                         jstring writableDirectory, jstring language) {
    engine::platform().packageDirectory = java::toUtf8(*env, packageDirectory);
    engine::platform().writableDirectory = java::toUtf8(*env, writableDirectory);
    engine::platform().language = java::toUtf8(*env, language);
}

JNIEXPORT void Java_org_bosunvale_GameRenderer_initialise(JNIEnv* env, jclass, jint width, jint height) {
    // A size of zero or less raises the exception and leaves the present canvas as it is.
    if (width > 0 && height > 0)
        guarded(env, [&] { initialise(width, height); });
    else
        raise(*env, "the surface has no size");
}

JNIEXPORT jboolean Java_org_bosunvale_GameRenderer_drawFrame(JNIEnv* env, jclass, jfloat seconds) {
    guarded(env, [&] {
        // When nothing animates, the frame is skipped and the canvas keeps its last picture for
        // readPixels.
        if (isPlaying() && director().isAnimating()) {
            director().update(seconds);
            director().draw();
        }
        // Checked even when no frame was drawn, so a failure noted between two frames still
        // reaches the host.
        if (!director().getFailure().empty())
            throw std::runtime_error(director().getFailure());
    });
    return isPlaying();
}

JNIEXPORT void Java_org_bosunvale_GameRenderer_readPixels(JNIEnv* env, jclass, jintArray target) {
    if (!game || !game->canvas || !target)
        return raise(*env, "there is no frame, or no array for it");
    std::vector<jint> colors;
    // Packs each pixel as alpha, red, green, blue from the highest byte down: opaque red, with
    // alpha 255 and red 255, becomes 0xFFFF0000.
    for (const engine::Pixel pixel : game->canvas->readPixels().pixels)
        colors.push_back(pixel.alpha << 24 | pixel.red << 16 | pixel.green << 8 | pixel.blue);
    // If the array is shorter than the frame, this call raises an index exception in Java.
    env->SetIntArrayRegion(target, 0, static_cast<jsize>(colors.size()), colors.data());
}

JNIEXPORT void Java_org_bosunvale_GameRenderer_touch(JNIEnv* env, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    // The cast to TouchPhase below relies on this range.
    if (phase < 0 || phase > static_cast<jint>(engine::TouchPhase::Cancelled))
        return raise(*env, "unknown touch phase");
    // The canvas can be missing while the game plays, when making a new one failed in initialise.
    // It is needed to turn surface coordinates into design coordinates.
    if (isPlaying() && game->canvas)
        guarded(env, [&] {
            game->touchScreen.report(static_cast<engine::TouchPhase>(phase),
                                     {{finger, game->canvas->outputToDesign({x, y})}});
        });
}

JNIEXPORT jboolean Java_org_bosunvale_GameRenderer_isKeyboardOpen(JNIEnv*, jclass) {
    return engine::keyboard::isOpen();
}

JNIEXPORT void Java_org_bosunvale_GameRenderer_typeText(JNIEnv* env, jclass, jstring text) {
    if (isPlaying())
        guarded(env, [&] { engine::keyboard::type(java::toUtf8(*env, text)); });
}

JNIEXPORT void Java_org_bosunvale_GameRenderer_deleteBackward(JNIEnv*, jclass) {
    if (isPlaying())
        engine::keyboard::backspace();
}

JNIEXPORT void Java_org_bosunvale_GameRenderer_pause(JNIEnv* env, jclass) {
    if (isPlaying())
        guarded(env, [] {
            game->touchScreen.cancelAll();
            game->application.onBackground();
        });
}

JNIEXPORT void Java_org_bosunvale_GameRenderer_resume(JNIEnv* env, jclass) {
    if (isPlaying())
        guarded(env, [] { game->application.onForeground(); });
}

JNIEXPORT void Java_org_bosunvale_GameRenderer_importLiteSave(JNIEnv* env, jclass) {
    if (isPlaying())
        guarded(env, importLiteSave);
}

JNIEXPORT void Java_org_bosunvale_GameRenderer_shutDown(JNIEnv*, jclass) {
    // The canvas belongs to the game, so the director must let go of it before the game is
    // destroyed.
    director().setCanvas(nullptr);
    game.reset();
    engine::resetPlatform();
    // JNI_OnLoad does not run again for a later game in the same process, so the host call is put
    // back here after the reset.
    installHostCall();
}

} // extern "C"
