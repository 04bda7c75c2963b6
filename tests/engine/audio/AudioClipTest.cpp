/*
 * Checks how sound files become clips: the name, length and format reported, one shared clip per
 * file, and no clip for unusable input. The fixture writes its files to a temporary folder and
 * empties the clip cache before and after each test, because cache, asset folder and log echo are
 * shared by the whole process.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "AudioTestFiles.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

using namespace std::literals;

class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        AudioClip::ClearCache();
    }
    // One test points the asset folder at the temporary folder, which goes away with the fixture,
    // so it is set back here.
    void TearDown() override {
        AudioClip::ClearCache();
        AudioClip::SetAssetFolder(MQ_ASSET_DIR);
        Log::SetEchoToStderr(true);
    }
    AudioTestFiles files;
};

TEST_F(AudioClipTest, WavAndOggReportTheirLengthAndFormat) {
    // 0.25 s at 22050 Hz is cut to 5512 whole frames, hence the tolerance.
    AudioClipRef wav = AudioClip::Load(files.Wav("jump.wav", 0.25, 22050, 2));
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->name(), "jump");
    EXPECT_EQ(wav->format(), AudioClip::Format::Wav);
    EXPECT_NEAR(wav->length(), 0.25, 1e-4);
    EXPECT_EQ(wav->frequency(), 22050);
    EXPECT_EQ(wav->channels(), 2);

    AudioClipRef ogg = AudioClip::Load(files.Ogg("menu.ogg", 1.5));
    ASSERT_TRUE(ogg);
    EXPECT_EQ(ogg->name(), "menu");
    EXPECT_EQ(ogg->format(), AudioClip::Format::OggVorbis);
    EXPECT_NEAR(ogg->length(), 1.5, 0.01);
    EXPECT_EQ(ogg->channels(), 1);
}

TEST_F(AudioClipTest, OneFileIsLoadedOnceHoweverItsPathIsSpelt) {
    std::filesystem::path path = files.Wav("coin.wav", 0.1);
    AudioClipRef first = AudioClip::Load(path);
    // "sub" is never created, so the spelling has to be reduced before the file is opened.
    AudioClipRef again = AudioClip::Load(files.folder() / "." / "sub" / ".." / "coin.wav");
    AudioClip::SetAssetFolder(files.folder());
    AudioClipRef relative = AudioClip::Load("coin.wav");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first, relative);

    AudioClip::ClearCache();
    AudioClipRef reloaded = AudioClip::Load(path);
    // The old clip is still held, so the new one cannot reuse its address and compare equal by
    // chance.
    EXPECT_NE(reloaded, first);
    EXPECT_EQ(first->name(), "coin") << "a reference handed out before stays valid";
}

TEST_F(AudioClipTest, UnusableFilesGiveNoClipAndOneErrorLine) {
    struct Case {
        const char* what;
        std::filesystem::path path;
    };
    // The sv suffix keeps the zero bytes inside the headers; a plain C string would end at the
    // first one.
    const Case cases[] = {
        {"missing", files.folder() / "nothing.wav"},
        {"a folder", files.folder()},
        {"not sound", files.Raw("notes.wav", "just some text, long enough")},
        {"empty", files.Raw("empty.ogg", "")},
        {"WAV header only", files.Raw("cut.wav", "RIFF\x24\x00\x00\x00WAVEfmt "sv)},
        {"Ogg magic only", files.Raw("cut.ogg", "OggS\x00\x02 and then nothing useful"sv)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EXPECT_EQ(AudioClip::Load(c.path), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find(c.path.filename().string()), std::string::npos);
    }
}

}  // namespace
}  // namespace engine::test
