// The weeks that have passed only ever grow, whatever date a save holds, and they come back from a save as they were.

#include "controller/RoundTimer.h"
#include "island/GameScene.h"
#include "support/SaveTest.h"

namespace {

// The defaults are the first week of the calendar, so an empty Date stands for a new game.
struct Date {
    int year = 1;
    int month = 1;
    int week = 1;
};

// One call of nextWeek: the date before, the date after, and the total of weeks then passed.
struct WeekTurn {
    Date from;
    Date to;
    int weeksAfter = 0;
};

class CalendarTest : public SaveTest {
protected:
    // Writes a save that holds just a name and a date, then loads it. The numbers go in unchecked,
    // so dates outside the calendar can be tried too.
    static void loadDate(const Date& date) {
        writeGroups(group(0, tag("auto", tag("PirateName", "Ann") + tag("Year", toString(date.year)) +
                                             tag("Month", toString(date.month)) + tag("Week", toString(date.week)))));
        load();
    }

    static controller::RoundTimer& calendar() { return *island().getRoundTimer(); }

    static void expectDate(const Date& date) {
        EXPECT_EQ(calendar().getYear(), date.year);
        EXPECT_EQ(calendar().getMonth(), date.month);
        EXPECT_EQ(calendar().getWeek(), date.week);
    }
};

TEST_F(CalendarTest, TheWeeksNeverFallAndSurviveASave) {
    // A year has 12 months of 4 weeks, 48 in all, and the first week counts as 0. Year 255, month
    // 1, week 2 gives 254 * 48 + 1 = 12193; the last week of year 999 gives 998 * 48 + 47 = 47951.
    const WeekTurn turns[] = {
        {.from = {1, 12, 4}, .to = {2, 1, 1}, .weeksAfter = 48},
        {.from = {255, 12, 4}, .to = {256, 1, 1}, .weeksAfter = 12240},
        {.from = {255, 1, 1}, .to = {255, 1, 2}, .weeksAfter = 12193},
        // The last week of all: the date stands still.
        {.from = {999, 12, 4}, .to = {999, 12, 4}, .weeksAfter = 47951},
        {.from = {5000, 12, 4}, .to = {999, 12, 4}, .weeksAfter = 47951},
    };
    for (const WeekTurn& turn : turns) {
        SCOPED_TRACE(turn.weeksAfter);
        loadDate(turn.from);
        const int before = game().state().weeks;
        calendar().nextWeek();
        expectDate(turn.to);
        EXPECT_EQ(game().state().weeks, turn.weeksAfter);
        // Not a strict comparison, because in the last week of all the total stays where it is.
        EXPECT_GE(game().state().weeks, before);
        EXPECT_EQ(island().getGameStatistics().getWeeksPassed(), unsigned(turn.weeksAfter));

        // The week's end has saved the game.
        load();
        expectDate(turn.to);
        EXPECT_EQ(island().getGameStatistics().getWeeksPassed(), unsigned(turn.weeksAfter));
    }
}

TEST_F(CalendarTest, ASavedDateIsBroughtIntoRangeAsTheLoadWindowShowsIt) {
    // Each part is clamped by itself: month 13 becomes 12 and week 0 becomes 1, without carrying
    // into the year. Year 256 is kept, though it would not fit in one byte.
    const std::pair<Date, Date> dates[] = {
        {{-4, 13, 0}, {1, 12, 1}},
        {{256, 1, 1}, {256, 1, 1}},
        {{1000, 0, 5}, {999, 1, 4}},
    };
    for (const auto& [saved, loaded] : dates) {
        loadDate(saved);
        expectDate(loaded);
        // The three range functions must agree with what loading does, part by part.
        EXPECT_EQ(controller::RoundTimer::yearInRange(saved.year), loaded.year);
        EXPECT_EQ(controller::RoundTimer::monthInRange(saved.month), loaded.month);
        EXPECT_EQ(controller::RoundTimer::weekInRange(saved.week), loaded.week);
    }
}

TEST_F(CalendarTest, SevenDaysMakeAWeekAndSixDoNot) {
    // The week turns on the 7th and the 14th day; 6 and 13 days fall just short.
    const std::pair<int, Date> counts[] = {{6, {1, 1, 1}}, {7, {1, 1, 2}}, {13, {1, 1, 2}}, {14, {1, 1, 3}}};
    for (const auto& [days, date] : counts) {
        SCOPED_TRACE(days);
        loadDate({});
        // A precondition: the week waits for pirates who are still out, which would spoil the
        // count of days.
        ASSERT_TRUE(island().areAllPresentPiratesResting());
        for (int day = 0; day < days; ++day)
            calendar().nextDay();
        expectDate(date);
    }
}

} // namespace
