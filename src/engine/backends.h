#pragma once

#include <optional>
#include <string>

#include "engine/picture.h"

// What the engine asks of the machine that it runs on. Where a file cannot be used, a back end throws a
// std::runtime_error with the reason; the engine reports it and play goes on.
namespace lf {

struct GLAttributes {
  int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0, multisampling = 0;

  bool operator==(const GLAttributes&) const = default;
};

// The window or surface.
class Display {
 public:
  virtual ~Display() = default;
  // Holds for a view that is opened afterwards.
  virtual void setGLAttributes(const GLAttributes& attributes) = 0;
  virtual bool isOpen() const = 0;
  virtual void open(const std::string& name) = 0;
  // In device pixels.
  virtual Size frameSize() const = 0;
};

// Keeps the pixels of pictures.
class PictureStore {
 public:
  virtual ~PictureStore() = default;
  // Makes the picture ready to draw and returns its size. Called whenever a node takes the picture, so it
  // is quick for one that is ready.
  virtual Size prepare(const Picture& picture) = 0;
};

// Never 0 for an effect that was asked for, and never used twice.
using SoundId = unsigned;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void playEffect(SoundId id, const std::string& path, bool loop) = 0;
  // Does nothing for an effect that is not playing.
  virtual void stopEffect(SoundId id) = 0;
  // Volumes run from 0 to 1 and hold for what is playing too.
  virtual void setMusicVolume(float volume) = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

// Static methods of the Java host. Calling one that the host lacks does nothing; as it stands, this class
// is a host that has none.
class Host {
 public:
  virtual ~Host() = default;
  virtual void call(const char* /*className*/, const char* /*method*/) {}
  virtual void call(const char* /*className*/, const char* /*method*/, const char* /*text*/) {}
  virtual std::optional<bool> ask(const char* /*className*/, const char* /*method*/) { return std::nullopt; }
};

enum class Platform { Desktop, Android, IPhone };

// Everything that an engine is made with. The back ends outlive it.
struct Backends {
  Display& display;
  PictureStore& pictures;
  AudioDevice& audio;
  Host& host;
  std::string assetFolder;
  std::string settingsFile;  // empty: settings are kept in memory only
  Platform platform = Platform::Desktop;
};

}  // namespace lf
