#include "engine/transition.h"

#include "engine/draw_list.h"
#include "engine/node.h"

namespace lf {
namespace {

// The clip keeps what waits in one scene's wings out of the other scene.
void drawShifted(DrawList& list, const Node& scene, float x) {
  list.clipped({{x, 0}, list.designSize()}, [&] { scene.drawTree(list, Transform::translation({x, 0})); });
}

}  // namespace

void Transition::draw(DrawList& list, const Node& from, const Node& to, float progress) const {
  if (kind == Kind::Slide) {
    const float width = list.designSize().width;
    const float edge = width * (1 - progress) * (1 - progress);
    drawShifted(list, from, edge - width);
    drawShifted(list, to, edge);
    return;
  }
  (progress < 0.5f ? from : to).drawTree(list, {});
  const auto darkness = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * progress - 1)));
  list.add(nullptr, {}, {{}, list.designSize()}, {0, 0, 0, darkness});
}

}  // namespace lf
