#pragma once

namespace controller {

/// Sends the seagulls across the island and keeps the count of those that were shot.
class RandomEvents {
public:
    /// One day's draw: every other day, on average, brings a seagull.
    void initRandomEvent();

    unsigned seagullsKilled() const { return killedSeagulls; }
    void setSeagullsKilled(unsigned count) { killedSeagulls = count; }

private:
    unsigned killedSeagulls = 0;
};

} // namespace controller
