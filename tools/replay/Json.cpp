/*
 * Writes screen nodes and game state as JSON by joining strings. Lists grow through append(),
 * texts pass through jsonString() and box numbers through jsonNumber(), so the callers only add
 * brackets and keys.
 */
#include "replay/Json.h"

#include <array>
#include <charconv>

namespace replay {
namespace {

/// To a hundredth.
std::string jsonNumber(float value) {
    // Large enough for any finite float in fixed notation, which has at most 39 digits before the
    // point. 12.346 gives 12.35, and 3 gives 3 without a point.
    std::array<char, 64> digits{};
    // Adding zero turns -0 into 0.
    const float rounded = std::round(value * 100) / 100 + 0.f;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), rounded, std::chars_format::fixed).ptr};
}

void append(std::string& list, const std::string& item) {
    // An empty list means that no item came before, so items must not be empty themselves.
    list += list.empty() ? item : ',' + item;
}

} // namespace

std::string jsonString(const std::string& text) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string result = "\"";
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte == '"' || byte == '\\')
            result += {'\\', character};
        else if (byte == '\n')
            result += "\\n";
        else if (byte < ' ')
            result += {'\\', 'u', '0', '0', hexDigits[byte / 16], hexDigits[byte % 16]};
        else
            result += character;
    }
    return result + '"';
}

std::string toJson(const std::vector<ScreenNode>& nodes) {
    std::string list;
    for (const ScreenNode& node : nodes) {
        std::string box;
        for (const float number : {node.box.x, node.box.y, node.box.width, node.box.height})
            append(box, jsonNumber(number));
        const std::string key = node.kind == Kind::Picture ? "picture" : "text";
        append(list, '{' + jsonString(key) + ':' + jsonString(node.content) + ",\"box\":[" + box + "]}");
    }
    return "{\"nodes\":[" + list + "]}";
}

// The values are finished JSON: toJson() must not quote them again, and the script's expectations
// compare against this form.
std::vector<std::pair<std::string, std::string>> fieldsOf(const State& state) {
    return {{"scene", jsonString(state.scene)},
            {"money", std::to_string(state.money)},
            {"fame", std::to_string(state.fame)},
            {"weeks", std::to_string(state.weeks)},
            {"pirates", std::to_string(state.pirates)},
            {"buildings", std::to_string(state.buildings)},
            {"questInProgress", state.questInProgress ? "true" : "false"},
            {"finished", state.finished ? "true" : "false"}};
}

std::string toJson(const State& state) {
    std::string list;
    for (const auto& [key, value] : fieldsOf(state))
        append(list, jsonString(key) + ':' + value);
    return '{' + list + '}';
}

} // namespace replay
