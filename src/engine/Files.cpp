#include "engine/Files.h"

#include "engine/Platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::string resourceDirectory = "assets";

DiskCalls systemDiskCalls = {
    .create = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    .write = ::write,
    .sync = ::fsync,
    .rename = std::rename,
};

/// What a new file is given where it replaces none, less the process's mask.
constexpr mode_t defaultMode = 0666;

/// As many as the system follows.
constexpr int maxLinks = 40;

/// An open file descriptor.
class File {
public:
    File(const std::string& path, int flags) : descriptor(::open(path.c_str(), flags | O_CLOEXEC)) {}
    /// Where the flags create it, the file has the permissions given, less the process's mask.
    File(const std::string& path, int flags, mode_t mode)
        : descriptor(diskCalls().create(path.c_str(), flags | O_CLOEXEC, mode)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    bool isOpen() const { return descriptor >= 0; }

    /// Nothing for anything else than a regular file.
    std::optional<std::size_t> regularFileSize() const {
        struct stat status {};
        if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
            return std::nullopt;
        return static_cast<std::size_t>(status.st_size);
    }

    std::optional<std::string> readUpTo(std::size_t limit, std::size_t expected = 0) const {
        std::string bytes;
        bytes.reserve(std::min(limit, expected));
        std::array<char, 1 << 16> chunk{};
        while (bytes.size() < limit) {
            const ssize_t count = ::read(descriptor, chunk.data(), std::min(chunk.size(), limit - bytes.size()));
            if (count == 0)
                break;
            if (count > 0)
                bytes.append(chunk.data(), count);
            else if (errno != EINTR)
                return std::nullopt;
        }
        return bytes;
    }

    bool writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = diskCalls().write(descriptor, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(count);
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool sync() const { return diskCalls().sync(descriptor) == 0; }

    /// Unlike the mode given when a file is created, not cut by the process's mask.
    bool setMode(mode_t mode) const { return ::fchmod(descriptor, mode) == 0; }

private:
    int descriptor = -1;
};

/// The path of the regular file that a path names through its links, or of the absent file that its last link names.
/// Nothing for a loop, or for anything else than a regular file.
std::optional<std::string> regularFileBehind(std::string path) {
    for (int links = 0; links <= maxLinks; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0)
            return errno == ENOENT ? std::optional(path) : std::nullopt;
        if (!S_ISLNK(status.st_mode))
            return S_ISREG(status.st_mode) ? std::optional(path) : std::nullopt;
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return std::nullopt;
        path = target.is_absolute() ? target : fs::path(path).parent_path() / target;
    }
    return std::nullopt;
}

std::string folderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

} // namespace

DiskCalls& diskCalls() {
    return systemDiskCalls;
}

void setResourceDirectory(const std::string& name) {
    resourceDirectory = name;
}

std::string assetPath(const std::string& name) {
    return fs::path(platform().packageDirectory) / resourceDirectory / name;
}

std::optional<std::string> readAsset(const std::string& name) {
    return read(assetPath(name));
}

std::string programDirectory() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

std::string writableDirectory() {
    const std::string& directory = platform().writableDirectory;
    return fs::path(directory.empty() ? "." : directory) / "";
}

bool exists(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

std::optional<std::string> read(const std::string& path) {
    return File(path, O_RDONLY).readUpTo(std::numeric_limits<std::size_t>::max());
}

FileStart readStart(const std::string& path, std::size_t limit) {
    // Opened without waiting, a pipe is seen for what it is on the open file, where no other program can change it.
    const File file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.isOpen()) {
        if (errno != ENOENT)
            return {.found = Found::Unreadable};
        struct stat status {};
        const bool isLink = ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
        return {.found = isLink ? Found::NothingBehindLink : Found::Nothing};
    }
    const std::optional<std::size_t> size = file.regularFileSize();
    if (!size)
        return {.found = Found::Unreadable};
    std::optional<std::string> bytes = file.readUpTo(limit, *size);
    return bytes ? FileStart{.found = Found::File, .bytes = std::move(*bytes)} : FileStart{.found = Found::Unreadable};
}

bool replace(const std::string& path, std::string_view bytes) {
    const std::optional<std::string> target = regularFileBehind(path);
    if (!target)
        return false;
    // Whatever stands at the temporary name, a save cut short or another program left there: a link is removed rather
    // than followed and a second name of another file rather than written, so no file but the new one is touched. A
    // folder stays, and the save fails.
    const std::string temporary = *target + ".tmp";
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return false;
    struct stat replaced {};
    const bool isReplacing = ::lstat(target->c_str(), &replaced) == 0;
    const bool isFirst = !isReplacing && errno == ENOENT;
    // A private file stays private, even while its successor is written: until it has the mode of the file it
    // replaces, none but the owner may open it.
    const File file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, isFirst ? defaultMode : S_IRUSR | S_IWUSR);
    if (!file.isOpen())
        return false;
    if ((isReplacing && !file.setMode(replaced.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO))) || !file.writeAll(bytes) ||
        !file.sync() || diskCalls().rename(temporary.c_str(), target->c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new name survives a power cut only once its folder is on the disk too.
    File(folderOf(*target), O_RDONLY | O_DIRECTORY).sync();
    return true;
}

std::optional<std::string> moveAside(const std::string& path, const std::string& suffix) {
    const std::optional<std::string> target = regularFileBehind(path);
    if (!target)
        return std::nullopt;
    // In a folder that cannot be searched, every name seems to be taken.
    constexpr int lastNumber = 10000;
    for (int number = 1; number <= lastNumber; ++number) {
        const std::string name = *target + suffix + std::to_string(number);
        if (!exists(name))
            return std::rename(target->c_str(), name.c_str()) == 0 ? std::optional(name) : std::nullopt;
    }
    return std::nullopt;
}

FolderLock::FolderLock(const std::string& folder) : descriptor(::open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    while (::flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
}

FolderLock::~FolderLock() {
    if (descriptor >= 0)
        ::close(descriptor);
}

} // namespace engine::files
