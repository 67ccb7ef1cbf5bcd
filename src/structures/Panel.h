#pragma once

#include "adapter/entity/AnimatedSprite.h"
#include "structures/Grid.h"

#include <array>

namespace structures {

/// What stands on one cell of the island: bare ground (a dummy) or, in sub-classes, a road, building or plant.
/// Panels outside the grid serve as the build menu's entries and as its cursors' pictures.
class Panel : public AnimatedSprite {
public:
    static constexpr int cellWidth = 64;
    static constexpr int cellHeight = 32;
    static constexpr int unlimited = 9999;

    /// Centred on (x, y).
    Panel(float x, float y, const Shared<TiledTextureRegion>& region);

    /// The type id, such as "R::id::road".
    const std::string& getId() const { return id; }
    void setId(const std::string& typeId) { id = typeId; }
    const std::string& getName() const { return name; }
    void setName(const std::string& text) { name = text; }
    const std::string& getDescription() const { return description; }
    void setDescription(const std::string& text) { description = text; }
    short getPrice() const { return price; }
    void setPrice(short gold) { price = gold; }
    /// How many of this type the island may hold.
    int getMaxCount() const { return maxCount; }
    void setMaxCount(int count) { maxCount = count; }
    void setPanelWidth(int width) { panelWidth = width; }
    void setPanelHeight(int height) { panelHeight = height; }
    /// The part that answers taps, from the sprite's corner.
    const engine::Rect& getSelectionRect() const { return selectionRect; }
    void setSelectionRect(const engine::Rect& rect) { selectionRect = rect; }
    void setBuildAnimationDuration(float seconds) { buildAnimationDuration = seconds; }
    /// Whether it grows out of the ground instead of being constructed.
    void setGrows(bool value) { grows = value; }

    /// The build menu's icon; ground has none.
    const Shared<TiledSprite>& getIcon() const { return icon; }
    void setIcon(const Shared<TiledSprite>& sprite) { icon = sprite; }
    /// Unlocked in the build menu; the icon shows it.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool value);
    bool isBuildable() const { return buildable; }
    void setBuildable(bool value);

    const util::GridIndex& getIndex() const { return index; }
    /// Also marks the panel as placed.
    void setIndex(const util::GridIndex& cell);
    /// False while a cursor floats between cells.
    bool isPlaced() const { return placed; }
    void setPlaced(bool value) { placed = value; }
    /// The centre of the cell, on the map.
    const util::Point& getCenter() const { return center; }
    virtual void setCenter(const util::Point& point);
    /// The same panel, or one with the same centre.
    bool equals(const Shared<Panel>& other) const;
    bool isDummy() const { return dummy; }
    void setDummy(bool value) { dummy = value; }
    bool hasConstructibleSurface() const { return constructibleSurface; }
    void setConstructibleSurface(bool value) { constructibleSurface = value; }
    bool isDeletable() const { return deletable; }
    void setDeletable(bool value) { deletable = value; }

    /// The neighbours by Direction, known only once something was built on one side of the border.
    using Abutters = std::array<Weak<Panel>, directionCount>;
    /// Whether a road link leads that way.
    using Connections = std::array<bool, directionCount>;
    const Abutters& getAbutters() const { return abutters; }
    void setAbutter(const Abutters& neighbours) { abutters = neighbours; }
    const Connections& getConnections() const { return connections; }
    void setConnections(const Connections& links) { connections = links; }

    /// Makes the two panels each other's neighbours.
    void addPanel(const Shared<Panel>& panel, int direction);
    /// The same, with a road link between them.
    void addConnectedPanel(const Shared<Panel>& panel, int direction);
    /// Links both sides.
    void connectPanels(int direction);
    /// This side only; false without a neighbour there.
    bool setConnected(int direction);
    void setDisonnected(int direction);
    /// Cuts every link on both sides.
    void disconnect();
    /// Cuts every link on this side.
    void removeSelf();
    bool isConnected() const;
    bool isConnected(int direction) const { return connections[direction]; }
    bool isConnected(const Shared<Panel>& other) const;

    /// Shows the panel on the island.
    void attachIt();
    virtual void onBuild(bool animated);
    virtual void onDelete();
    bool isUnderConstruction() const { return constructionSprite && constructionSprite->isAnimationRunning(); }
    bool onAreaTouched(const TouchEvent& event) override;

protected:
    /// With the sheet, icon and touch rectangle of a catalogue type.
    Panel(const std::string& typeId, const util::Point& point);

    /// Puts the picture's lower edge on the lower corner of the cell with that centre.
    void standOn(const util::Point& point, int z);
    /// The panels on the eight cells around this one, as far as the grid reaches.
    std::vector<Shared<Panel>> getSurrounding() const;
    virtual void refreshTile() {}

private:
    void startConstruction();

    std::string id;
    std::string name;
    std::string description;
    short price = 0;
    int maxCount = unlimited;
    int panelWidth = cellWidth;
    int panelHeight = cellHeight;
    engine::Rect selectionRect;
    float buildAnimationDuration = 0;
    bool grows = false;

    Shared<TiledSprite> icon;
    bool enabled = false;
    bool buildable = false;

    util::GridIndex index;
    util::Point center;
    bool placed = false;
    bool dummy = false;
    bool constructibleSurface = false;
    bool deletable = true;
    Abutters abutters;
    Connections connections{};
    Shared<AnimatedSprite> constructionSprite;
};

} // namespace structures
