#pragma once

#include <iosfwd>

namespace autoplay {

struct Request;

/// Lets one monkey after another loose on the game, and prints what they have reached. Each gets a launch of its own,
/// with another screen, language and start, and is followed by the proof that it has left no dead end.
/// Throws replay::Failure at the first thing that goes wrong.
void rampage(const Request& request, std::ostream& out);

} // namespace autoplay
