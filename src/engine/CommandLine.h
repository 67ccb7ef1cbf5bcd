#pragma once

#include "engine/Geometry.h"

#include <algorithm>

#include <string>
#include <string_view>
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

/// One line of a table of options, which is at once what a host accepts and what its help says.
template <class Request>
struct Option {
    std::string_view name;
    /// What follows the name in the help, like WxH; empty when the option takes no value.
    std::string_view value;
    /// The help's words for it; without any, the help leaves it out. A line break goes on at the help's column.
    std::string_view help;
    /// Reads the option's value, if it has one, into the request.
    void (*take)(CommandLine& line, Request& request) = nullptr;
    /// A blank line sets it off from the options above.
    bool apart = false;
};

/// One option as a line of help: two blanks, the name and the value, and the words from the column on.
std::string describeOption(std::string_view name, std::string_view value, std::string_view help, std::size_t column);

template <class Request, std::size_t count>
std::string describeOptions(const Option<Request> (&options)[count], std::size_t column) {
    std::string text;
    for (const Option<Request>& option : options)
        if (!option.help.empty())
            text += (option.apart ? "\n" : "") + describeOption(option.name, option.value, option.help, column);
    return text;
}

/// Whatever the table does not name goes to `other`, which by default rejects it.
template <class Request, std::size_t count>
void parseOptions(const Option<Request> (&options)[count], std::vector<std::string> arguments, Request& request,
                  void (*other)(CommandLine& line, Request& request) = nullptr) {
    for (CommandLine line(std::move(arguments)); line.advance();) {
        const auto named = [&line](const Option<Request>& option) { return option.name == line.option(); };
        if (const auto found = std::ranges::find_if(options, named); found != std::end(options))
            found->take(line, request);
        else if (other)
            other(line, request);
        else
            line.rejectOption();
    }
}

} // namespace engine
