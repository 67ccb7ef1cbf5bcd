/*
 * Gives each piece of the island its place, its links to the four neighbours, its build animation
 * and its answer to taps. Neighbours and road links are two arrays indexed by the same Direction:
 * addPanel fills the first, setConnected and its counterparts change the second and then call
 * refreshTile, so that subclasses can pick a fitting picture. Neighbours are held weakly and must
 * be locked before use. The wider ring of eight cells is looked up in the island's grid by index
 * instead.
 */
#include "structures/Panel.h"

#include "app/Shortcuts.h"
#include "controller/BuildAnimationModifier.h"
#include "factories/PanelFactory.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "util/PanelConnector.h"

#include <algorithm>

namespace structures {

namespace {

/// The points of the picture from which a piece grows.
constexpr engine::Vec2 foundation{32, 64};
constexpr engine::Vec2 root{32, 70};
constexpr float seedlingScale = 0.4f;
constexpr float buildingSiteScale = 0.25f;
constexpr int overlayZAbovePanel = 2;
constexpr long longestTapMilliseconds = 150;

const factories::PanelFactory& catalogue() {
    return *factories::PanelFactory::s_instance;
}

} // namespace

Panel::Panel(float x, float y, const Shared<TiledTextureRegion>& region) : AnimatedSprite(x, y, region) {
    Panel::setCenter({x, y});
}

// The delegated constructor runs first and gives the sprite its texture, so the node's size can be
// used for the selection rectangle.
Panel::Panel(const std::string& typeId, const util::Point& point)
    : Panel(point.getX(), point.getY(), catalogue().getTexture(typeId)) {
    id = typeId;
    icon = make<TiledSprite>(0, 0, catalogue().getIconTexture(typeId));
    const engine::Size size = getNode()->getSize();
    selectionRect = catalogue().getSelectionRect(typeId, size.width, size.height);
}

// Tile 0 of the icon is the unlocked picture, tile 1 the locked one. Panels without an icon just
// keep the flag.
void Panel::setEnabled(bool value) {
    enabled = value;
    if (icon)
        icon->setCurrentTileIndex(enabled ? 0 : 1);
}

void Panel::setBuildable(bool value) {
    buildable = value;
    if (icon)
        icon->setColor(buildable ? colors::black : Color(1, 0, 0));
}

void Panel::setIndex(const util::GridIndex& cell) {
    index = cell;
    placed = true;
}

void Panel::setCenter(const util::Point& point) {
    const int left = panelWidth / 2;
    const int above = panelHeight / 2;
    center = point;
    setPosition(point.getX() - static_cast<float>(left), point.getY() - static_cast<float>(above));
}

// The picture's top lies panelHeight - 16 above the centre: a picture 80 high starts 64 above it
// and ends 16 below, on the lower corner of a cell 32 high. Panel::setCenter must stay qualified,
// since a virtual call would reach an override that calls standOn again, without end. It also sets
// the x that the next line keeps.
void Panel::standOn(const util::Point& point, int z) {
    const int above = panelHeight - cellHeight / 2;
    Panel::setCenter(point);
    setPosition(getX(), point.getY() - static_cast<float>(above));
    setZIndex(z);
}

bool Panel::equals(const Shared<Panel>& other) const {
    return other && center.Equals(other->center);
}

// Cells without a panel are skipped, so a position in the result says nothing about the direction.
std::vector<Shared<Panel>> Panel::getSurrounding() const {
    std::vector<Shared<Panel>> ring;
    for (int place = 0; place < util::PanelConnector::ringSize; ++place)
        if (const auto panel = island().findPanelAt(util::PanelConnector::extendedAbutterIndex(index, place)))
            ring.push_back(panel);
    return ring;
}

// A newcomer that takes another panel's place first inherits that panel's neighbours and links.
// This must come before the link back to this panel, which the copied array would otherwise
// overwrite. Just the border between the two is updated here; the replaced panel's other
// neighbours still point at it.
void Panel::addPanel(const Shared<Panel>& panel, int direction) {
    if (const auto replaced = abutters[direction].lock(); replaced && replaced != panel) {
        panel->setAbutter(replaced->abutters);
        panel->setConnections(replaced->connections);
    }
    panel->abutters[opposite(direction)] = shared(this);
    abutters[direction] = panel;
}

void Panel::addConnectedPanel(const Shared<Panel>& panel, int direction) {
    addPanel(panel, direction);
    connectPanels(direction);
}

// The lock needs no check, because setConnected returns true only when a neighbour exists on that
// side.
void Panel::connectPanels(int direction) {
    if (setConnected(direction))
        abutters[direction].lock()->setConnected(opposite(direction));
}

bool Panel::setConnected(int direction) {
    if (abutters[direction].expired())
        return false;
    connections[direction] = true;
    refreshTile();
    return true;
}

void Panel::setDisonnected(int direction) {
    connections[direction] = false;
    refreshTile();
}

// The neighbours drop their links first, each on the side facing this panel: for UP_LEFT (0) that
// is DOWN_RIGHT (2). The abutters themselves stay known, so the panels can be linked again.
void Panel::disconnect() {
    for (int direction = 0; direction < directionCount; ++direction)
        if (const auto neighbour = abutters[direction].lock())
            neighbour->setDisonnected(opposite(direction));
    removeSelf();
}

void Panel::removeSelf() {
    connections = {};
    refreshTile();
}

bool Panel::isConnected() const {
    return connections != Connections{};
}

bool Panel::isConnected(const Shared<Panel>& other) const {
    for (int direction = 0; direction < directionCount; ++direction)
        if (connections[direction] && abutters[direction].lock() == other)
            return true;
    return false;
}

void Panel::attachIt() {
    island().attachChild(shared(this));
}

// Growing takes precedence over construction. A panel that does not grow and has no build duration
// appears at once, even when animated.
void Panel::onBuild(bool animated) {
    if (!animated) {
        setScaleCenter(foundation.x, foundation.y);
    } else if (grows) {
        const auto seconds = static_cast<float>(resources().getInteger("buildAnimationDuration"));
        setScaleCenter(root.x, root.y);
        run(ScaleModifier::create(seconds, seedlingScale, 1));
    } else if (buildAnimationDuration > 0) {
        startConstruction();
    }
}

// The overlay is added to the island, not to this panel, so it does not scale with it. The panel
// keeps a reference for isUnderConstruction and for removing it in onDelete.
void Panel::startConstruction() {
    constructionSprite = island().add<AnimatedSprite>(getX(), getY(), picture("house_construction.png", 4, 2));
    constructionSprite->setZIndex(getZIndex() + overlayZAbovePanel);
    setScaleCenter(foundation.x, foundation.y);
    run(std::make_shared<controller::BuildAnimationModifier>(buildAnimationDuration, buildingSiteScale, 1,
                                                             constructionSprite, id));
}

void Panel::onDelete() {
    // The exchange empties the member, so a second call finds nothing to detach and
    // isUnderConstruction turns false.
    if (const auto overlay = std::exchange(constructionSprite, nullptr))
        overlay->detachSelf();
}

bool Panel::onAreaTouched(const TouchEvent& event) {
    if (!event.isUp() || event.getTime() > longestTapMilliseconds)
        return false;
    const engine::Node& node = *getNode();
    // The position refers to the anchor, while selectionRect is measured from the sprite's corner.
    // With a size of 64 by 64, an anchor of 0.5 and position (100, 100), the corner is (68, 68),
    // and a finger at (90, 80) is tested as (22, 12).
    const engine::Vec2 anchorOffset{node.getAnchor().x * node.getSize().width,
                                    node.getAnchor().y * node.getSize().height};
    const engine::Vec2 finger = island().convertScreenToMap(event.getPoint());
    if (!selectionRect.contains(finger - (node.getPosition() - anchorOffset)))
        return false;
    mainHud().attachStructure(shared(this));
    return true;
}

} // namespace structures
