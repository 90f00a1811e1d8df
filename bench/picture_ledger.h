#pragma once

#include <set>
#include <utility>

#include "engine/backends.h"

namespace lf::bench {

// Stands before a picture store and notes what is asked of it, whether or not that needs decoding.
class PictureLedger : public PictureStore {
 public:
  explicit PictureLedger(PictureStore& store) : store_(store) {}

  Size prepare(const Picture& picture) override {
    asked_.insert(&picture);
    return store_.prepare(picture);
  }
  // The pictures asked for since the last call.
  std::set<const Picture*> take() { return std::exchange(asked_, {}); }

 private:
  PictureStore& store_;
  std::set<const Picture*> asked_;
};

}  // namespace lf::bench
