#pragma once

#include "engine/Timer.h"

namespace controller {

/// The calendar. It runs whichever scene is showing, and a week ends only once every pirate on the island rests.
class RoundTimer {
public:
    RoundTimer();

    void start();
    void setSecondsPerDay(int seconds);
    bool isOnPause() const { return onPause; }
    void setOnPause(bool paused) { onPause = paused; }

    /// Year, month and week count from 1. A value out of range is brought into it.
    int getYear() const { return year; }
    void setYear(int value);
    int getMonth() const { return month; }
    void setMonth(int value);
    int getWeek() const { return week; }
    void setWeek(int value);
    /// Whole weeks since the first day.
    int getTotalWeeks() const;

    void nextDay();
    void nextWeek();
    void nextMonth();
    void nextYear() { setYear(year + 1); }

private:
    void onTimePassed();

    int year = 1;
    int month = 1;
    int week = 1;
    /// From 0; it is not saved.
    int day = 0;
    bool onPause = false;
    int secondsPerDay = 0;
    engine::Timer dayTimer;
};

} // namespace controller
