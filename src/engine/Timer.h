#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

class Node;

/// Calls a function after a time, once or again and again. Make it a member of its owner: it dies with it.
/// The function may cancel, restart or destroy its own timer.
class Timer {
public:
    /// Runs whichever scene is showing.
    Timer() = default;
    /// Stands still while the node is paused or outside the running scene.
    explicit Timer(Node& node);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { cancel(); }

    /// The first call comes after one interval. Replaces whatever was set before, as does once().
    void every(float seconds, std::function<void()> function) { set(seconds, true, std::move(function)); }
    void once(float seconds, std::function<void()> function) { set(seconds, false, std::move(function)); }
    void cancel();
    bool isSet() const;
    void setPaused(bool value) { paused = value; }

    /// How many timers are set, for finding leaks.
    static std::size_t liveCount();

private:
    friend class Director;
    struct Entry;

    static void stepAll(float seconds);
    void set(float seconds, bool repeats, std::function<void()> function);
    bool isActive() const;

    std::shared_ptr<Node> node;
    std::shared_ptr<Entry> entry;
    bool paused = false;
};

} // namespace engine
