/*
 * Writes small particle files and checks what a system makes of them: when particles appear and
 * die, how they fly and change, what they move with, and how bad files are met. plist() makes the
 * text, addSystem() stores it as puff.plist and builds a system from it, and centres() reads the
 * particles back from the drawn frame. step() and wait() move time on, at 60 frames a second.
 */
#include "engine/particle_system.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/random.h"
#include "support/engine_test.h"

namespace lf {
namespace {

using Fields = std::map<std::string, std::string>;
using PositionType = ParticleSystem::PositionType;

// Ten still, white particles a second, for ever, each living for two seconds; but for the changes.
std::string plist(Fields changes = {}) {
  // insert() leaves keys that are already there alone, so a value in changes wins over the
  // default. No emission rate is given: 20 particles over a lifespan of 2 s make ten a second.
  changes.insert({{"maxParticles", "20"},
                  {"duration", "-1"},
                  {"particleLifespan", "2"},
                  {"startParticleSize", "10"},
                  {"finishParticleSize", "10"},
                  {"startColorAlpha", "1"},
                  {"finishColorAlpha", "1"},
                  {"textureFileName", "dot.png"}});
  std::string text = "<plist><dict>";
  for (const auto& [key, value] : changes) {
    text.append("<key>").append(key).append("</key><string>").append(value).append("</string>");
  }
  return text + "</dict></plist>";
}

class ParticleSystemTest : public EngineTest {
 protected:
  static constexpr Vec2 kSource{400, 300};

  ParticleSystem* addSystem(const std::string& text = plist(), Node* parent = nullptr) {
    files.write("puff.plist", text);
    auto* system = (parent ? parent : &scene())->make<ParticleSystem>("puff.plist");
    system->setPosition(kSource);
    return system;
  }

