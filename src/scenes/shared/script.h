#pragma once

#include <string>

#include "engine/actions.h"
#include "engine/format.h"
#include "engine/sprite.h"
#include "scenes/shared/celebration.h"
#include "scenes/shared/vehicles.h"

// The verbs that a step's script adds to the engine's actions. Unless it says so, a verb takes no time.
namespace lf {

// For the skeleton that runs them: set an animation, or queue one behind the present one.
Action playAnimation(std::string name);
Action loopAnimation(std::string name);
Action queueAnimation(std::string name);
Action queueLoop(std::string name);

// Puts cargo on a vehicle, or takes it off.
Action showCargo(Skeleton* vehicle, SlotList slots);
Action hideCargo(Skeleton* vehicle, SlotList slots);

// Shows another node.
Action reveal(Node* node);
// Shows or hides several.
Action reveal(const std::vector<Sprite*>& sprites);
Action conceal(const std::vector<Sprite*>& sprites);
// Has another node fade in after a wait, while the script goes on.
Action appear(Node* node, float wait, float seconds);
// The same for several.
Action appear(const std::vector<Sprite*>& sprites, float wait, float seconds);

// Fades several at once, and waits for them.
Action fadeAll(const std::vector<Sprite*>& sprites, int opacity, float seconds);

// A cloud of particles on `screen` that is fed for a time.
Action puff(Node* screen, const std::string& file, Vec2 position, float seconds);

// One of the sixteen cheers.
Action voiceClip();
// Loops an effect for as long as the action takes.
Action underLoop(const std::string& file, Action action);
// Plays an effect once, and cuts it off when the action ends.
Action underSound(const std::string& file, Action action);

}  // namespace lf
