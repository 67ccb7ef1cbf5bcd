#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace engine {

/// Hands a host its arguments one by one. Throws std::invalid_argument, with a line for the user, at a bad one.
class CommandLine {
public:
    explicit CommandLine(std::vector<std::string> arguments) : arguments(std::move(arguments)) {}

    /// Moves on to the next option; false when there is none.
    bool advance();
    const std::string& option() const { return current; }
    [[noreturn]] void rejectOption() const;

    /// These take the value that follows the option.
    std::string text();
    long number();
    /// Like 960x640.
    Size frameSize();
    /// Two letters.
    std::string language();

private:
    std::vector<std::string> arguments;
    std::size_t next = 0;
    std::string current;
};

} // namespace engine