  // From the oldest particle to the youngest.
  std::vector<Vec2> centres() const {
    const DrawList drawn = frame();
    std::vector<Vec2> all;
    for (const Quad& quad : drawn.quads()) all.push_back((quad.corners[0] + quad.corners[2]) * 0.5f);
    return all;
  }
};

TEST_F(ParticleSystemTest, EmitsFromItsCreationUntilStoppedAndThenDiesOut) {
  ParticleSystem* system = addSystem();
  step();
  EXPECT_EQ(system->particleCount(), 1);
  wait(60);
  EXPECT_NEAR(system->particleCount(), 20, 1);

  system->stop();
  wait(1);
  // Those born in the last second before stop() are still alive, about ten; the tolerance allows
  // for the frame in which births and deaths fall.
  EXPECT_NEAR(system->particleCount(), 10, 1);
  wait(1);
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ADurationEndsTheEmissionAndARestartBeginsItAnew) {
  ParticleSystem* system = addSystem(plist({{"duration", "0.2"}}));
  system->setDuration(0.45f);
  for (int round = 0; round < 2; ++round) {
    // 0.45 s are 27 frames, so the 27th ends the emission, after births at about 0, 0.1, 0.2, 0.3
    // and 0.4 s. In the second round the old particles would be at most 1.9 s old and still alive,
    // so a count of 5 shows that restart() removes them.
    step(26);
    EXPECT_TRUE(system->isEmitting());
    step();
    EXPECT_FALSE(system->isEmitting());
    wait(0.5);
    EXPECT_EQ(system->particleCount(), 5);
    system->restart();
  }
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsMaximum) {
  const ParticleSystem* system = addSystem(plist({{"emissionRate", "1000000"}}));
  wait(1);
  EXPECT_EQ(system->particleCount(), 20);
}

TEST_F(ParticleSystemTest, AParticleFliesFallsGrowsAndFadesAsItsFileSays) {
  addSystem(plist({{"angle", "180"},
                   {"speed", "100"},
                   {"gravityy", "-200"},
                   {"finishParticleSize", "30"},
                   {"finishColorAlpha", "0.2"},
                   {"startColorRed", "0.8"},
                   {"blendFuncDestination", "1"}}));
  // The oldest particle is halfway through its 2 s: 100 to the left, down by 200 / 2 = 100, size
  // 20 between 10 and 30, red 0.8 x 255 / 2 = 102 and alpha 0.6 x 255 = 153.
  wait(1);
  const Quad oldest = frame().quads().front();
  EXPECT_TRUE(near(centres().front(), kSource + Vec2{-100, -100}, 2));
  EXPECT_TRUE(near(oldest.corners[2] - oldest.corners[0], {20, 20}));
  EXPECT_EQ(oldest.color, (Color{102, 0, 0, 153}));
  EXPECT_EQ(oldest.blend, Blend::Add);
  EXPECT_EQ(oldest.picture->name, "dot.png");
}

TEST_F(ParticleSystemTest, ThePositionTypeSaysWhatParticlesMoveWith) {
  const std::pair<PositionType, Vec2> cases[] = {
      {PositionType::Free, {0, 0}}, {PositionType::Relative, {50, 0}}, {PositionType::Grouped, {50, 7}}};
  for (const auto& [type, shift] : cases) {
    restart();
    Node* parent = scene().make<Node>();
    ParticleSystem* system = addSystem(plist(), parent);
    system->setPositionType(type);
    // The particle must be born before the moves, or the three types would all give the same
    // place. The parent then moves 50 across and the system 7 up.
    step();
    parent->setPosition({50, 0});
    system->setPosition(kSource + Vec2{0, 7});
    EXPECT_TRUE(near(centres().at(0), kSource + shift));
  }
}

TEST_F(ParticleSystemTest, GroupedParticlesMirrorAndHideWithTheirParent) {
  Node* parent = scene().make<Node>();
  addSystem(plist({{"speed", "100"}}), parent)->setPositionType(PositionType::Grouped);
  wait(1);
  parent->setPosition({1000, 0});
  parent->setScale({-1, 1});
  // The oldest has flown from 400 to 500 within the parent, and mirrored that is 1000 - 500 = 500.
  // Mirroring the source alone would give 700.
  EXPECT_TRUE(near(centres().at(0), {500, 300}));
  parent->setVisible(false);
  EXPECT_TRUE(centres().empty());
}

TEST_F(ParticleSystemTest, ScattersTheSameWayEachRunAndLeavesTheGamesDrawsAlone) {
  const auto scatter = [&] {
    restart();
    addSystem(plist({{"sourcePositionVariancex", "50"}}));
    wait(1.9);
    return centres();
  };
  const std::vector<Vec2> first = scatter();
  const int drawAfterParticles = randomInt(0, 1 << 30);
  restart();
  // The first draw is the same with and without particles, so they must not take their numbers
  // from the sequence behind randomInt().
  EXPECT_EQ(randomInt(0, 1 << 30), drawAfterParticles);
  EXPECT_EQ(scatter(), first);

  const auto [left, right] = std::ranges::minmax(first, {}, &Vec2::x);
  // The variance of 50 reaches to both sides of the source; the tolerance accepts 350 to 380 on
  // the left and 420 to 450 on the right.
  EXPECT_NEAR(left.x, kSource.x - 35, 15);
  EXPECT_NEAR(right.x, kSource.x + 35, 15);
}

TEST_F(ParticleSystemTest, ABadFileIsReportedOnceAndShowsAStandIn) {
  // 999999 and -1 lie outside the accepted range, 1e99 does not fit a float, and "12 degrees"
  // shows that the whole text must be a number.
  const std::pair<std::string, std::string> cases[] = {
      {plist().substr(0, 60), "malformed XML"},
      {"<plist><array/></plist>", "dictionary"},
      {plist({{"maxParticles", "999999"}}), "maxParticles"},
      {plist({{"maxParticles", "-1"}}), "maxParticles"},
      {plist({{"speed", "nan"}}), "speed"},
      {plist({{"gravityx", "1e99"}}), "gravityx"},
      {plist({{"angle", "12 degrees"}}), "angle"},
      {plist({{"textureFileName", ""}}), "textureFileName"},
      {R"(<plist><dict><key>duration</key><true/></dict></plist>)",
       R"("duration" has the wrong type: <true/> where a number belongs)"},
      {R"(<plist><dict><key>textureFileName</key><integer>7</integer></dict></plist>)",
       R"("textureFileName" has the wrong type: <integer> where a file name belongs)"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    restart();
    addSystem(text);
    addSystem(text);
    wait(0.5);
    ASSERT_EQ(takeProblems(), Names{"puff.plist"});
    EXPECT_THAT(log.all(Event::Problem).back().detail, testing::HasSubstr(reason));
    EXPECT_FALSE(centres().empty());
  }
}

}  // namespace
}  // namespace lf
