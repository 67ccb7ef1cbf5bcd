/*
 * Keeps one shared texture for each asset name and fetches pixels only when its paint function is
 * called. load() takes the size from a PNG header where it can; decode() delivers the pixels
 * later, either from an image that prepare() had decoded on a worker thread or by decoding on the
 * spot. The workers share just the queue behind the mutex. The cache, the prepared futures and the
 * count of live textures have no lock, so they must be used from one thread.
 */
#include "engine/Texture.h"

#include "engine/Files.h"
#include "engine/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace engine {
namespace {

/// An image, or why there is none.
struct Decoded {
    std::optional<Image> image;
    std::string failure;
};

Decoded decodeAt(const std::string& path);

/// A few threads that decode pictures in the order asked for. Made once, so that asking costs no new thread.
class Decoders {
public:
    Decoders() {
        constexpr unsigned mostThreads = 4;
        // hardware_concurrency() may return 0 when it does not know; the clamp still gives one
        // thread.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, mostThreads);
        for (unsigned i = 0; i < count; ++i)
            threads.emplace_back([this] {
                work();
                // What SDL keeps for the thread, such as its last error.
                SDL_TLSCleanup();
            });
    }
    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;
    /// What is still waiting is not decoded.
    ~Decoders() {
        {
            const std::lock_guard lock(mutex);
            // A task destroyed before it ran leaves a broken promise, and get() on its future
            // would throw. clearCache() therefore drops the futures as well.
            waiting.clear();
            // Set under the lock, so that no worker can check the condition, miss the change and
            // then sleep for good.
            finishing = true;
        }
        wakeUp.notify_all();
        for (std::thread& thread : threads)
            thread.join();
    }

    std::future<Decoded> decode(const std::string& path) {
        // The path is copied, because the task runs after this call has returned.
        std::packaged_task<Decoded()> task([path] { return decodeAt(path); });
        std::future<Decoded> decoded = task.get_future();
        {
            const std::lock_guard lock(mutex);
            waiting.push_back(std::move(task));
        }
        wakeUp.notify_one();
        return decoded;
    }

private:
    void work() {
        for (;;) {
            std::unique_lock lock(mutex);
            wakeUp.wait(lock, [this] { return finishing || !waiting.empty(); });
            // Awake with nothing waiting means that the destructor has begun.
            if (waiting.empty())
                return;
            std::packaged_task<Decoded()> task = std::move(waiting.front());
            waiting.pop_front();
            // Decoding runs unlocked; otherwise the threads would take turns and decode() would
            // block its caller.
            lock.unlock();
            task();
        }
    }

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::deque<std::packaged_task<Decoded()>> waiting;
    bool finishing = false;
    std::vector<std::thread> threads;
};

std::size_t liveTextures = 0;
std::unordered_map<std::string, std::shared_ptr<Texture>> cache;
/// By asset name; each is taken once.
std::unordered_map<std::string, std::future<Decoded>> prepared;
std::unique_ptr<Decoders> decoders;

/// Reads the header only, so that a game without a screen never decodes a picture.
std::optional<Size> readPngSize(const std::string& path) {
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end.
    constexpr std::string_view signature{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    constexpr std::uint32_t longestSide = 16384;
    std::array<char, signature.size() + 8> header{};
    if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size()) ||
        std::string_view(header.data(), signature.size()) != signature)
        return std::nullopt;
    std::array<std::uint32_t, 2> sides{};
    // PNG stores width and height with the highest byte first: the bytes 0, 0, 1, 44 give 1 * 256
    // + 44 = 300.
    for (std::size_t i = 0; i < 8; ++i)
        sides[i / 4] = sides[i / 4] << 8 | static_cast<unsigned char>(header[signature.size() + i]);
    if (sides[0] == 0 || sides[1] == 0 || sides[0] > longestSide || sides[1] > longestSide)
        return std::nullopt;
    return Size{static_cast<float>(sides[0]), static_cast<float>(sides[1])};
}

