// The game's one generator, which the hub seeds.
#include "util/Utils.h"

#include <cstdlib>

int randomBelow(long long count) {
    return count > 0 ? static_cast<int>(lrand48() % count) : 0;
}

int randomBetween(int low, int high) {
    return low < high ? low + randomBelow(high - low) : high;
}
