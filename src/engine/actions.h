#pragma once

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

// The stock actions. Each takes what to do first and the seconds that it lasts after that.
namespace lf {

float linear(float t);
// Draws back before it sets off.
float backIn(float t);
// Overshoots and comes back.
float backOut(float t);
// Springs around its end with a period of 0.3.
float elasticOut(float t);

// Lets time pass; a negative time counts as none.
Action delay(float seconds);

// Moves and jumps that run at once on one node add up.
Action moveBy(Vec2 offset, float seconds, Ease ease = linear);
Action moveTo(Vec2 target, float seconds, Ease ease = linear);
Action jumpBy(Vec2 offset, float height, float seconds);
Action jumpTo(Vec2 target, float height, float seconds);
Action place(Vec2 position);

// Clockwise. Rotating to an angle takes the short way.
Action rotateBy(float degrees, float seconds);
Action rotateTo(float degrees, float seconds);
// Turns to `yaw` about the vertical axis and, with it, upright in the plane of the screen.
Action rotate3dTo(float yaw, float seconds);

Action scaleTo(float scale, float seconds, Ease ease = linear);
Action scaleTo(Vec2 scale, float seconds, Ease ease = linear);

// A fade starts from the present opacity and reaches its target only on its last frame.
Action fadeTo(int opacity, float seconds);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

Action show();
Action hide();
// Takes the node out of the tree, which ends all that it does.
Action removeSelf();

// For sprites: mirrors the picture, changes it, or shows pictures in turn and keeps the last.
Action flipX(bool flipped);
Action changePicture(const std::string& file);
Action animate(const std::vector<std::string>& files, float secondsEach);

// Plays an effect once.
Action sound(std::string file);

}  // namespace lf
