#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/random.h"
#include "support/game_test.h"
#include "support/monkey.h"
#include "support/places.h"

namespace lf {
namespace {

constexpr int kUsualRuns = 3;

int numberFromEnvironment(const char* variable, int fallback) {
  const char* text = std::getenv(variable);
  return text ? std::stoi(text) : fallback;
}

// Without the numbers that end their names, since flowing water may be at any of its frames.
std::multiset<std::string> picturesInSight() {
  constexpr Rect kInSight{{-128, 0}, {1280, 768}};
  std::multiset<std::string> pictures;
  for (const Sprite* sprite : findAll<Sprite>()) {
    if (!isShown(*sprite) || !boxOf(*sprite).intersects(kInSight)) continue;
    const std::string stem = sprite->file().substr(0, sprite->file().rfind('.'));
    pictures.insert(stem.substr(0, stem.find_last_not_of("0123456789") + 1));
  }
  return pictures;
}

// How a screen was left. No amount of fidgeting may change it, short of going back.
struct Outcome {
  std::string next;
  int selector = 0, celebrations = 0;
  Names loops;
  std::multiset<std::string> pictures;

  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
  return out << outcome.next << " with RSCENENO " << outcome.selector << " after " << outcome.celebrations
             << " celebrations, looping " << testing::PrintToString(outcome.loops) << ", showing "
             << testing::PrintToString(outcome.pictures);
}

class Toddler : public GameTest, public testing::WithParamInterface<Place> {
 protected:
  Toddler() {
    afterFrame = [this] {
      if (++frames_ % kFramesPerDrawing == 0) director().draw(drawing_);
      if (!outcome_ && director().inTransition()) noteOutcome();
    };
  }

  void arrive(int seed) {
    launch();
    seedRandom(seed);
    // Both are asked of the host, and make some targets smaller if it says no.
    fakeHost.switches = {{"easyPuzzle", seed % 4 != 0}, {"easyFuel", seed % 4 != 0}};
    GetParam().open(*this);
    log.clear();
    outcome_.reset();
  }

  // The monkey alone would never get far into a screen, so it takes turns with the autoplayer, who is
  // interrupted in the middle of whatever it does.
  void fidget(double seconds, BackButton back) {
    const double end = now() + seconds;
    while (!outcome_ && now() < end) {
      runMonkey(*this, randomReal(0.1, 5), back);
      const double turnEnds = now() + randomReal(0, 4);
      if (!outcome_) playUntil([&] { return now() >= turnEnds; });
    }
  }

  const std::optional<Outcome>& outcome() const { return outcome_; }

 private:
  static constexpr int kFramesPerDrawing = 7;

  void noteOutcome() {
    outcome_ = {director().incomingScene()->name(), RSCENENO,
                log.count(Event::Sound, "Level Complete particle.mp3"), audio().loops(), picturesInSight()};
  }

  std::optional<Outcome> outcome_;
  DrawList drawing_;
  int frames_ = 0;
};

TEST_P(Toddler, CannotBreakIt) {
  arrive(1);
  play();
  const Outcome undisturbed = outcome().value();
  const auto usualSeconds = static_cast<float>(now());
  const bool isMenu = GetParam().screen < ScreenId::View1;

  const int first = numberFromEnvironment("LANTERNFOLD_TODDLER_SEED", 1);
  const int runs = numberFromEnvironment("LANTERNFOLD_TODDLER_RUNS", kUsualRuns);
  double fidgeted = 0, played = 0;
  for (int seed = first; seed < first + runs && !HasFailure(); ++seed) {
    SCOPED_TRACE(testing::Message() << "LANTERNFOLD_TODDLER_SEED=" << seed);
    arrive(seed);
    // Some runs stop half-way; others see the screen out and go on into the transition and the next screen.
    const BackButton back = seed % 3 == 0 ? BackButton::Pressed : BackButton::Spared;
    fidget(usualSeconds * (seed % 2 == 1 ? 10 : randomReal(0, 1.5)), back);
    if (outcome()) runMonkey(*this, randomReal(0, 3), back);
    fidgeted += now();

    EXPECT_NO_THROW(play());
    played += now();
    if (back == BackButton::Spared && !isMenu) {
      EXPECT_EQ(outcome(), undisturbed);
    }
    failOnProblems(log);
  }
  std::printf("%.0f s of game time, %.0f s of it with the toddler\n", played, fidgeted);
}

INSTANTIATE_TEST_SUITE_P(Menus, Toddler, testing::ValuesIn(menus()), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Vehicles, Toddler, testing::ValuesIn(vehicleScenes()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Sites, Toddler, testing::ValuesIn(siteSteps()), testing::PrintToStringParamName());

}  // namespace
}  // namespace lf
