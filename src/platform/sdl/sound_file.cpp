#include "platform/sdl/sound_file.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "engine/log.h"

namespace lf::sdl {
namespace {

constexpr int kSampleRate = 44100, kStereo = 2, kBufferFrames = 1024;
// What two lengths of the same sound may differ by, through rounding.
constexpr double kSlack = 0.001;

// How long the file says that its sound is, and how far off the decoded sound may be from that.
struct Promise {
  double seconds = 0, slack = kSlack;
};

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value |= std::uint32_t(std::uint8_t(bytes[at + i])) << (8 * i);
  return value;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | std::uint8_t(bytes[at + i]);
  return value;
}

// The length of the data chunk, in the format of the chunk before it.
std::optional<Promise> wavPromise(std::string_view file) {
  constexpr std::size_t kFirstChunk = 12, kChunkHeader = 8, kFormatSize = 16;
  double bytesPerSecond = 0;
  for (std::size_t at = kFirstChunk; at + kChunkHeader <= file.size();) {
    const std::string_view id = file.substr(at, 4);
    const std::uint32_t size = littleEndian(file, at + 4, 4);
    const std::size_t body = at + kChunkHeader;
    if (id == "fmt " && size >= kFormatSize && body + kFormatSize <= file.size()) {
      bytesPerSecond = double(littleEndian(file, body + 4, 4)) * littleEndian(file, body + 12, 2);
    } else if (id == "data") {
      if (bytesPerSecond <= 0) return std::nullopt;
      return Promise{size / bytesPerSecond};
    }
    at = body + size + size % 2;
  }
  return std::nullopt;
}

// From the tag that an encoder writes in place of the first frame: the number of frames, and the samples
// that it added before and after the sound.
std::optional<Promise> mp3Promise(std::string_view file) {
  constexpr std::size_t kTagHeader = 10, kFrameHeader = 4, kGaps = 21;
  std::size_t at = 0;
  if (file.starts_with("ID3") && file.size() >= kTagHeader) {
    std::size_t size = 0;
    for (std::size_t i = 6; i < kTagHeader; ++i) size = size << 7 | (std::uint8_t(file[i]) & 0x7f);
    at = kTagHeader + size + ((file[5] & 0x10) ? kTagHeader : 0);
  }
  if (at + kFrameHeader > file.size() || std::uint8_t(file[at]) != 0xff) return std::nullopt;
  const auto header = [&](std::size_t i) { return unsigned(std::uint8_t(file[at + i])); };
  const unsigned version = header(1) >> 3 & 3, layer = header(1) >> 1 & 3, rateIndex = header(2) >> 2 & 3;
  const bool first = version == 3, mono = (header(3) >> 6) == 3;
  constexpr unsigned kLayer3 = 1, kReserved = 1;
  if ((header(1) & 0xe0) != 0xe0 || layer != kLayer3 || version == kReserved || rateIndex == 3)
    return std::nullopt;
  constexpr std::array<double, 3> kRates{44100, 48000, 32000};
  const double rate = kRates.at(rateIndex) / (first ? 1 : version == 2 ? 2 : 4);
  const double samplesPerFrame = first ? 1152 : 576;

  std::size_t tag = at + kFrameHeader + (first ? (mono ? 17 : 32) : (mono ? 9 : 17));
  if (tag + 8 > file.size()) return std::nullopt;
  const std::string_view name = file.substr(tag, 4);
  const std::uint32_t flags = bigEndian(file, tag + 4);
  constexpr std::uint32_t kFrames = 1, kBytes = 2, kContents = 4, kQuality = 8;
  if ((name != "Xing" && name != "Info") || !(flags & kFrames) || tag + 12 > file.size()) return std::nullopt;
  const double frames = bigEndian(file, tag + 8);
  tag += 12 + (flags & kBytes ? 4 : 0) + (flags & kContents ? 100 : 0) + (flags & kQuality ? 4 : 0);

  // Without the encoder's own tag, the decoder cannot know the gaps, and may give up to a frame more.
  if (tag + kGaps + 3 > file.size() || file.substr(tag, 4) != "LAME")
    return Promise{frames * samplesPerFrame / rate, samplesPerFrame / rate};
  const std::uint32_t gaps = std::uint32_t(std::uint8_t(file[tag + kGaps])) << 16 |
                             std::uint32_t(std::uint8_t(file[tag + kGaps + 1])) << 8 |
                             std::uint8_t(file[tag + kGaps + 2]);
  const double added = (gaps >> 12) + (gaps & 0xfff);
  return Promise{(frames * samplesPerFrame - added) / rate};
}

std::string seconds(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.3f s", value);
  return text.data();
}

// Runs `decode`, which must not throw, with standard error going to a file, then prints what was written
// there under the path.
template <class Decode>
auto namingWhatIsPrinted(const std::string& path, Decode decode) {
  const std::lock_guard lock(standardErrorMutex());
  std::FILE* printed = std::tmpfile();
  const int standardError = printed ? dup(STDERR_FILENO) : -1;
  if (standardError < 0) return decode();
  std::fflush(stderr);
  dup2(fileno(printed), STDERR_FILENO);
  auto result = decode();
  std::fflush(stderr);
  dup2(standardError, STDERR_FILENO);
  close(standardError);
  std::rewind(printed);
  std::array<char, 512> line{};
  bool lineStarts = true;
  while (std::fgets(line.data(), line.size(), printed)) {
    if (lineStarts) std::fprintf(stderr, "lanternfold: %s: ", path.c_str());
    std::fputs(line.data(), stderr);
    lineStarts = std::string_view(line.data()).ends_with('\n');
  }
  if (!lineStarts) std::fputc('\n', stderr);
  std::fclose(printed);
  return result;
}

}  // namespace

bool openMixer() {
  // No change of format is allowed, so SDL converts the finished mix: resampling each sound by itself would
  // put a click where it loops.
  return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
}

void openSilentMixer() {
  static const struct Silent {
    Silent() {
      SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
      Mix_Init(MIX_INIT_MP3);
      open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && openMixer();
      SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    ~Silent() {
      if (open) Mix_CloseAudio();
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool open = false;
  } silent;
  if (!silent.open) throw std::runtime_error(std::string("no mixer to decode with: ") + SDL_GetError());
}

Owned<Mix_Chunk> decodeEffect(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot open " + path);
  const std::string file{std::istreambuf_iterator<char>(stream), {}};
  Owned<Mix_Chunk> chunk = own(namingWhatIsPrinted(
      path, [&] { return Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), int(file.size())), SDL_TRUE); }));
  const std::optional<Promise> promise = file.starts_with("RIFF") ? wavPromise(file) : mp3Promise(file);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (promise && Mix_QuerySpec(&rate, &format, &channels)) {
    const double bytesPerSecond = double(rate) * channels * SDL_AUDIO_BITSIZE(format) / 8;
    const double decoded = chunk->alen / bytesPerSecond;
    if (decoded < promise->seconds - promise->slack) {
      throw std::runtime_error("decodes to " + seconds(decoded) + ", but its header says " +
                               seconds(promise->seconds));
    }
  }
  return chunk;
}

Owned<Mix_Music> openTune(const std::string& path) {
  return own(namingWhatIsPrinted(path, [&] { return Mix_LoadMUS(path.c_str()); }));
}

}  // namespace lf::sdl
