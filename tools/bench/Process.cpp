/*
 * Starts a program from this one's folder with its standard output on a pipe, waits for it to end
 * and turns its first line into a number.
 */
#include "bench/Process.h"

#include "engine/Files.h"
#include "engine/Sdl.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <stdexcept>

namespace bench {
namespace {

/// 0 when it cannot be started.
pid_t start(std::vector<std::string>& command, int output) {
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawn(&child, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : 0;
}

} // namespace

double numberFrom(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), engine::files::programDirectory() + "/" + program);
    std::array<int, 2> ends{};
    // The child does not inherit the two ends themselves. The copy that becomes its standard
    // output stays open, as a duplicate does not carry O_CLOEXEC.
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    const engine::Handle<FILE, fclose> output(fdopen(ends[0], "r"));
    const pid_t child = start(arguments, ends[1]);
    // If this writing end stayed open, fgets() would wait for ever after a child that printed
    // nothing.
    close(ends[1]);

    int status = 0;
    std::array<char, 64> line{};
    // Reading only after the child has ended relies on its output fitting into the pipe's buffer.
    if (child == 0 || waitpid(child, &status, 0) != child || status != 0 ||
        !std::fgets(line.data(), line.size(), output.get()))
        throw std::runtime_error(arguments[0] + " failed");
    return std::stod(line.data());
}

} // namespace bench
