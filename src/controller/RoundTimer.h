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

    /// Year, month and week count from 1. A value out of range is brought into it, as a save is loaded; the
    /// InRange functions say what a saved value becomes.
    static int yearInRange(int value);
    static int monthInRange(int value);
    static int weekInRange(int value);
    int getYear() const { return year; }
    void setYear(int value);
    int getMonth() const { return month; }
    void setMonth(int value);
    int getWeek() const { return week; }
    void setWeek(int value);
    /// Whole weeks since the first day. It never falls: at its last week the calendar stands still.
    int getTotalWeeks() const;
    bool isAtLastWeek() const;

    void nextDay();
    void nextWeek();
    void nextMonth();
    void nextYear();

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
