/*
 * Gives the engine's fade and scale actions a starting value, and makes tint actions. The engine's
 * own classes take only the target, so the start is kept here and put on the node in begin().
 */
#pragma once

#include "adapter/Color.h"
#include "engine/Actions.h"

/// Fading, scaling and tinting.

class AlphaModifier : public engine::FadeTo {
public:
    AlphaModifier(float seconds, float from, float to) : FadeTo(seconds, toByte(to)), startAlpha(from) {}

    static engine::ActionPtr create(float seconds, float from, float to) {
        return std::make_shared<AlphaModifier>(seconds, from, to);
    }

protected:
    void begin() override {
        // Must come before FadeTo::begin(), so that the fade sets out from this opacity and not
        // from the node's present one.
        getTarget().setOpacity(toByte(startAlpha));
        FadeTo::begin();
    }

private:
    float startAlpha = 0;
};

class ScaleModifier : public engine::ScaleTo {
public:
    // One factor serves both axes.
    ScaleModifier(float seconds, float from, float to) : ScaleTo(seconds, {to, to}), startScale(from) {}

    static engine::ActionPtr create(float seconds, float from, float to) {
        return std::make_shared<ScaleModifier>(seconds, from, to);
    }

protected:
    void begin() override {
        getTarget().setScale(startScale);
        ScaleTo::begin();
    }

private:
    float startScale = 1;
};

class ColorModifier {
public:
    /// Starts from the node's current tint.
    static engine::ActionPtr getAction(float seconds, const Color& to) { return engine::actions::tintTo(seconds, to); }
};
