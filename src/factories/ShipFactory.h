#pragma once

#include "util/Shared.h"

#include <string>

namespace creatures {
class Ship;
}

namespace factories {

/// Makes the ships "R::id::ship00" to "R::id::ship07".
class ShipFactory {
public:
    static constexpr const char* firstShipId = "R::id::ship00";

    /// Empty for any other id.
    Shared<creatures::Ship> createShip(const std::string& id) const;
};

} // namespace factories
