#pragma once

#include "engine/ColorLayer.h"
#include "util/Shared.h"

#include <string>

/// The developer's text box. It takes the keyboard at once, runs the one line that is typed, and removes itself.
class Console : public engine::ColorLayer {
public:
    explicit Console(Callback onClose = {});

    /// Runs a command line against the running game; an unknown command does nothing, and neither does one that
    /// would break the quest in progress or open a window over another.
    static void checkCommand(const std::string& line);

private:
    class ConsoleInput;

    void finish(const std::string& line);

    Callback onClose;
};
