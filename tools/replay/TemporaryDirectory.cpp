/*
 * Ties a uniquely named folder to the lifetime of an object.
 */
#include "replay/TemporaryDirectory.h"

#include <cstdlib>
#include <filesystem>

namespace replay {

TemporaryDirectory::TemporaryDirectory() : path(std::filesystem::temp_directory_path() / "bosunvale-XXXXXX") {
    // mkdtemp overwrites the X's in place, so path then holds the real name.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make the folder " + path);
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

} // namespace replay
