#pragma once

#include "structures/TemporaryBuilding.h"

namespace structures {

/// The deleting cursor: a marker that turns green and shows a trash can over whatever may be removed.
class TemporaryDelete : public TemporaryBuilding {
public:
    /// Shows its marker on the island.
    TemporaryDelete();

    static bool canDelete(const Shared<Panel>& panel, bool showMessages);
    /// Deletes what stands under the cursor; false, perhaps with a bottle message, when it may not.
    bool doBuild() override;

private:
    void setBuildableColour() override;

    Shared<Sprite> trashCan;
};

} // namespace structures
