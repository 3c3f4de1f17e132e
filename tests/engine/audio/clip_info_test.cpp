// Clip length and format read from WAV and Ogg Vorbis headers, and refusal of broken files.
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/clip_info.h"

using eng::ReadClipInfo;

namespace {

// Builds small WAV and Ogg files in memory and checks what ReadClipInfo makes of them. Put writes
// a number as little-endian bytes, the order both formats use; OggPage uses it to wrap a body in a
// page, and ThreePageOgg chains such pages behind a Vorbis identification header. The tests then
// damage or extend these bytes and expect either the right frequency, channels and frames, or an
// empty result for input that is refused.
void Put(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// One Ogg page holding `body` as a single packet (CRC left at zero: the reader does not check it).
std::string OggPage(const std::string& body, uint64_t granule, uint32_t serial = 7) {
  std::string page = "OggS";
  page.push_back(0);  // version
  page.push_back(0);  // flags
  Put(page, granule, 8);
  Put(page, serial, 4);
  Put(page, 0, 4);  // sequence
  Put(page, 0, 4);  // crc
  std::string lacing;
  size_t left = body.size();
  // A packet's size is a run of 255s closed by a value below 255: 300 bytes become 255, 45, and
  // exactly 255 bytes become 255, 0. The closing value is needed even when it is zero, as it marks
  // the end of the packet.
  while (left >= 255) {
    lacing.push_back(static_cast<char>(255));
    left -= 255;
  }
  lacing.push_back(static_cast<char>(left));
  // The count must fit in one byte, so a body may have at most 65024 bytes (254 x 255 + 254).
  page.push_back(static_cast<char>(lacing.size()));
  return page + lacing + body;
}

std::string VorbisIdentification(int channels, uint32_t frequency) {
  // The hex escape ends before the v because v is not a hex digit; a letter from a to f there
  // would be read as part of it.
  std::string id = "\x01vorbis";
  Put(id, 0, 4);  // version
  id.push_back(static_cast<char>(channels));
  Put(id, frequency, 4);
  id += std::string(12, '\0');  // bitrates
  id.push_back(static_cast<char>(0xb8));  // block sizes
  id.push_back(1);                        // framing
  return id;
}

// The second page has all bits of its granule position set, which in Ogg means that no packet ends
// there; the reader must not take it for a huge length. The last page gives the total, 33075
// samples at 22050 Hz, or 1.5 s.
std::string ThreePageOgg() {
  return OggPage(VorbisIdentification(1, 22050), 0) + OggPage(std::string(300, 'c'), ~uint64_t{0}) +
         OggPage(std::string(40, 'a'), 11025) + OggPage(std::string(40, 'a'), 33075);
}

}  // namespace

TEST(ClipInfo, WavLengthFromItsDataChunk) {
  struct Case { int frequency; uint32_t frames; int channels; };
  // The last case has no frames: that is a valid clip of length 0, not a refusal.
  for (const Case& c : {Case{8000, 4000, 1}, Case{22050, 22050, 2}, Case{44100, 1, 1}, Case{11025, 0, 1}}) {
    auto info = ReadClipInfo(audiotest::WavBytes(c.frequency, c.frames, c.channels));
    ASSERT_TRUE(info) << c.frequency << " " << c.frames;
    EXPECT_EQ(info->frequency, c.frequency);
    EXPECT_EQ(info->channels, c.channels);
    EXPECT_EQ(info->frames, c.frames);
    EXPECT_DOUBLE_EQ(info->length(), static_cast<double>(c.frames) / c.frequency);
  }
}

TEST(ClipInfo, WavSkipsOtherChunksWithTheirPadding) {
  std::string wav = audiotest::WavBytes(8000, 800);
  // An odd-sized LIST chunk (padded to even) between "fmt " and "data".
  const size_t data = wav.find("data");
  std::string list = "LIST";
  // The size says 3 while 4 bytes follow. A reader that steps on by 3 would land on the padding
  // byte and miss the data chunk.
  Put(list, 3, 4);
  list += "abc";
  list.push_back(0);
  wav.insert(data, list);
  auto info = ReadClipInfo(wav);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->frames, 800u);
}

TEST(ClipInfo, WavWithAStreamedOrTruncatedDataSizeCountsWhatIsThere) {
  std::string wav = audiotest::WavBytes(8000, 800);
  const size_t sizeAt = wav.find("data") + 4;
  std::string streamed = wav;
  // The size now claims far more than the file holds, so the frames have to come from the bytes
  // that are present.
  streamed.replace(sizeAt, 4, "\xff\xff\xff\xff");
  EXPECT_EQ(ReadClipInfo(streamed)->frames, 800u);
  // 200 bytes less at 2 bytes per frame is 100 frames less: 800 - 100 = 700.
  EXPECT_EQ(ReadClipInfo(wav.substr(0, wav.size() - 200))->frames, 700u);
}

TEST(ClipInfo, OggLengthFromTheLastGranulePosition) {
  auto info = ReadClipInfo(ThreePageOgg());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->frequency, 22050);
  EXPECT_EQ(info->channels, 1);
  EXPECT_EQ(info->frames, 33075u);
  EXPECT_DOUBLE_EQ(info->length(), 1.5);
}

TEST(ClipInfo, OggIgnoresPagesOfOtherStreamsAndATruncatedLastPage) {
  std::string ogg = ThreePageOgg();
  // A complete page with a higher position, but serial 8 instead of 7, so it belongs to another
  // stream.
  EXPECT_EQ(ReadClipInfo(ogg + OggPage("x", 999999, 8))->frames, 33075u);
  const std::string last = OggPage(std::string(40, 'a'), 44100);
  // The page header with position 44100 is whole and only the body lacks 5 bytes; the page must
  // still not count.
  EXPECT_EQ(ReadClipInfo(ogg + last.substr(0, last.size() - 5))->frames, 33075u);
}

TEST(ClipInfo, RefusesWhatIsNotAPlayableClip) {
  const std::string wav = audiotest::WavBytes(8000, 100);
  std::string zeroRate = wav;
  zeroRate.replace(24, 4, std::string(4, '\0'));
  std::string dataFirst = "RIFF----WAVEdata" + std::string(4, '\0');
  // The page itself is well formed, so the refusal has to come from the packet inside it.
  std::string opus = OggPage("OpusHead" + std::string(11, '\1'), 0);
  struct Case { const char* what; std::string bytes; };
  const Case cases[] = {
      {"empty", ""},
      {"text", "hello, not a sound"},
      {"RIFF header only", wav.substr(0, 12)},
      {"fmt cut short", wav.substr(0, 30)},
      {"zero sample rate", zeroRate},
      {"data before fmt", dataFirst},
      {"Ogg but not Vorbis", opus},
      {"Ogg header cut", ThreePageOgg().substr(0, 20)},
  };
  for (const Case& c : cases) EXPECT_FALSE(ReadClipInfo(c.bytes)) << c.what;
}
