/*
 * Checks how nodes turn position, anchor, scale, rotation and order into the quads of a frame, and
 * into boxes and points. The tests build a small tree under scene(), change it, and read the
 * result from frame() or from the coordinate methods. The origin is at the lower left and rotation
 * runs clockwise. The expected numbers build on box.png being 100 x 50 and dot.png 10 x 10.
 */
#include "engine/node.h"

#include "engine/progress_timer.h"
#include "support/engine_test.h"

namespace lf {
namespace {

class NodeTest : public EngineTest {
 protected:
  // Writes a picture under the node's own name, which lets drawn() tell the nodes apart by their
  // pictures.
  Sprite* addNamed(Node& parent, const std::string& name, int z = 0) {
    files.writePicture(name, {4, 4});
    auto* sprite = parent.make<Sprite>(name);
    sprite->setZOrder(z);
    return sprite;
  }

  Names drawn() const {
    // The list stays in a variable because a temporary in the range expression may be gone before
    // the loop body runs.
    const DrawList list = frame();
    Names names;
    for (const Quad& quad : list.quads()) names.push_back(quad.picture->name);
    return names;
  }
};

TEST_F(NodeTest, ASqueezedLayerScalesAboutTheCentreOfTheScreen) {
  // x is scaled about 512: (-128 - 512) x 0.8 + 512 = 0, and back again (1024 - 512) / 0.8 + 512 =
  // 1152.
  scene().setScale({0.8, 1});
  EXPECT_TRUE(near(scene().toWorld({-128, 0}), {0, 0}));
  EXPECT_TRUE(near(scene().toWorld({512, 384}), {512, 384}));
  EXPECT_TRUE(near(scene().toLocal({1024, 768}), {1152, 768}));

  addSprite("box.png", {-78, 25});
  const Quad quad = frame().quads().at(0);
  EXPECT_TRUE(near(quad.corners[0], {0, 0}));
  EXPECT_TRUE(near(quad.corners[2], {80, 50}));
}

TEST_F(NodeTest, VisibilityPassesToChildrenAndOpacityDoesNot) {
  Sprite* parent = addNamed(scene(), "parent");
  addNamed(*parent, "child");

  parent->setOpacity(10);
  EXPECT_EQ(frame().quads().at(0).color.a, 10);
  EXPECT_EQ(frame().quads().at(1).color.a, 255);
  parent->setOpacity(0);
  EXPECT_EQ(drawn(), Names{"child"});
  parent->setVisible(false);
  EXPECT_EQ(drawn(), Names{});
}

TEST_F(NodeTest, DrawsByZThenInOrderOfAdding) {
  Sprite* first = addNamed(scene(), "first", 5);
  Sprite* second = addNamed(scene(), "second");
  addNamed(*second, "over");
  addNamed(*second, "under", -1);
  Sprite* third = addNamed(scene(), "third");
  // Children are drawn in their parent's turn, those with a z below 0 before the parent itself; z
  // is not compared across parents.
  EXPECT_EQ(drawn(), (Names{"under", "second", "over", "third", "first"}));

  first->setZOrder(0);
  EXPECT_EQ(drawn(), (Names{"first", "under", "second", "over", "third"}));
  third->drawBehind(first);
  addNamed(scene(), "last");
  EXPECT_EQ(drawn(), (Names{"third", "first", "under", "second", "over", "last"}));
}

TEST_F(NodeTest, ABoundingBoxFollowsAnchorScaleAndRotation) {
  struct Case {
    Vec2 anchor, scale;
    float rotation;
    Rect box;
  };
  // In the fifth case the anchor is at the right end, so the width of 200, turned by 90 degrees,
  // rises from 300 to 500.
  const Case cases[]{
      {{0.5, 0.5}, {1, 1}, 0, {{150, 275}, {100, 50}}}, {{0, 0}, {2, 3}, 0, {{200, 300}, {200, 150}}},
      {{0, 0}, {-1, 1}, 0, {{100, 300}, {100, 50}}},    {{0, 0}, {1, 1}, 90, {{200, 200}, {50, 100}}},
      {{1, 0}, {2, 1}, 90, {{200, 300}, {50, 200}}},    {{0.5, 0.5}, {0, 0}, 0, {{200, 300}, {0, 0}}},
  };
  // The box is in the parent's coordinates and is the sprite's own: the scene's scale, the distant
  // child and invisibility must not change it.
  scene().setScale(0.5);
  Sprite* sprite = addSprite("box.png", {200, 300});
  sprite->make<Sprite>("box.png")->setPosition({900, 900});
  sprite->setVisible(false);
  sprite->setOpacity(0);
  for (const Case& each : cases) {
    sprite->setAnchor(each.anchor);
    sprite->setScale(each.scale);
    sprite->setRotation(each.rotation);
    EXPECT_TRUE(near(sprite->boundingBox(), each.box));
  }
}

TEST_F(NodeTest, EdgesAndEmptyBoxesIntersect) {
  const Rect box{{0, 0}, {10, 10}};
  EXPECT_TRUE(box.intersects({{10, 10}, {5, 5}}));
  EXPECT_TRUE(box.intersects({{0, 5}, {0, 0}}));
  EXPECT_TRUE(box.contains({10, 0}));
  for (const Vec2 outside : {Vec2{10.5, 5}, {-0.5, 5}, {5, 10.5}, {5, -0.5}}) {
    EXPECT_FALSE(box.contains(outside)) << outside;
  }
}

TEST_F(NodeTest, PointsConvertThroughEveryParent) {
  Sprite* parent = addSprite("box.png", {200, 300});
  parent->setRotation(90);
  Node* child = parent->make<Node>();
  child->setPosition({60, 25});
  child->setScale(2);
  // (5, 0) doubles to (10, 0), which is (70, 25) in the parent; that is 20 right of its centre,
  // and the turn makes it 20 down.
  EXPECT_TRUE(near(child->toWorld({5, 0}), {200, 280}));
  EXPECT_TRUE(near(child->toLocal({200, 280}), {5, 0}));

  // A scale of 0 cannot be undone, so the answer must be finite and outside the bounds, or a point
  // could hit a sprite without area.
  parent->setScale(0);
  const Vec2 lost = parent->toLocal({200, 300});
  EXPECT_TRUE(std::isfinite(lost.x) && std::isfinite(lost.y));
  EXPECT_FALSE(parent->localBounds().contains(lost));
}

TEST_F(NodeTest, ANewPictureChangesOnlyTheSize) {
  auto* sprite = scene().make<Sprite>();
  sprite->setPosition({200, 300});
  sprite->setScale(2);
  sprite->setOpacity(254);
  EXPECT_EQ(drawn(), Names{});

  sprite->setPicture("box.png");
  EXPECT_EQ(sprite->boundingBox(), (Rect{{100, 250}, {200, 100}}));
  sprite->setPicture("dot.png");
  EXPECT_EQ(sprite->boundingBox(), (Rect{{190, 290}, {20, 20}}));
  EXPECT_EQ(sprite->opacity(), 254);
}

TEST_F(NodeTest, AFlipMirrorsThePictureAloneAndAYawSqueezes) {
  Sprite* sprite = addSprite("box.png", {200, 300});
  sprite->setAnchor({0, 0});
  sprite->setFlippedX(true);
  // Setting the scale after the flip shows that the flip is not kept in the sign of the scale.
  sprite->setScale(1);
  EXPECT_EQ(frame().quads().at(0).source, (Rect{{1, 0}, {-1, 1}}));
  EXPECT_EQ(sprite->toWorld({10, 0}), Vec2(210, 300));

  sprite->setYaw(60);
  EXPECT_TRUE(near(sprite->boundingBox(), {{200, 300}, {50, 50}}));
}

TEST_F(NodeTest, NestedClipsNarrowAndDoNotLeak) {
  Sprite* outer = addSprite("box.png", {50, 25});
  auto* inner = outer->make<Sprite>("box.png");
  outer->setClips(true);
  inner->setClips(true);
  inner->setPosition({100, 50});
  addSprite("dot.png", {500, 500});
  // The outer box covers 0 to 100 by 0 to 50, the inner one 50 to 150 by 25 to 75; the clip is
  // their overlap.
  EXPECT_EQ(frame().quads().at(1).clip, (Rect{{50, 25}, {50, 25}}));
  EXPECT_EQ(frame().quads().at(2).clip, std::nullopt);

  inner->setPosition({300, 25});
  EXPECT_EQ(drawn(), (Names{"box.png", "dot.png"}));
}

TEST_F(NodeTest, ABarShowsItsShareFromItsMidpoint) {
  auto* bar = scene().make<ProgressTimer>("box.png", Vec2{0.5, 0}, Vec2{0, 1});
  bar->setPosition({50, 25});
  EXPECT_EQ(drawn(), Names{});

  bar->setPercentage(40);
  const Quad quad = frame().quads().at(0);
  EXPECT_TRUE(near(quad.source, {{0, 0}, {1, 0.4}}));
  EXPECT_TRUE(near(quad.corners[2], {100, 20}));
  bar->setPercentage(140);
  EXPECT_EQ(bar->percentage(), 100);
}

TEST_F(NodeTest, HandlesTurnNullWhenTheirNodeOrItsParentIsRemoved) {
  Sprite* parent = addSprite();
  parent->setTag(7);
  const Handle child(parent->make<Node>()), bystander(scene().make<Node>());

  scene().childByTag(7)->removeFromParent();
  EXPECT_EQ(scene().childByTag(7), nullptr);
  EXPECT_EQ(child.get(), nullptr);
  EXPECT_NE(bystander.get(), nullptr);
}

}  // namespace
}  // namespace lf
