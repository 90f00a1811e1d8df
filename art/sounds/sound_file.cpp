/*
 * Writes a clip's samples through libsndfile as one channel, choosing MP3 or 16-bit WAV from the
 * path's ending, and throws if opening or writing fails.
 */
#include "sounds/sound_file.h"

#include <sndfile.h>

#include <memory>
#include <stdexcept>

namespace art::sound {
namespace {

void chooseMp3Quality(SNDFILE* file) {
  double compression = 0.6;
  int bitrateMode = SF_BITRATE_MODE_CONSTANT;
  // Both settings have to be made before the first samples are written, since libsndfile refuses
  // them afterwards.
  sf_command(file, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
  sf_command(file, SFC_SET_BITRATE_MODE, &bitrateMode, sizeof bitrateMode);
}

}  // namespace

// The MP3 header records the encoder's padding, so a decoder gives back exactly the samples written.
void save(const Clip& clip, const std::string& path) {
  const bool mp3 = path.ends_with(".mp3");
  SF_INFO format{};
  format.samplerate = kSampleRate;
  format.channels = 1;
  format.format = mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &format), sf_close);
  if (file && mp3) chooseMp3Quality(file.get());
  const auto count = sf_count_t(clip.samples().size());
  // A short count is a partial write and fails too. With no file open, sf_strerror gives the
  // reason that sf_open failed.
  if (!file || sf_write_float(file.get(), clip.samples().data(), count) != count)
    throw std::runtime_error("cannot write " + path + ": " + sf_strerror(file.get()));
}

}  // namespace art::sound
