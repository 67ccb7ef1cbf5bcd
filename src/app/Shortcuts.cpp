/*
 * Both read the director at each call, so nothing is cached.
 */
#include "app/Shortcuts.h"

#include "engine/Director.h"

engine::Rect visibleArea() {
    return engine::director().getVisibleArea();
}

engine::Vec2 getVisibleCenter() {
    return visibleArea().center();
}
