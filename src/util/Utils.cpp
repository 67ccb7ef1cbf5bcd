/*
 * Turns a failed condition into a message box that names its file, function and line.
 */
#include "util/Utils.h"

#include "engine/Platform.h"

bool expect(bool condition, const char* file, const char* function, int line) {
    if (!condition)
        engine::showMessageBox("Assert error", std::string(file) + " function:" + function + " line:" + toString(line));
    return condition;
}
