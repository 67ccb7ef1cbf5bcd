#pragma once

#include <string>
#include <vector>

namespace bench {

constexpr const char* bareProgram = "bosunvale-bare";
constexpr const char* benchProgram = "bosunvale-bench";

/// Runs a program from this one's folder to its end and returns the number that it prints. Throws when it fails.
double numberFrom(const std::string& program, std::vector<std::string> arguments);

} // namespace bench
