#pragma once

#include "engine/Node.h"

/// The picture that covers the paused island for the first seconds of a new game.
class StartGameMessageScene : public engine::Node {
public:
    static engine::NodePtr scene();

private:
    void init();
    static void nextScene();
};
