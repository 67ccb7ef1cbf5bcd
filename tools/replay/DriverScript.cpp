/*
 * Turns one line of text into calls on the driver. Driver::execute() reads the first word and
 * looks it up; the handler then takes its arguments from the same ScriptLine, which remembers how
 * far it has been read. Handlers therefore have to read in the order in which the words stand.
 * Failed expectations and unknown words end in a Failure.
 */
#include "replay/Driver.h"

#include "replay/FullIsland.h"
#include "replay/Json.h"
#include "replay/ScriptLine.h"

#include <algorithm>
#include <map>

namespace replay {
namespace {

void tap(Driver& driver, ScriptLine& line) {
    if (line.take("picture"))
        driver.tapPicture(line.rest());
    else if (line.take("text"))
        driver.tapText(line.rest());
    else
        driver.tap(line.point());
}

void drag(Driver& driver, ScriptLine& line) {
    // Read into a variable first: C++ leaves the order in which arguments are evaluated open, so
    // two reads within one call could swap the points.
    const engine::Vec2 from = line.point();
    driver.drag(from, line.point());
}

void pinch(Driver& driver, ScriptLine& line) {
    // Each value that is not the last gets its own statement, which fixes the reading order.
    const engine::Vec2 centre = line.point();
    const float from = line.number();
    driver.pinch(centre, from, line.number());
}

void wheel(Driver& driver, ScriptLine& line) {
    const engine::Vec2 pointer = line.point();
    driver.wheel(pointer, line.number());
}

void key(Driver& driver, ScriptLine& line) {
    if (line.take("enter"))
        driver.enter();
    else if (line.take("backspace"))
        driver.backspace();
    else
        throw Failure("the keys are enter and backspace");
}

void expectShown(Driver& driver, ScriptLine& line, bool wanted) {
    const std::string kind = line.word();
    // After "expect no" any word can arrive here, so the kind is checked again.
    if (kind != "text" && kind != "picture")
        throw Failure("expected \"text\" or \"picture\"");
    const std::string content = line.rest();
    if ((kind == "text" ? driver.showsText(content) : driver.showsPicture(content)) != wanted)
        throw Failure("the " + kind + " \"" + content + (wanted ? "\" is not on the screen" : "\" is on the screen"));
}

void expectState(Driver& driver, ScriptLine& line) {
    const std::string key = line.word();
    const std::string wanted = line.rest();
    // Kept in a variable because the iterator found below points into it.
    const auto fields = fieldsOf(driver.state());
    const auto field = std::ranges::find(fields, key, [](const auto& entry) { return entry.first; });
    if (field == fields.end())
        throw Failure("the state has no \"" + key + "\"");
    // The values are JSON, so a scene is stored with its quotes. Comparing both forms lets a
    // script write island without quotes, while 50 or true match as they stand.
    if (field->second != wanted && field->second != jsonString(wanted))
        throw Failure(key + " is " + field->second + ", not " + wanted);
}

void expect(Driver& driver, ScriptLine& line) {
    if (line.take("no"))
        expectShown(driver, line, false);
    else if (ScriptLine ahead = line; ahead.take("text") || ahead.take("picture"))
        expectShown(driver, line, true);
    else
        expectState(driver, line);
}

// Handlers that ignore their line need no check of their own, since execute() calls requireEnd()
// afterwards. The commands that print are not in this table, because a handler returns nothing.
const std::map<std::string, void (*)(Driver&, ScriptLine&)> commands{
    {"tap", tap},
    {"drag", drag},
    {"pinch", pinch},
    {"wheel", wheel},
    {"key", key},
    {"expect", expect},
    {"press", [](Driver& driver, ScriptLine& line) { driver.press(line.point()); }},
    {"move", [](Driver& driver, ScriptLine& line) { driver.move(line.point()); }},
    {"release", [](Driver& driver, ScriptLine&) { driver.release(); }},
    {"type", [](Driver& driver, ScriptLine& line) { driver.type(line.rest()); }},
    {"console", [](Driver& driver, ScriptLine& line) { driver.console(line.rest()); }},
    {"fullisland", [](Driver& driver, ScriptLine&) { startFullIsland(driver); }},
    {"wait", [](Driver& driver, ScriptLine& line) { driver.wait(line.number()); }},
    {"background", [](Driver& driver, ScriptLine&) { driver.background(); }},
    {"foreground", [](Driver& driver, ScriptLine&) { driver.foreground(); }},
    {"shot", [](Driver& driver, ScriptLine& line) { driver.shot(line.rest()); }},
};

} // namespace

std::string Driver::execute(const std::string& text) {
    ScriptLine line(text);
    if (line.isEmpty())
        return {};
    std::string output;
    const std::string name = line.word();
    if (name == "screen")
        output = toJson(screen());
    else if (name == "state")
        output = toJson(state());
    else if (commands.contains(name))
        commands.at(name)(*this, line);
    else
        throw Failure("unknown command \"" + name + "\"");
    // Runs after the command, which has had its effect by the time surplus words are noticed.
    line.requireEnd();
    return output;
}

} // namespace replay
