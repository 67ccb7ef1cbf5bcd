#pragma once

#include "adapter/entity/AnimatedSprite.h"

namespace quest {
class BattleScenario;
class Chest;
} // namespace quest

namespace hud {

/// Something that the ship meets on the voyage strip.
class ProgressEvent : public AnimatedSprite {
public:
    ProgressEvent(int x, const Shared<TiledTextureRegion>& region) : AnimatedSprite(float(x), 0, region) {}

    /// What the ship does on arrival. The action must not outlive the event.
    virtual engine::ActionPtr generateAction() = 0;
    virtual bool isIsland() const { return false; }
};

/// A floating chest.
class ChestEvent : public ProgressEvent {
public:
    ChestEvent(int x, Shared<quest::Chest> chest);

    engine::ActionPtr generateAction() override;

private:
    void openChest();

    Shared<quest::Chest> chest;
};

/// Enemies in the way: it opens the formation map.
class BattleEvent : public ProgressEvent {
public:
    BattleEvent(int x, const Shared<quest::BattleScenario>& scenario);

    engine::ActionPtr generateAction() override;
    const Shared<quest::BattleScenario>& getScenario() const { return scenario; }

private:
    void startBattle();

    Shared<quest::BattleScenario> scenario;
};

/// An island that the crew crosses on foot, with a battle on the way.
class IslandEvent : public ProgressEvent {
public:
    IslandEvent(int x, const Shared<quest::BattleScenario>& scenario);

    engine::ActionPtr generateAction() override;
    bool isIsland() const override { return true; }
    const Shared<quest::BattleScenario>& getScenario() const { return battle->getScenario(); }

private:
    Shared<BattleEvent> battle;
};

} // namespace hud
