#pragma once

#include "replay/Driver.h"

#include <vector>

namespace autoplay {

class Dice;

/// Does random things to the game, through its touch screen, its keyboard and its life cycle alone.
/// Each monkey has a temper of its own: some habits that it overdoes, and some that it lacks.
class Monkey {
public:
    Monkey(replay::Driver& game, Dice& dice);

    /// One action and a short while after it; returns the name of the habit. Fingers may stay down.
    const char* act();

private:
    struct Habit {
        const char* name;
        int weight;
        void (Monkey::*perform)();
    };
    static const Habit habits[];

    void tapDeeper();
    void pressOn();
    void tapBackOut();
    void tapSomething() { tap(aimAtSomething()); }
    void tapTwice();
    void tapInARush();
    void tapWithTwoFingers();
    void drag();
    void pinch();
    void hold();
    void cancelTouch();
    void strayFinger();
    void type();
    void leaveAndReturn();
    void wait();
    void draw() { game.draw(); }

    engine::Vec2 aimAtSomething();
    void tap(engine::Vec2 point);
    void slide(engine::Vec2 from, engine::Vec2 to);
    void touch(engine::TouchPhase phase, int finger, engine::Vec2 point);
    /// One frame, or sometimes none, so that two events arrive in the same frame.
    void blink();
    void pass(int frames);

    replay::Driver& game;
    Dice& dice;
    /// Each habit as often as this monkey likes it.
    std::vector<const Habit*> urges;
    /// How many sixtieths of a second a frame of this monkey's machine takes at most.
    int slowestFrame = 1;
    /// Actions until the stray finger is lifted; 0 while it is up.
    int strayFor = 0;
    engine::Vec2 strayPoint;
};

} // namespace autoplay
