/*
 * Adds a dexterity stat to a being, kept as a short: the setter saturates its argument, and
 * relative changes go through that setter.
 */
#pragma once

#include "creatures/Being.h"
#include "util/Utils.h"

namespace creatures {

/// A character with dexterity.
class Human : public Being {
public:
    using Being::Being;

    int getDexterity() const { return dexterity; }
    void setDexterity(int value) { dexterity = saturateToShort(value); }
    void alterDexterity(int change) { setDexterity(dexterity + change); }

    void onAttached() {}
    void onDetached() {}

private:
    short dexterity = 0;
};

} // namespace creatures
