/*
 * Turns random draws into touches, keys and life-cycle events for a running game. Each call of
 * act() draws one habit from a list that the constructor has weighted once, performs it, counts
 * down the stray finger and then lets some frames pass. Touches go through touch(), except in
 * pinch(), which reports two fingers in one event. Frames go through pass(), which steps the game
 * by slowestFrame at most. The game may end in the middle of a habit, so touching and typing check
 * for that each time.
 */
#include "autoplay/monkey/Monkey.h"

#include "adapter/entity/scene/Scene.h"
#include "autoplay/monkey/Aim.h"
#include "autoplay/monkey/Dice.h"
#include "autoplay/monkey/Sights.h"
#include "engine/TextField.h"

namespace autoplay {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// STRAY has an id of its own, so that the Ended events of the other habits do not lift it. The
// other two also serve as indices into the points of a two-finger tap and must stay 0 and 1.
enum Finger { FIRST, SECOND, STRAY };

/// The director counts a longer frame as one of this length.
constexpr int longestFrame = 6;

} // namespace

// The weights add up to 1080, so a monkey that likes all habits alike would tap onward in 300 of
// 1080 actions. That habit must stay first, since the constructor picks it out by its position.
const Monkey::Habit Monkey::habits[] = {
    {"tap onward", 300, &Monkey::tapDeeper},
    {"tap", 250, &Monkey::tapSomething},
    {"streak onward", 60, &Monkey::pressOn},
    {"tap back", 60, &Monkey::tapBackOut},
    {"double tap", 80, &Monkey::tapTwice},
    {"rush of taps", 50, &Monkey::tapInARush},
    {"two-finger tap", 50, &Monkey::tapWithTwoFingers},
    {"drag", 90, &Monkey::drag},
    {"pinch", 20, &Monkey::pinch},
    {"hold", 20, &Monkey::hold},
    {"cancelled touch", 20, &Monkey::cancelTouch},
    {"stray finger", 15, &Monkey::strayFinger},
    {"typing", 10, &Monkey::type},
    {"background", 4, &Monkey::leaveAndReturn},
    {"wait", 50, &Monkey::wait},
    {"drawn frame", 1, &Monkey::draw},
};

// One monkey in five is stepped frame by frame, the others by up to six frames at once. As
// everything is drawn from the same dice, another order of draws here would change what a given
// seed does.
Monkey::Monkey(replay::Driver& game, Dice& dice)
    : game(game), dice(dice), slowestFrame(dice.oneIn(5) ? 1 : longestFrame) {
    // On average one habit in five is dropped and one in five tripled: "drag" with its weight of
    // 90 gets 0, 90 or 270 entries in urges.
    constexpr int likings[] = {0, 1, 1, 1, 3};
    for (const Habit& habit : habits) {
        // Without the first habit, a monkey would get nowhere.
        const int liking = std::max(dice.pick(likings), &habit == habits ? 1 : 0);
        urges.insert(urges.end(), habit.weight * liking, &habit);
    }
}

const char* Monkey::act() {
    // Kept apart from the habits, where typing is rare and may be lacking: while the keyboard is
    // open, half of the actions type, whatever the temper. Its weight is never used.
    static constexpr Habit typing{"typing", 0, &Monkey::type};
    const Habit& habit = engine::keyboard::isOpen() && dice.oneIn(2) ? typing : *dice.pick(urges);
    (this->*habit.perform)();
    // The action that puts the finger down already counts. A strayFor of 2 falls to 1 at once and
    // to 0 after the next action, which lifts the finger where it last was.
    if (strayFor > 0 && --strayFor == 0)
        touch(TouchPhase::Ended, STRAY, strayPoint);

    constexpr int breathers[] = {0, 1, 1, 2, 6, 6, 12, 30};
    // Nothing heeds a touch in a battle, so fewer actions are spent on one.
    constexpr int framesOfWatching = 90;
    // The place is looked up after the habit, which may have changed it. A breather of 0 lets the
    // next action land in the same frame.
    pass(findPlace() == Place::Elsewhere ? dice.below(framesOfWatching) : dice.pick(breathers));
    return habit.name;
}

// With a slowestFrame of 6, 8 frames become one step of 6 and one of 2. For 0 frames the game is
// not stepped at all.
void Monkey::pass(int frames) {
    for (int length = 0; frames > 0; frames -= length) {
        length = std::min(frames, slowestFrame);
        game.step(length);
    }
}

void Monkey::blink() {
    pass(dice.oneIn(4) ? 0 : 1);
}

// Drops the event once the game has ended, which can happen in any frame between a finger's Began
// and its Ended.
void Monkey::touch(TouchPhase phase, int finger, Vec2 point) {
    if (!game.hasEnded())
        game.getTouchScreen().report(phase, {{finger, point}});
}

void Monkey::tap(Vec2 point) {
    touch(TouchPhase::Began, FIRST, point);
    blink();
    touch(TouchPhase::Ended, FIRST, point);
}

Vec2 Monkey::aimAtSomething() {
    // Drawn evenly, so an aim that is listed twice comes up in two of seven draws.
    constexpr Vec2 (*aims[])(Dice&) = {aim::anywhere, aim::atAnythingVisible, aim::intoWindow, aim::intoWindow,
                                       aim::atButton, aim::atButton,          aim::deeper};
    return dice.pick(aims)(dice);
}

// The offset lies around zero: up to 70 to either side and up to 40 up or down.
void Monkey::tapDeeper() {
    // The cursor follows the middle of the screen, so it finds another cell only when the island is dragged.
    if (isCursorShown())
        slide(screenCenter, screenCenter + dice.inside({-70, -40, 140, 80}));
    tap(aim::deeper(dice));
}

