#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {

class Texture;

/// Shows a picture file, or a part of it. The file's first row lies at the node's local y = height.
/// A file that cannot be loaded is reported once and gives a node of no size.
class Picture : public Node {
public:
    /// Shows nothing.
    Picture() = default;
    explicit Picture(const std::string& file);

    const std::string& getFile() const { return file; }
    /// The part shown, in pixels from the file's first row and column. The node takes its size.
    void setSource(const Rect& pixels);
    Rect getSource() const { return source; }
    void setMirrored(bool value) { mirrored = value; }
    /// Linear instead of nearest-pixel filtering, for this node alone; off at first.
    void setSmooth(bool value) { smooth = value; }
    bool isSmooth() const { return smooth; }

protected:
    void draw(Canvas& canvas, const Transform& toScene) override;

private:
    std::string file;
    std::shared_ptr<Texture> texture;
    Rect source;
    bool mirrored = false;
    bool smooth = false;
};

} // namespace engine
