#include "engine/assets.h"

#include "engine/audio.h"
#include "support/engine_test.h"

namespace lf {
namespace {

using AssetsTest = EngineTest;

TEST_F(AssetsTest, ABadPictureIsReportedOnceAndDrawnAsAStandIn) {
  const std::string good = files.read("box.png");
  // Cutting 20 bytes removes the closing 12-byte IEND chunk and bites into the chunk before it;
  // the 18 bytes of the next file end inside the width field of the PNG header.
  files.write("cut.png", good.substr(0, good.size() - 20));
  files.write("header.png", good.substr(0, 18));
  files.write("empty.png", "");
  files.write("text.png", "This is no picture, whatever its name says.");
  files.write("folder.png/inside", "");

  for (const char* name : {"gone.png", "cut.png", "header.png", "empty.png", "text.png", "folder.png"}) {
    SCOPED_TRACE(name);
    restart();
    addSprite(name, {500, 300});
    const Sprite* again = addSprite(name, {500, 300});

    ASSERT_EQ(takeProblems(), Names{name});
    EXPECT_NE(log.all(Event::Problem)[0].detail, "");
    EXPECT_GT(again->contentSize().width, 0);
    const DrawList drawn = frame();
    ASSERT_EQ(drawn.quads().size(), 2);
    EXPECT_TRUE(drawn.quads()[0].picture->missing);
  }
}

TEST_F(AssetsTest, AStandInKeepsTheSizeThatItsChildrenArePlacedBy) {
  const std::string good = files.read("box.png");
  files.write("cut.png", good.substr(0, good.size() - 20));
  constexpr Size kRelied{428, 364};
  Sprite* standIn = scene().make<Sprite>("cut.png", kRelied);
  standIn->setPosition({500, 300});
  Sprite* child = standIn->make<Sprite>("dot.png");
  child->setPosition({214, 182});
  Sprite* changed = addSprite("dot.png");
  changed->setPicture("cut.png", kRelied);

  EXPECT_EQ(takeProblems(), Names{"cut.png"});
  EXPECT_EQ(standIn->contentSize(), kRelied);
  EXPECT_TRUE(near(placeOf(*child), {500, 300}));
  EXPECT_EQ(changed->contentSize(), kRelied);
  EXPECT_EQ(addSprite("cut.png")->contentSize(), Size(64, 64)) << "a size is kept only where it is asked for";
  EXPECT_EQ(scene().make<Sprite>("box.png", kRelied)->contentSize(), Size(100, 50))
      << "a good picture has its own";
}

TEST_F(AssetsTest, NoNameReachesOutsideTheFolder) {
  files.writePicture("inner/sub/own.png", {4, 4});
  startEngine(files.path("inner"));
  EXPECT_EQ(assets().picture("sub/own.png").size, Size(4, 4));

  // The last name has 13 characters, counting the zero byte and the x after it; without the
  // explicit length the string would end at sub/own.png, which is a good name.
  const Names outside{"../box.png", "sub/../../box.png", files.path("box.png"), "",
                      std::string("sub/own.png\0x", 13)};
  for (const std::string& name : outside) {
    EXPECT_TRUE(assets().picture(name).missing) << name;
    EXPECT_ANY_THROW(assets().read(name)) << name;
  }
  EXPECT_EQ(takeProblems(), outside);

  audio().playEffect("../beep.wav");
  audio().playMusic("../hum.wav", true);
  EXPECT_EQ(takeProblems(), (Names{"../beep.wav", "../hum.wav"}));
  EXPECT_TRUE(speakers.effects.empty() && speakers.music.empty());
}

}  // namespace
}  // namespace lf