void Monkey::pressOn() {
    // Makes 4 to 15 taps, but stops as soon as one of them has led away from the island. An open
    // window does not stop it, since the place is still the island.
    for (int taps = 4 + dice.below(12); taps > 0 && findPlace() == Place::Island; --taps) {
        tapDeeper();
        blink();
    }
}

void Monkey::tapBackOut() {
    tap(aim::backOut(dice));
}

// The second tap goes to the same point even if the first has changed what lies there.
void Monkey::tapTwice() {
    const Vec2 point = dice.oneIn(2) ? aim::deeper(dice) : aimAtSomething();
    tap(point);
    blink();
    tap(point);
}

void Monkey::tapInARush() {
    // All are aimed before the first lands, as at a screen that has not been redrawn yet.
    const Vec2 points[] = {aim::atButton(dice), aimAtSomething(), aim::deeper(dice)};
    for (const Vec2 point : points) {
        tap(point);
        blink();
    }
}

void Monkey::tapWithTwoFingers() {
    const Vec2 points[] = {aimAtSomething(), aimAtSomething()};
    // Both fingers go down in a fixed order but come up in either: 1 - liftedFirst is the other of
    // 0 and 1.
    const int liftedFirst = dice.below(2);
    for (const int finger : {FIRST, SECOND}) {
        touch(TouchPhase::Began, finger, points[finger]);
        blink();
    }
    for (const int finger : {liftedFirst, 1 - liftedFirst}) {
        touch(TouchPhase::Ended, finger, points[finger]);
        blink();
    }
}

void Monkey::drag() {
    const Vec2 from = aimAtSomething();
    // One drag in three ends at another target, the others at most 90 across and 60 up or down
    // from the start.
    slide(from, dice.oneIn(3) ? aimAtSomething() : from + dice.inside({-90, -60, 180, 120}));
}

void Monkey::slide(Vec2 from, Vec2 to) {
    const int steps = 1 + dice.below(5);
    touch(TouchPhase::Began, FIRST, from);
    for (int step = 1; step <= steps; ++step) {
        blink();
        // The last step has the fraction 1, so the finger reaches its goal before it is lifted
        // there. With three steps it moves to a third, two thirds and the whole of the way.
        touch(TouchPhase::Moved, FIRST, from + (to - from) * (float(step) / float(steps)));
    }
    touch(TouchPhase::Ended, FIRST, to);
}

void Monkey::pinch() {
    const Vec2 centre = aim::anywhere(dice);
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended}) {
        // The fingers mirror each other around the centre. In one phase out of ten both lie on the
        // very same point, so that their distance is zero.
        const Vec2 half = dice.oneIn(10) ? Vec2() : dice.inside({0, -60, 120, 120});
        if (!game.hasEnded())
            game.getTouchScreen().report(phase, {{FIRST, centre - half}, {SECOND, centre + half}});
        blink();
    }
}

void Monkey::hold() {
    constexpr int longestHold = 180;
    const Vec2 point = aimAtSomething();
    touch(TouchPhase::Began, FIRST, point);
    pass(dice.below(longestHold));
    touch(TouchPhase::Ended, FIRST, point);
}

void Monkey::cancelTouch() {
    const Vec2 point = aimAtSomething();
    touch(TouchPhase::Began, FIRST, point);
    blink();
    if (dice.oneIn(2))
        touch(TouchPhase::Moved, FIRST, aim::anywhere(dice));
    // Carries the point where the finger went down, even if it has moved since.
    touch(TouchPhase::Cancelled, FIRST, point);
}

/// It stays down through the next few actions, whose fingers thus become the second and the third.
void Monkey::strayFinger() {
    strayPoint = aimAtSomething();
    // A finger that is still down cannot begin again, so it moves there and its countdown starts
    // anew.
    touch(strayFor > 0 ? TouchPhase::Moved : TouchPhase::Began, STRAY, strayPoint);
    strayFor = 2 + dice.below(3);
}

void Monkey::type() {
    // Among these are a line break, markup, format specifiers, a control character, several
    // scripts, bytes that are not valid UTF-8, a combining accent and a long run of wide letters.
    constexpr const char* texts[] = {"Anne",
                                     " ",
                                     "\n",
                                     "<a b=\"&amp;\">",
                                     "%s%n%d",
                                     "{0}]]>",
                                     "\t\x01",
                                     "Ёж",
                                     "海賊",
                                     "🦜",
                                     "\xff\xc3",
                                     "e\u0301",
                                     "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
    for (int keys = 1 + dice.below(4); keys > 0 && !game.hasEnded(); --keys) {
        if (dice.oneIn(4))
            game.backspace();
        else
            game.type(dice.pick(texts));
    }
}

void Monkey::leaveAndReturn() {
    // Half of the time a finger is down when the game goes to the background, and no Ended follows
    // from here.
    if (dice.oneIn(2))
        touch(TouchPhase::Began, FIRST, aimAtSomething());
    game.background();
    pass(dice.below(replay::Driver::framesPerSecond));
    game.foreground();
}

// The slide-in menu shortens the wait as well, since findWayOut() also answers for it.
void Monkey::wait() {
    // Little happens under a window, which stops the calendar.
    const int mostSeconds = findWayOut() ? 3 : 30;
    pass(dice.below(mostSeconds * replay::Driver::framesPerSecond));
}

} // namespace autoplay
