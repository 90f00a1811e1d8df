#include <gmock/gmock.h>

#include "engine/format.h"
#include "engine/skeleton.h"
#include "support/hints.h"
#include "support/site_test.h"

namespace lf {
namespace {

using testing::ElementsAre;

constexpr int kWorld = 5;
constexpr Vec2 kBackButton{-50, 680};

Names slide() {
  Names parts = numbered("V8_WaterSlideImg%d.png", 1, 7);
  parts.push_back("V8_WaterSlideImgShade.png");
  return parts;
}

// clang-format off
const std::vector<StepCase> kSteps{
    {1, 3.7, 9.5, {}, {"V8_House.png"}},
    {2, 3.2, 4, {}, {"V8_Base.png", "V8_Tree.png"}},
    {3, 3.2, 6.5, {"V8_Base2.png"}},
    {4, 3.2, 6.5, {}, {"V8_WFStone.png", "V8_WFWaterA1.png"}},
    {5, 3.2, 5, {"V8_StoneGrass.png"}},
    {6, 3.2, 5, numbered("V8_Fan%d.png", 1, 4)},
    {7, 3.2, 6.2, numbered("V8_Wood%d.png", 1, 4)},
    {8, 3.2, 5, numbered("V8_HWall%d.png", 1, 4)},
    {9, 3.2, 3.5, {"V8_Piller.png"}},
    {10, 3.2, 4.1},
    {11, 3.2, 7.5, slide()},
    {12, 3.2, 5.7, numbered("V8Roof%d.png", 1, 3)},
    {13, 3.2, 5.3, {"V8Roof4.png"}},
    {14, 3.2, 4.5, numbered("V8_Window%d.png", 1, 3)},
    {15, 3.7, 3.5, {"V8_Road1.png", "V8_RoadUGrass.png"}},
    {16, 3.7, 2.6, {"V8_Road2.png"}},
    {17, 3.2, 5.1, {"V8_Bridge.png"}},
    {18, 3.2, 5, {"V8_SGrass.png"}},
    {19, 3.2, 5, {"V8_SGrass1.png", "V8_SGrassStone.png"}, {"V8_SGrass.png"}},
};
// clang-format on

class WaterParkStep : public SiteTest, public testing::WithParamInterface<StepCase> {};

TEST_P(WaterParkStep, IsFinishedByTouch) { expectStep(kWorld, GetParam()); }

TEST_P(WaterParkStep, CanBeLeftAtAnyMoment) { expectBackThroughout(kWorld, GetParam().step); }

INSTANTIATE_TEST_SUITE_P(WaterPark, WaterParkStep, testing::ValuesIn(kSteps));

}  // namespace
}  // namespace lf
