/*
 * Turns the rows of a site's scenery table into sprites for one step. addScenery picks the rows
 * whose steps include it, and addRow makes their pictures, gives them their starting look and then
 * lets `adjust` change it.
 */
#include "scenes/shared/scenery.h"

#include "app/sprite_helper.h"
#include "engine/format.h"

namespace lf {
namespace {

std::vector<Sprite*> addRow(Node* parent, const Scenery& row, int step) {
  const int count = static_cast<int>(row.places.size());
  std::vector<Sprite*> sprites(count);
  for (int made = 0; made < count; ++made) {
    // Only the order of drawing is reversed. With three places, 2, 1, 0 are made in turn and place
    // 0 ends up in front, yet picture numbers and the returned list still follow the places.
    const int i = row.lastFirst ? count - 1 - made : made;
    // For steps {4, 17} and Start::Hidden, the picture is hidden in step 4 and plainly shown from
    // step 5 on.
    const Start start = step == row.steps.first ? row.start : Start::Shown;
    sprites[i] = addPicture(parent, numbered(row.picture, i + 1), row.places[i], start);
    // Must come last, since clearAfter overrides the opacity set by addPicture.
    if (row.adjust) row.adjust(*sprites[i], step);
  }
  return sprites;
}

}  // namespace

void flipped(Sprite& sprite, int) { sprite.setFlippedX(true); }

Scenery::Adjust clearAfter(int last) {
  return [last](Sprite& sprite, int step) {
    if (step > last) sprite.setOpacity(0);
  };
}

Scenery pillarRow(const char* picture, Places places, Steps steps) {
  const auto squat = [](Sprite& pillar, int) { pillar.setScale({0.9, 0.5}); };
  return {
      .picture = picture, .places = std::move(places), .steps = steps, .adjust = squat, .lastFirst = true};
}

Sprite* addPicture(Node* parent, const std::string& file, Vec2 position, Start start) {
  Sprite* sprite = SH.GetSprite(parent, 1, file, position);
  // Hidden keeps full opacity and waits for show(), while Clear is visible at opacity 0 and waits
  // for a fade.
  sprite->setVisible(start != Start::Hidden);
  sprite->setOpacity(start == Start::Clear ? 0 : 255);
  return sprite;
}

std::vector<Sprite*> addScenery(Node* parent, const SceneryTable& table, int step) {
  std::vector<Sprite*> sprites;
  for (const Scenery& row : table) {
    if (!row.steps.contains(step)) continue;
    for (Sprite* sprite : addRow(parent, row, step)) sprites.push_back(sprite);
  }
  return sprites;
}

}  // namespace lf
