#pragma once

#include "hud/controls/Window.h"
#include "util/GridIndex.h"

#include <array>
#include <deque>
#include <optional>

class IconSet;
class TiledSprite;

namespace structures {
class Panel;
class TemporaryBuilding;
} // namespace structures

namespace hud::windows {

/// The catalogue of buildings, houses, the road and decorations. While a piece is being placed or deleted, only the
/// tabs and the close button stay on the screen, over a cursor on the island.
class BuildMenu : public controls::Window {
public:
    enum Page { BUILDINGS, BUILDINGS_2, STRUCTURES, TREES };
    static constexpr int pageCount = 4;
    using Entries = std::vector<Shared<structures::Panel>>;

    /// Closed, with every entry locked.
    BuildMenu();

    void attachBuildMenu();
    void detachBuildMenu();
    /// Without waiting for their numbers to reach the money display.
    void payRefunds();
    bool onAreaTouched(const TouchEvent& event) override;

    /// These also lead back to the catalogue from placing or deleting.
    void switchToBuildings() { switchToPage(BUILDINGS); }
    void switchToBuildings2() { switchToPage(BUILDINGS_2); }
    void switchToStructures() { switchToPage(STRUCTURES); }
    void switchToTrees() { switchToPage(TREES); }

    /// These put a cursor on the island, unless it holds as many of the type as it may.
    void chooseBuilding(const std::string& id) { choose(id, BUILDINGS); }
    void chooseStructure(const std::string& id) { choose(id, STRUCTURES); }
    void choosePlant(const std::string& id) { choose(id, TREES); }
    void switchToDelete();

    /// An id without an entry changes nothing.
    void enableBuildMenuElement(const std::string& id);
    void enableAllBuildings();
    /// The unlocked entries, in catalogue order.
    std::vector<std::string> getAvailableIDs() const;
    /// Whether the island holds fewer of the type than it may.
    bool canBuildType(const std::string& id) const;

    const Entries& getEntries(Page which) const { return pages[which].entries; }
    const Entries& getBuildings() const { return getEntries(BUILDINGS); }
    const Entries& getStructures() const { return getEntries(STRUCTURES); }
    const Entries& getTrees() const { return getEntries(TREES); }
    const std::string& getSelectedId() const { return selectedId; }
    /// False while the menu is closed, placing or deleting.
    bool isCatalogueShown() const { return shown; }
    /// The placing or deleting cursor; empty when there is none.
    const Shared<structures::TemporaryBuilding>& getTemporaryBuilding() const { return temporaryBuilding; }
    void setTemporaryBuilding(const Shared<structures::TemporaryBuilding>& cursor) { temporaryBuilding = cursor; }
    /// The shade behind the window, for the HUD to attach below its bars.
    const Shared<TiledSprite>& getDarkener() const { return darkener; }

private:
    struct Control {
        Shared<Sprite> sprite;
        /// Whether a touch has ever gone down on it.
        bool pressed = false;
    };
    struct CataloguePage {
        Control tab;
        Entries entries;
    };

    void addDetailTexts();
    void addEntries();
    Entries getAllEntries() const;
    void hideEntries();
    void switchToPage(Page next);
    Shared<structures::Panel> findEntryToSelect() const;
    void selectBuilding(const Shared<structures::Panel>& entry);
    void unselectBuilding();
    void setPanelParameters(const Shared<structures::Panel>& entry);
    void unhighlightAllButtons();
    void showCatalogue();
    void hideCatalogue();

    void onTouchDown(const TouchEvent& event);
    void onTouchUp(const TouchEvent& event);
    void onCatalogueTap(const TouchEvent& event);
    Shared<structures::Panel> findEntryUnder(const TouchEvent& event) const;
    void onCursorTap(const TouchEvent& event);

    /// Both pages of buildings count as the first.
    void choose(const std::string& id, Page kind);
    void activateTemporaryBuilding(const std::string& id, const util::Point& mapPoint);
    void activateTemporaryDelete(const util::Point& mapPoint);
    void activateCursor(const Shared<structures::TemporaryBuilding>& cursor, const util::Point& mapPoint);
    void deactivateTemporaryBuilding();
    void placePiece(engine::Vec2 screenPoint);
    void deletePiece();
    void refundMoneyOnDeletion(int amount);
    void payOldestRefund();

    std::array<CataloguePage, pageCount> pages;
    Page page = BUILDINGS;
    bool shown = false;
    /// Outlasts closing, so that the menu reopens on the same entry.
    std::string selectedId;

    Shared<TiledSprite> darkener;
    Control closeButton;
    Shared<Sprite> deleteButton;
    Shared<Sprite> detailFrame;
    Shared<Sprite> selectFrame;
    Shared<Text> nameText;
    Shared<Text> priceLabel;
    Shared<Text> priceText;
    Shared<Text> descriptionText;
    Shared<IconSet> iconSet;

    Shared<structures::TemporaryBuilding> temporaryBuilding;
    bool deleting = false;
    /// Empty unless one finger alone is down, and went down on the window.
    std::optional<engine::Vec2> touchDownPoint;
    /// Where the cursor has just taken a tap. It takes no other there until a finger moves or a button is pressed.
    std::optional<util::GridIndex> handledCell;
    std::deque<int> refundsInFlight;
};

} // namespace hud::windows
