#include "controller/RoundTimer.h"

#include "app/Shortcuts.h"
#include "controller/RandomEvents.h"
#include "island/GameScene.h"

namespace controller {

namespace {

constexpr int daysPerWeek = 7;
constexpr int weeksPerMonth = 4;
constexpr int monthsPerYear = 12;
/// The years go on past 255, which a byte would have turned into year 0 and so sent the weeks backwards, up to the
/// largest year that the island's clock has room for. Week 4 of month 12 of this year is the calendar's last week:
/// days and week ends still come, with their routine and their save, but the date and so the weeks passed stay
/// where they are. That is some 280 hours of play.
constexpr int lastYear = 999;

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

// Held to the calendar's range, so that a damaged save still shows a date and counts on from it.
int RoundTimer::yearInRange(int value) {
    return clamp(1, lastYear, value);
}

int RoundTimer::monthInRange(int value) {
    return clamp(1, monthsPerYear, value);
}

int RoundTimer::weekInRange(int value) {
    return clamp(1, weeksPerMonth, value);
}

void RoundTimer::setYear(int value) {
    year = yearInRange(value);
}

void RoundTimer::setMonth(int value) {
    month = monthInRange(value);
}

void RoundTimer::setWeek(int value) {
    week = weekInRange(value);
}

int RoundTimer::getTotalWeeks() const {
    return ((year - 1) * monthsPerYear + month - 1) * weeksPerMonth + week - 1;
}

bool RoundTimer::isAtLastWeek() const {
    return year == lastYear && month == monthsPerYear && week == weeksPerMonth;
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
    if (!isAtLastWeek()) {
        week = week % weeksPerMonth + 1;
        if (week == 1)
            nextMonth();
    }
    island().onNextWeek();
}

void RoundTimer::nextMonth() {
    if (year == lastYear && month == monthsPerYear)
        return;
    month = month % monthsPerYear + 1;
    if (month == 1)
        nextYear();
}

void RoundTimer::nextYear() {
    setYear(year + 1);
}

} // namespace controller
