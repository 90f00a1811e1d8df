#pragma once

#include "picture_ledger.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/renderer.h"
#include "support/game_rig.h"

namespace lf::bench {

// The game on its real window, textures and mixer, but on a clock that is turned by hand.
struct Desktop {
  Desktop() {
    window.open("Lanternfold");
    // Otherwise each frame's time would be the wait for the display's next refresh, however little was drawn.
    if (SDL_RenderSetVSync(window.renderer(), 0) != 0) sdl::fail();
    game.pictureStore = &ledger;
    game.audioDevice = &mixer;
  }

  void show(const DrawList& list) {
    renderer.draw(list);
    renderer.present();
  }

  sdl::Window window{sdl::Window::Kind::OnScreen};
  sdl::TextureCache textures{window};
  PictureLedger ledger{textures};
  sdl::Renderer renderer{window, textures};
  sdl::Mixer mixer{builtAssetFolder()};
  GameRig game;
};

}  // namespace lf::bench
