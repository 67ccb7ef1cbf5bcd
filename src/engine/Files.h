#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The package's assets, and files in the player's writable directory.
namespace engine::files {

/// The folder of the package in which assets are looked up.
void setResourceDirectory(const std::string& name);
std::string assetPath(const std::string& name);
/// Nothing is reported for an asset that is absent.
std::optional<std::string> readAsset(const std::string& name);

/// The folder of the running program.
std::string programDirectory();

/// Ends in a separator.
std::string writableDirectory();
/// True also when it cannot be told whether the file is there.
bool exists(const std::string& path);
/// Nothing when the file is absent or cannot be read whole.
std::optional<std::string> read(const std::string& path);

/// What stands at a path that is read as a file of the player's.
enum class Found {
    Nothing,
    /// A link, to a file that is not there.
    NothingBehindLink,
    File,
    /// Anything else than a regular file, a link in a loop, or a file that may not be read.
    Unreadable,
};

struct FileStart {
    Found found = Found::Nothing;
    /// Empty unless a file was found.
    std::string bytes;
};

/// The first `limit` bytes of a regular file, through its links. Nothing that stands in its place is waited on or read:
/// neither a pipe without a writer nor a device that never ends.
FileStart readStart(const std::string& path, std::size_t limit);

/// Writes a temporary file, syncs it, renames it and syncs its folder: a kill, a full disk or a power cut leaves the
/// old file or the new one, whole. A link is written through, so that the file it names is replaced where it lies and
/// the link stays; there must be a folder where it leads. Nothing else than a regular file is replaced. The temporary
/// file is always made anew, beside the file, with the permissions of the file that it replaces; until it has them,
/// none but its owner may open it.
[[nodiscard]] bool replace(const std::string& path, std::string_view bytes);
/// Renames the file, or the file that a link names, to the first free name of the form its path + suffix + number
/// beside it, and returns that name.
std::optional<std::string> moveAside(const std::string& path, const std::string& suffix);

/// The calls by which a replacement reaches the disk, so that a test can watch their order.
struct DiskCalls {
    /// Opens a file that it may make.
    int (*create)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int descriptor, const void* bytes, std::size_t count);
    int (*sync)(int descriptor);
    int (*rename)(const char* from, const char* to);
};
DiskCalls& diskCalls();

/// While it lives, every other process that asks for the same folder waits. Where locks do not work, none waits.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

} // namespace engine::files
