#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Splits UTF-8 text at its line feeds and, where a line does not fit, at blanks, after hyphens and between Chinese
/// and Japanese characters. A word that fits no line is split where it must be. There is always at least one line.
std::vector<std::string> breakIntoLines(std::string_view text, const std::function<bool(std::string_view)>& fits);

} // namespace engine
