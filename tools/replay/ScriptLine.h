#pragma once

#include "engine/Geometry.h"

#include <string>

namespace replay {

/// One line of a script, read from left to right. A # at its start or after a blank begins a comment.
/// Throws Failure when what is asked for is not there.
class ScriptLine {
public:
    explicit ScriptLine(const std::string& line);

    bool isEmpty() const { return remaining.empty(); }
    /// Takes the next word if it is this one.
    bool take(const std::string& expected);
    std::string word();
    float number();
    engine::Vec2 point();
    /// All that is left.
    std::string rest();
    void requireEnd() const;

private:
    std::string remaining;
};

} // namespace replay
