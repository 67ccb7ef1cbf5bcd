/*
 * Maps effect ids to sound files through one constant table, preloads the files at construction
 * and plays them on request while the sound is on. Building sounds first pass through a step that
 * picks the id, and then take the same path as the other effects.
 */
#include "pools/SoundPool.h"

#include "engine/Audio.h"
#include "util/Utils.h"

#include <map>

namespace {

// The keys are plain strings and are compared whole, so callers must pass the exact text,
// including the "R::id::" in front.
const std::map<std::string, std::string> effectFiles = {
    {"R::id::fxButton1", "button1.mp3"},
    {"R::id::fxButton2", "button2.mp3"},
    {"R::id::fxBuildHouse1", "build_house1.mp3"},
    {"R::id::fxBuildHouse2", "build_house2.mp3"},
    {"R::id::fxBuildHouse3", "build_house3.mp3"},
    {"R::id::fxBuildTree1", "build_tree1.mp3"},
    {"R::id::fxBuildTree2", "build_tree2.mp3"},
    {"R::id::fxChest", "chest.mp3"},
    {"R::id::fxCoin1", "coin1.mp3"},
    {"R::id::fxCoin2", "coin2.mp3"},
    {"R::id::fxEvent", "event.mp3"},
    {"R::id::buildingArmory", "location_armory.mp3"},
    {"R::id::buildingBlacksmith", "location_blacksmith.mp3"},
    {"R::id::buildingCampfire", "location_campfire.mp3"},
    {"R::id::buildingCoco", "location_cocktail1.mp3"},
    {"R::id::buildingCoco2", "location_cocktail2.mp3"},
    {"R::id::buildingDiner", "location_diner1.mp3"},
    {"R::id::buildingDiner2", "location_diner2.mp3"},
    {"R::id::buildingDisco", "location_disco.mp3"},
    {"R::id::buildingHarbor", "location_harbor.mp3"},
    {"R::id::buildingHouse00", "location_house.mp3"},
    {"R::id::buildingShipyard", "location_shipyard.mp3"},
    {"R::id::buildingSpa", "location_spa.mp3"},
    {"R::id::buildingTavern", "location_tavern.mp3"},
    {"R::id::buildingWitch", "location_witch1.mp3"},
    {"R::id::buildingWitch2", "location_witch2.mp3"},
    {"R::id::fxQuestStart", "quest_start.mp3"},
    {"R::id::fxWeaponKnife", "weapon_knife.mp3"},
    {"R::id::fxWeaponPistol", "weapon_pistol.mp3"},
    {"R::id::fxWeaponPunch1", "weapon_punch1.mp3"},
    {"R::id::fxWeaponPunch2", "weapon_punch2.mp3"},
    {"R::id::fxWeaponSword1", "weapon_sword1.mp3"},
    {"R::id::fxWeaponSword2", "weapon_sword2.mp3"},
    {"R::id::fxWeaponCanon", "weapon_canon.mp3"},
    {"R::id::fxWeaponElectric", "weapon_electric.mp3"},
    {"R::id::fxWeaponGun", "weapon_gun.mp3"},
    {"R::id::fxWeaponSpit", "weapon_spit.mp3"},
    {"R::id::fxWeaponFire", "weapon_fire.mp3"},
    {"R::id::fxQuestEnd", "quest_end.mp3"},
};

/// These have a second sound, under their id followed by "2".
constexpr const char* buildingsWithTwoSounds[] = {"R::id::buildingCoco", "R::id::buildingDiner",
                                                  "R::id::buildingWitch"};

} // namespace

SoundPool::SoundPool() {
    for (const auto& [id, file] : effectFiles)
        engine::audio::preloadEffect(file);
}

void SoundPool::play(const std::string& id) const {
    if (const auto effect = effectFiles.find(id); on && effect != effectFiles.end())
        engine::audio::playEffect(effect->second);
}

void SoundPool::playBuildingSound(const std::string& buildingId) const {
    // play checks the switch as well; leaving here spares the search and the random draw.
    if (!on)
        return;
    for (const char* id : buildingsWithTwoSounds)
        if (buildingId == id) {
            // Both sounds are equally likely: "R::id::buildingCoco" plays either
            // location_cocktail1.mp3 or, as "R::id::buildingCoco2", location_cocktail2.mp3. A
            // building added to the list therefore needs both ids in effectFiles, or half of its
            // draws stay silent.
            play(randomBelow(2) == 1 ? buildingId + "2" : buildingId);
            return;
        }
    // All houses share one sound: an id such as "R::id::buildingHouse07" has no entry of its own
    // and is replaced by that of house 00.
    play(buildingId.find("buildingHouse") != std::string::npos ? "R::id::buildingHouse00" : buildingId);
}
