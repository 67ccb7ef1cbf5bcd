#pragma once

namespace action {

/// What a window knows of the story step that waits for it.
class IInfiniteAction {
public:
    virtual ~IInfiniteAction() = default;

    virtual void setDoneSignal() = 0;
};

} // namespace action
