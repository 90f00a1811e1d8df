#pragma once

#include "engine/backends.h"

namespace lf {

// Knows the sizes of pictures without decoding their pixels. The size of a text is an estimate.
class HeadlessPictures : public PictureStore {
 public:
  Size prepare(const Picture& picture) override;
};

}  // namespace lf
