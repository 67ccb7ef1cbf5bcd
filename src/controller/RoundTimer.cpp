#include "controller/RoundTimer.h"

#include "app/Shortcuts.h"
#include "controller/RandomEvents.h"
#include "island/GameScene.h"

namespace controller {

namespace {

constexpr int daysPerWeek = 7;
constexpr int weeksPerMonth = 4;
constexpr int monthsPerYear = 12;
constexpr int lastYear = 255;

} // namespace

RoundTimer::RoundTimer() : secondsPerDay(resources().getInteger("seconds_per_day")) {}

void RoundTimer::start() {
    dayTimer.every(static_cast<float>(secondsPerDay), [this] { onTimePassed(); });
}

void RoundTimer::onTimePassed() {
    if (!onPause)
        nextDay();
}

void RoundTimer::setSecondsPerDay(int seconds) {
    secondsPerDay = seconds;
    start();
}

void RoundTimer::setYear(int value) {
    year = clamp(1, lastYear, value);
}

void RoundTimer::setMonth(int value) {
    month = clamp(1, monthsPerYear, value);
}

void RoundTimer::setWeek(int value) {
    week = clamp(1, weeksPerMonth, value);
}

int RoundTimer::getTotalWeeks() const {
    return ((year - 1) * monthsPerYear + month - 1) * weeksPerMonth + week - 1;
}

void RoundTimer::nextDay() {
    if (hub().getActiveScene() == BosunvaleActivity::GAME_SCENE)
        island().getRandomEvents()->initRandomEvent();

    if (day + 1 < daysPerWeek) {
        ++day;
    } else {
        if (!island().areAllPresentPiratesResting())
            return;
        day = 0;
        nextWeek();
    }
    island().onNextDay();
}

void RoundTimer::nextWeek() {
    week = week % weeksPerMonth + 1;
    if (week == 1)
        nextMonth();
    island().onNextWeek();
}

void RoundTimer::nextMonth() {
    month = month % monthsPerYear + 1;
    if (month == 1)
        nextYear();
}

} // namespace controller
