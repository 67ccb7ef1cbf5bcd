/*
 * Keeps the entries of set timers in one shared list and steps through it, calling the functions
 * that have fallen due. A timer and the list share an entry, so cancelling only cuts its link to
 * the timer, and stepAll drops it after its loop. That keeps a function alive while it runs, even
 * when it cancels or destroys its own timer.
 */
#include "engine/Timer.h"

#include "engine/Action.h"

#include <algorithm>

namespace engine {

struct Timer::Entry {
    /// Null once the timer has been cancelled.
    Timer* timer = nullptr;
    float interval = 0;
    bool repeats = false;
    std::function<void()> function;
    double elapsed = 0;

    /// In the order in which they were set.
    static std::vector<std::shared_ptr<Entry>>& all() {
        static std::vector<std::shared_ptr<Entry>> entries;
        return entries;
    }
};

Timer::Timer(Node& node) : node(node.shared_from_this()) {}

void Timer::set(float seconds, bool repeats, std::function<void()> function) {
    cancel();
    entry = std::make_shared<Entry>(Entry{this, seconds, repeats, std::move(function)});
    Entry::all().push_back(entry);
}

void Timer::cancel() {
    if (entry)
        entry->timer = nullptr;
    entry.reset();
}

bool Timer::isSet() const {
    return entry != nullptr;
}

bool Timer::isActive() const {
    return !paused && (!node || node->isActive());
}

std::size_t Timer::liveCount() {
    return std::ranges::count_if(Entry::all(), [](const auto& entry) { return entry->timer != nullptr; });
}

void Timer::stepAll(float seconds) {
    auto& entries = Entry::all();
    // By index: a function may set timers, and those wait for the next frame.
    for (std::size_t index = 0, count = entries.size(); index < count; ++index) {
        Entry& entry = *entries[index];
        if (!entry.timer || !entry.timer->isActive())
            continue;
        entry.elapsed += seconds;
        if (entry.elapsed + timeTolerance < entry.interval)
            continue;
        // The rest carries over: with an interval of 1, 1.15 elapsed leaves 0.15. However long the
        // step, a timer is called at most once in it.
        entry.elapsed -= entry.interval;
        // Cancelled before the call, so that the function can set the same timer again.
        if (!entry.repeats)
            entry.timer->cancel();
        entry.function();
    }
    std::erase_if(entries, [](const auto& entry) { return !entry->timer; });
}

} // namespace engine
