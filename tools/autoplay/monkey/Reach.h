#pragma once

#include "util/Shared.h"

#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

class GameScene;

namespace autoplay {

/// Counts how deep the monkey gets, by comparing the game before and after each of its actions.
class Reach {
public:
    /// What happened before this call is not to the monkey's credit, but for meeting the windows that are open.
    void lookAway();
    void observe();
    void count(const std::string& feat) { ++feats[feat]; }
    /// One "count name" line for each feat and each kind of window.
    void print(std::ostream& out) const;

private:
    struct Glance {
        Weak<GameScene> island;
        bool playing = false;
        bool inBattle = false;
        bool onVoyage = false;
        bool savedToday = false;
        int weeks = 0;
        int pieces = 0;
        /// A saved price may be as high as an int goes.
        long long eventPrices = 0;
        /// Only while a window is open that changes them.
        int stash = -1;
        std::vector<const void*> worn;
        std::set<std::string> windows;
    };

    static Glance glance();
    void compare(const Glance& now);

    Glance last;
    std::map<std::string, long> feats;
};

} // namespace autoplay
