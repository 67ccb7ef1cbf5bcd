#pragma once

#include "creatures/Human.h"

namespace creatures {
namespace stats {
class HealthBar;
class HitMessage;
} // namespace stats

/// One fighter of a battle; a plain one is an enemy. The battle decides who strikes whom, this what a blow does.
class Warrior : public Human {
public:
    Warrior(float x, float y, const Shared<TiledTextureRegion>& region);

    int getPower() const { return power; }
    void setPower(int value) { power = saturateToShort(value); }
    void alterPower(int change) { setPower(power + change); }
    int getLevel() const { return level; }
    virtual void setLevel(int value) { level = saturateToShort(value); }
    void alterLevel(int change) { level = saturateToShort(level + change); }
    /// The chance of a critical hit or a block, in per cent. Only alterLuck holds it between 0 and 100.
    int getLuck() const { return luck; }
    void setLuck(int value) { luck = saturateToShort(value); }
    void alterLuck(int change);
    bool isLucky() const;

    virtual bool isPirate() const { return false; }
    bool isFriendly() const { return friendly; }
    void setFriendly(bool value) { friendly = value; }
    bool isAlive() const { return alive; }
    void setAlive(bool value) { alive = value; }
    void setBoss(bool value) { boss = value; }
    const std::string& getWeaponSound() const { return weaponSound; }
    void setWeaponSound(const std::string& id) { weaponSound = id; }

    /// The damage is dealt at once; it does not wait for the animation.
    void attack(Warrior& target);
    void defend(Warrior& attacker);
    virtual void animateAttack();
    virtual void animateDefense();
    virtual void die();
    void setDeadFrame() { setCurrentTileIndex(deadFrame); }
    void showHealthBar(bool animated);
    void hideHealthBar();
    /// Hops the sprite to the point.
    void jumpTo(float x, float y, float seconds, float delaySeconds);

protected:
    struct Flight {
        float rise = 0;
        float endX = 0;
        float seconds = 0;
        float degrees = 0;
    };

    void playWeaponSound() const;
    void animateGuard(int firstFrame);
    void animateStrike(int firstFrame, const engine::ActionPtr& moves);
    /// Throws the body off the screen.
    void flyOff(const Flight& flight);

    Shared<stats::HitMessage> hitMessage;
    Shared<stats::HealthBar> healthBar;
    short level = 1;
    int deadFrame = 6;

private:
    short power = 0;
    short luck = 0;
    bool friendly = true;
    bool alive = true;
    bool boss = false;
    std::string weaponSound;
    int guardMilliseconds = 0;
};

} // namespace creatures
