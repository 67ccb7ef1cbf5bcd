#pragma once

#include <string>

namespace util {

/// A logging interface that is switched off for good. Lines that are meant to be read go to engine::log.
class Logger {
public:
    static constexpr const char* TAG = "Bosunvale";

    static void verbose(const void* /*tag*/, const std::string& /*text*/) {}
    static void debug(const void* /*tag*/, const std::string& /*text*/) {}
    static void info(const void* /*tag*/, const std::string& /*text*/) {}
    static void warning(const void* /*tag*/, const std::string& /*text*/) {}
    static void error(const void* /*tag*/, const std::string& /*text*/) {}
    static void wtf(const void* /*tag*/, const std::string& /*text*/) {}
    static void memory() {}
};

} // namespace util
