#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {

class Texture;

/// Shows the left part of a picture, centred on its position; 0 per cent at first.
class ProgressBar : public Node {
public:
    explicit ProgressBar(const std::string& file);

    void setPercent(float value);

protected:
    void draw(Canvas& canvas, const Transform& toScene) override;

private:
    std::shared_ptr<Texture> texture;
    float percent = 0;
};

} // namespace engine