/// Linear filtering mixes in the colour of invisible pixels. Giving them their neighbours' colour avoids dark fringes.
void spreadEdgeColors(Image& image) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            Pixel& pixel = image.at(x, y);
            if (pixel.alpha != 0)
                continue;
            // Alpha stays 0, so a pixel that has borrowed a colour does not lend it on, and the
            // colour spreads by one pixel only. With several visible neighbours the last one asked
            // wins. At the image's border the clamped coordinates lead back to the pixel itself,
            // which changes nothing.
            const auto borrow = [&pixel](Pixel other) {
                if (other.alpha != 0)
                    pixel = {other.red, other.green, other.blue, 0};
            };
            borrow(image.at(std::max(x - 1, 0), y));
            borrow(image.at(std::min(x + 1, image.width - 1), y));
            borrow(image.at(x, std::max(y - 1, 0)));
            borrow(image.at(x, std::min(y + 1, image.height - 1)));
        }
}

/// Safe on any thread.
Decoded decodeAt(const std::string& path) {
    Decoded decoded{.image = Image::load(path), .failure = {}};
    // SDL keeps its last error for each thread, so the reason must be copied here, on the thread
    // that failed.
    if (decoded.image)
        spreadEdgeColors(*decoded.image);
    else
        decoded.failure = SDL_GetError();
    return decoded;
}

Image decode(const std::string& file) {
    Decoded decoded;
    if (const auto ready = prepared.find(file); ready != prepared.end()) {
        // Waits if a worker is not done yet. A future gives its value once, so the entry is
        // erased, and a later repaint decodes the file anew.
        decoded = ready->second.get();
        prepared.erase(ready);
    } else {
        decoded = decodeAt(files::assetPath(file));
    }
    if (!decoded.image) {
        reportBadAsset(file, decoded.failure);
        return {};
    }
    return std::move(*decoded.image);
}

/// Empty when the image lacks those lines.
Image linesOf(const Image& image, int first, int count) {
    if (first + count > image.height)
        return {};
    Image lines(image.width, count);
    std::copy_n(image.pixels.begin() + std::ptrdiff_t{first} * image.width, lines.pixels.size(), lines.pixels.begin());
    return lines;
}

std::shared_ptr<Texture> open(const std::string& file) {
    std::optional<Size> size = readPngSize(files::assetPath(file));
    // Without a usable PNG header the picture is decoded here for its size alone, and these pixels
    // are not kept.
    if (!size) {
        const Image image = decode(file);
        if (image.pixels.empty())
            return nullptr;
        size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    }
    return std::make_shared<Texture>(*size, [file] { return decode(file); });
}

} // namespace

Texture::Texture(Size size, std::function<Image()> paint) : size(size), paint(std::move(paint)) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
}

std::shared_ptr<Texture> Texture::load(const std::string& file) {
    // A failed load leaves its null in the cache, so the file is not tried again until the cache
    // is cleared.
    const auto [entry, isNew] = cache.try_emplace(file);
    if (isNew)
        entry->second = open(file);
    return entry->second;
}

Texture::Part Texture::partWith(const Rect& source) {
    constexpr float manyRows = 12;
    const int first = static_cast<int>(source.y);
    const int height = static_cast<int>(source.height);
    const Rect wholeLines{source.x, static_cast<float>(first), source.width, static_cast<float>(height)};
    // Only whole lines inside the picture can become a row of their own; a fractional y or height
    // fails the comparison with its truncated copy.
    const bool isTile = source == wholeLines && first >= 0 && height > 0 && source.bottom() <= size.height;
    // Tiles 16 high are split off from a sheet of 192 lines or more; a sheet of 176 is drawn
    // whole.
    if (!isTile || source.height * manyRows > size.height)
        return {*this, source};

    std::shared_ptr<Texture>& row = rows[{first, height}];
    // The row borrows this sheet through a raw pointer, so it must not be painted once the sheet
    // is gone. Painting it decodes the whole sheet and keeps only its lines.
    if (!row)
        row = std::make_shared<Texture>(Size{size.width, source.height},
                                        [this, first, height] { return linesOf(paint(), first, height); });
    return {*row, {source.x, 0, source.width, source.height}};
}

void Texture::prepare(const std::vector<std::string>& files) {
    if (!platform().decodeAhead)
        return;
    if (!decoders)
        decoders = std::make_unique<Decoders>();
    for (const std::string& file : files)
        if (!prepared.contains(file))
            prepared.emplace(file, decoders->decode(files::assetPath(file)));
}

void Texture::dropPrepared() {
    // Tasks already queued still run; their results are thrown away.
    prepared.clear();
}

void Texture::clearCache() {
    cache.clear();
    // Waits for the pictures being decoded at this moment.
    decoders.reset();
    dropPrepared();
}

std::size_t Texture::liveCount() {
    return liveTextures;
}

} // namespace engine
