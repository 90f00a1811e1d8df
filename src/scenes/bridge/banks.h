#pragma once

#include "scenes/shared/site.h"

namespace lf::bridge {

enum Bank { Left, Right };

// The two banks as steps 1 to 6 show them: on a layer that slides sideways like a camera. The vehicle works
// on the left one, drives out, and comes back from the right for a second tap.
class Banks {
 public:
  // Adds the layer and its scenery. Sliding it `reach` either way brings a bank into view.
  Banks(Site& site, float reach);

  Node* layer() const { return siteLayer; }
  // What the given pictures have put on one bank.
  Sprite* find(const std::string& file, Bank bank) const;
  std::vector<Sprite*> findAll(const std::vector<std::string>& files, Bank bank) const;

  // These start the layer's 0.3 s slide and go straight on.
  Action panTo(Bank bank) const;
  Action panToMiddle() const;
  // For the vehicle, once it is out of sight: the view pans, and it comes in on the right bank, turned round.
  Action crossOver(Entry entry) const;

  // The tap on the vehicle once it has crossed over. That on the left bank is the usual one.
  [[nodiscard]] Site::Tap onSecondTap(Skeleton* vehicle) const;

 private:
  Site& site_;
  float reach_;
  Node* siteLayer;
};

// Leaves a bank, but not yet the site.
constexpr Exit withdraws(float wait, Vec2 by, float seconds) {
  return {.wait = wait, .by = by, .seconds = seconds, .voice = Voice::None, .celebrates = false};
}

}  // namespace lf::bridge
