/*
 * Moves the view between two banks by sliding the layer that carries them, and brings the vehicle
 * back on the right one. The opacity that crossOver() leaves on the vehicle is the one
 * onSecondTap() waits for, so the two belong together.
 */
#include "scenes/bridge/banks.h"

#include "scenes/bridge/steps.h"

namespace lf::bridge {
namespace {

// The vehicle's opacity on the right bank, before and after its tap.
constexpr int kReadyAgain = 252;
constexpr int kBusyAgain = 251;

Action slide(Node* layer, float x) { return meanwhile(layer, moveTo({x, 0}, 0.3)); }

Action turnRound() {
  return instantly([](Node& vehicle) { vehicle.setScale({-vehicle.scale().x, vehicle.scale().y}); });
}

}  // namespace

Banks::Banks(Site& site, float reach) : site_(site), reach_(reach), siteLayer(site.make<Layer>()) {
  siteLayer->setPosition({reach, 0});
  site.add(banks(), siteLayer);
}

// The bank serves as an index, Left 0 and Right 1, so a picture must stand on both banks, left
// first; at() throws if it is missing.
Sprite* Banks::find(const std::string& file, Bank bank) const { return site_.findAll({file}).at(bank); }

std::vector<Sprite*> Banks::findAll(const std::vector<std::string>& files, Bank bank) const {
  std::vector<Sprite*> found;
  found.reserve(files.size());
  for (const std::string& file : files) found.push_back(find(file, bank));
  return found;
}

// The layer moves against the view: with a reach of 340 it stands at 340 for the left bank and at
// -340 for the right.
Action Banks::panTo(Bank bank) const { return slide(siteLayer, bank == Left ? reach_ : -reach_); }

Action Banks::panToMiddle() const { return slide(siteLayer, 0); }

Action Banks::crossOver(Entry entry) const {
  // The entry is a copy, so the caller's keeps its own settings. The opacity is set last, after
  // the entrance, so that the vehicle can't be tapped on its way in.
  entry.fades = false;
  entry.arrival = kIdles;
  return sequence(panTo(Right), place(entry.from), turnRound(), site_.entrance(entry),
                  fadeTo(kReadyAgain, 0));
}

Site::Tap Banks::onSecondTap(Skeleton* vehicle) const {
  return site_.onTap({vehicle, kReadyAgain, kBusyAgain});
}

}  // namespace lf::bridge
