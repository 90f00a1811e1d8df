/*
 * Runs a step in three stages: debris is dragged into a bin, a breaker cracks one rock on each
 * bank, and a grabber carries the cracked rocks to the same bin. Each stage is started by the end
 * of the one before. The bin leaves after the debris and returns for the rocks, with its contents
 * shown or hidden to match.
 */
#include "app/sprite_helper.h"
#include "scenes/bridge/banks.h"
#include "scenes/bridge/grabber.h"
#include "scenes/bridge/pieces.h"
#include "scenes/bridge/steps.h"
#include "scenes/shared/groundwork.h"

namespace lf::bridge {
namespace {

constexpr Vec2 kBinRest{-3, 147}, kBinSlide{500, 0};

const SceneryTable kDebris{
    {"BV_Dst%d.png",
     {{143, 421}, {867, 271}, {-16, 286}, {362, 206}, {630, 284}, {132, 254}, {991, 232}},
     1}};

// What the bin will hold lies hidden between its back and its front.
struct Dustbin {
  // The bin starts one slide to the left of its rest, at (-503, 147), so slideIn() ends exactly on
  // kBinRest.
  explicit Dustbin(Site& site) : sprite(site.add("BV_DustBin.png", kBinRest - kBinSlide)) {
    // One place for each of the seven pieces in kDebris; boundForBin() pairs them by index.
    const Places heap{{71, 119}, {39, 152}, {67, 143}, {94, 146}, {67, 148}, {112, 164}, {64, 164}};
    const auto halved = [](Sprite& stone, int) { stone.setScale(0.5); };
    debris = addScenery(sprite, {{"BV_Dst%d.png", heap, 1, Start::Hidden}}, 1);
    stones = addScenery(sprite, {{"BV_Stone2.png", {{81, 135}, {87, 153}}, 1, Start::Hidden, halved}}, 1);
    addPicture(sprite, "BV_DustBinUp.png", SH.GetMid(sprite));
  }

  Action slideIn() const { return on(sprite, moveBy(kBinSlide, 0.5, backOut)); }
  Action slideOut() const { return on(sprite, moveBy(-kBinSlide, 0.5, backIn)); }

  Sprite* sprite;
  std::vector<Sprite*> debris, stones;
};

// Pairs each piece of debris with its hidden double in the bin, which is revealed when the piece
// has hopped in.
std::vector<Piece> boundForBin(Site& site, const std::vector<Sprite*>& debris, const Dustbin& bin) {
  const Action hopIn = together(jumpTo({-16, 198}, 30, 0.5), scaleTo(0, 0.5));
  const auto burst = [&site] { SH.PlayParticleComp(&site, kBinRest, true); };
  std::vector<Piece> pieces;
  pieces.reserve(debris.size());
  for (Sprite* sprite : debris) {
    // The size is read before the push, so it is the index of the current piece: 0 for the first.
    pieces.push_back({sprite, bin.sprite, hopIn, sequence(reveal(bin.debris[pieces.size()]), burst)});
  }
  return pieces;
}

}  // namespace

// The player bins the debris, the breaker cracks a rock on each bank, and the player bins those too.
void clearBanks(Site& site) {
  // Banks starts with the left bank in view; this step begins in the middle, where the debris of
  // both sides can be reached.
  const Banks banks(site, 130);
  banks.layer()->setPosition({0, 0});
  // The rocks are part of the scenery that Banks has just added, so they can't be looked up
  // earlier.
  const std::vector<Sprite*> rocks = site.findAll({"HBV_stone.png"});
  const std::vector<Sprite*> debris = site.add(kDebris);
  const Dustbin bin(site);
  const Entry entry{.wait = 0.4, .from = {-743, 334}, .to = {-43, 334}, .arrival = kIdles};
  auto* breaker = site.park(entry);
  // Made now, but it stays out of sight until slideIn() is run at the end of the second tap.
  auto* grabber = site.make<Grabber>(
      site, std::vector<Grabber::Rock>{{rocks[Left], bin.stones[Left]}, {rocks[Right], bin.stones[Right]}},
      bin.sprite, sequence(celebrate(&site), bin.slideOut()));

  // When the last piece is in, the bin leaves, the view pans left, and only then does the breaker
  // drive in.
  const Action armDebris = offerPieces(
      site, {.pieces = boundForBin(site, debris, bin),
             .whenDone = sequence(bin.slideOut(), banks.panTo(Left), on(breaker, site.entrance(entry))),
             .rearmsOnRelease = true,
             .whenRearmed = [&site] { site.unlockInputAfter(kOpeningLock); }});
  site.run(bin.slideIn(), armDebris, [&site, first = debris.front()] {
    SH.setMoveIndication(&site, first->position(), kBinRest, 0.1);
  });

  const Action cracks = changePicture("BV_Stone2.png");
  site.onTap(breaker).run({
      hammerRock(site, rocks[Left], {293, 408}, cracks),
      site.departure(withdraws(0.5, {-700, 0}, 3)),
      banks.crossOver({.wait = 0.4, .from = {1791, 334}, .to = {1091, 334}}),
  });
  // The debris in the bin is hidden while the bin is away, so it comes back empty for the rocks.
  banks.onSecondTap(breaker).run({
      hammerRock(site, rocks[Right], {736, 399}, cracks),
      site.departure(withdraws(0.5, {700, 0}, 3)),
      together(conceal(bin.debris), banks.panToMiddle(), bin.slideIn(), grabber->slideIn()),
  });
}

}  // namespace lf::bridge
