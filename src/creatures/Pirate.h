#pragma once

#include "creatures/Warrior.h"
#include "engine/Timer.h"
#include "objects/Item.h"
#include "util/Saveable.h"

#include <array>

namespace structures {
class Building;
namespace building {
class House;
}
} // namespace structures

namespace creatures {

/// A member of the player's crew. Every week it walks to a building, visits it and goes to rest, all by itself.
/// The sources are split by topic: attributes, routine, visits, battle and the save record.
class Pirate : public Warrior, public Saveable {
public:
    enum RoundState { PIRATE_GOING_TO_VISIT, PIRATE_VISITING, PIRATE_GOING_TO_REST, PIRATE_RESTING };
    /// Indexed by objects::Item::ITEM_TYPE.
    using Items = std::array<Shared<objects::Item>, objects::Item::typeCount>;

    /// The tile of the sheet that windows and bars show.
    static constexpr int portraitTile = 4;

    explicit Pirate(const std::string& pirateTypeId);
    /// Of no type: it only shows the sheet.
    Pirate(float x, float y, const Shared<TiledTextureRegion>& region);

    /// Takes over the other's items, stats, name and routine state.
    void initialize(const Pirate& other);
    const std::string& getTypeId() const { return typeId; }
    bool isPirate() const override { return true; }
    const Shared<AnimatedSprite>& getHead() const { return head; }
    void setHead(const Shared<AnimatedSprite>& sprite) { head = sprite; }

    bool male = false;

    // Stats and experience
    int getSailing() const { return sailing; }
    void setSailing(int value) { sailing = saturateToShort(value); }
    void alterSailing(int change) { setSailing(sailing + change); }
    int getXp() const { return xp; }
    void setXp(int value);
    /// Every level gained multiplies the stats.
    void alterXp(int change);
    /// Refused: a pirate's level comes from its experience.
    void setLevel(int value) override;
    std::string getLevelString() const;
    /// Padded to three characters; blank for 0.
    std::string getStaminaString() const;
    std::string getPowerString() const;
    std::string getDexterityString() const;
    std::string getLuckString() const;
    std::string getSailingString() const;

    // Equipment
    const Items& getItems() const { return items; }
    /// Touches no stat.
    void setItems(const Items& slots);
    Shared<objects::Item> getItemOfType(int type) const;
    /// What was in the slot is lost.
    void placeItem(const Shared<objects::Item>& item);
    Shared<objects::Item> removeItem(int slot);

    // Battle
    Shared<objects::Item> getBattleWeapon() const;
    bool hasRangedWeapon() const;
    /// Counts a turn: true when the weapon is loaded again.
    bool canAttackWithRangedWeapon();
    int getDefendTilePosition() const;
    /// Also notes the weapon's dead frame.
    int getAttackTilePosition();
    void animateAttack() override;
    void animateDefense() override;
    void die() override;
    void attachBoat();
    void detachBoat();

    // Life in the village
    bool exists() const { return present; }
    void setExists(bool value) { present = value; }
    bool isAway() const { return away; }
    void setAway(bool value) { away = value; }
    RoundState getRoundState() const { return roundState; }
    void setRoundState(RoundState state) { roundState = state; }
    const std::string& getDestinationId() const { return destinationId; }
    void setDestination(const std::string& buildingId) { destinationId = buildingId; }
    bool hasHome() const { return home != nullptr; }
    const Shared<structures::building::House>& getHome() const { return home; }
    void setHome(const Shared<structures::building::House>& house);
    bool isRecoveringAfterQuest() const { return weeksToRecover != 0; }
    bool isReadyForDeparture() const;
    bool hasBalloon() const;

    void onStartGame();
    /// The weekly restart.
    void reactivate();
    void onRoadsChanged();
    /// The list of buildings has changed.
    void onBuild();
    void goVisit();
    void goRest();
    void forceGotoBuilding(const Shared<structures::Building>& building);
    void abortVisit(bool thenContinue);
    void returnFromQuest();
    /// What a visit pays.
    void visitBuilding(const structures::Building* building);
    bool canMoveTo(const Shared<structures::Building>& building) const;

    void insertXMLValues(TiXmlElement* element) const override;
    static Shared<Pirate> loadFromXML(const TiXmlElement* element);

private:
    static constexpr int retryTag = 2;
    static constexpr int visitTimerTag = 3;

    void resetLevelValue();
    void applyBonuses(const objects::Item& item, int sign);
    void updateWeaponSound();

    bool isAllowedToMove() const { return roundState != PIRATE_RESTING; }
    bool hasRouteTo(const Shared<structures::Panel>& panel) const;
    bool canGoRest() const;
    bool canVisitAnyBuilding() const;
    bool canStartMoving() const;
    Shared<structures::Building> getRestingPlace() const;
    Shared<structures::Building> chooseBuildingToVisit() const;
    int getNextVisitIndex() const;
    int verifyNextVisitIndex(int start) const;
    void gotoBuilding(const Shared<structures::Building>& building);
    void teleportToShipyard();
    void restOnTheSpot();
    void replan();
    void onPathStarted() override;
    void onPathFinished() override;

    void onVisit(const Shared<structures::Building>& building);
    void startVisitTimer(float seconds);
    void onTimePassedVisit();
    void onVisitOver();
    void onWentOut() override;
    void leaveVisitedBuilding();
    void onAbortVisit();
    static bool calculateChance(int oneIn);
    void registerUpdateTimer();
    void registerUpdateOnTimePassed();
    void update();

    std::string typeId;
    Shared<AnimatedSprite> head;
    short sailing = 0;
    int xp = 0;
    std::vector<int> levelTable;

    Items items;
    Shared<objects::Item> defaultWeapon;
    int rangedWaitTurns = 0;
    int rangedWaitCounter = 0;
    Shared<Sprite> boat;

    bool present = false;
    bool away = false;
    RoundState roundState = PIRATE_RESTING;
    std::string destinationId;
    Shared<structures::building::House> home;
    Weak<structures::Building> visitedBuilding;
    int weeksToRecover = 0;

    /// Icon codes still to show, the next one last.
    std::vector<int> thoughts;
    Shared<AnimatedSprite> shownIcon;
    engine::Timer thoughtTimer{*getNode()};
};

} // namespace creatures
