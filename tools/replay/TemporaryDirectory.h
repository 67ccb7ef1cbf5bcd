#pragma once

#include <string>

namespace replay {

/// A fresh folder, which goes with all that it holds when this object does.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& getPath() const { return path; }

private:
    std::string path;
};

} // namespace replay
