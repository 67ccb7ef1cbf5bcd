#pragma once

#include <string>

/// A font file and a size in design points.
struct Font {
    std::string file;
    int size = 0;
};
