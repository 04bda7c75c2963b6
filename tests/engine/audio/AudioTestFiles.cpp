/*
 * Creates small sound files for the audio tests in a temporary folder that lives as long as the
 * object. WAV files are written field by field, Ogg files go through libvorbis from samples to
 * blocks to packets to pages, and both carry the same 440 Hz tone. Raw writes given bytes
 * unchanged, for broken files.
 */
#include "AudioTestFiles.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Lowest byte first, whatever the host's byte order: 44100 in 4 bytes becomes 44 AC 00 00.
void PutLE(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Peaks at 0.3, so scaling by 32767 stays far inside 16 bits.
float Tone(long frame, int rate) {
    return 0.3f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(frame) / rate);
}

// Without flush only pages that libogg considers full come out; with it, whatever is waiting is
// forced into a page.
void WritePages(ogg_stream_state& stream, std::ofstream& out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

// Moves each finished block through analysis and bitrate management to packets. It has to run
// after each vorbis_analysis_wrote so that blocks do not pile up.
void DrainBlocks(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream,
                 std::ofstream& out) {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            WritePages(stream, out, false);
        }
    }
}

}  // namespace

AudioTestFiles::AudioTestFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mq-audio-XXXXXX").string();
    // mkdtemp creates the folder and replaces the X's in place, so it needs a writable string.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
}

AudioTestFiles::~AudioTestFiles() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path AudioTestFiles::Wav(const char* name, double seconds, int rate,
                                          int channels) const {
    std::filesystem::path path = folder_ / name;
    // Part frames are dropped: 0.25 s at 22050 Hz gives 5512.
    auto frames = static_cast<uint32_t>(seconds * rate);
    uint32_t dataBytes = frames * channels * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data header, plus the samples. 5512 stereo frames are 22048 bytes, so 22084.
    PutLE(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);  // PCM
    PutLE(out, channels, 2);
    PutLE(out, rate, 4);
    PutLE(out, rate * channels * 2, 4);
    PutLE(out, channels * 2, 2);
    PutLE(out, 16, 2);
    out.write("data", 4);
    PutLE(out, dataBytes, 4);
    // Channels are interleaved and carry the same sample.
    for (uint32_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            PutLE(out, static_cast<uint16_t>(static_cast<int16_t>(Tone(f, rate) * 32767)), 2);
    return path;
}

std::filesystem::path AudioTestFiles::Ogg(const char* name, double seconds, int rate) const {
    std::filesystem::path path = folder_ / name;
    std::ofstream out(path, std::ios::binary);
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.1f) != 0) throw std::runtime_error("vorbis");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushed so that the audio starts on a new page, as Vorbis in Ogg requires.
    WritePages(stream, out, true);

    const long total = static_cast<long>(seconds * rate);
    for (long done = 0; done < total;) {
        // A total of 2500 is fed as 1024, 1024 and 452.
        int count = static_cast<int>(std::min<long>(1024, total - done));
        float** buffer = vorbis_analysis_buffer(&dsp, count);
        for (int i = 0; i < count; ++i)
            buffer[0][i] = Tone(done + i, rate);
        vorbis_analysis_wrote(&dsp, count);
        done += count;
        DrainBlocks(dsp, block, stream, out);
    }
    // A count of zero tells the encoder that the input has ended; the last drain and flush then
    // write out what it still held.
    vorbis_analysis_wrote(&dsp, 0);
    DrainBlocks(dsp, block, stream, out);
    WritePages(stream, out, true);

    // The block and the encoder state go before the info they were set up from.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return path;
}

std::filesystem::path AudioTestFiles::Raw(const char* name, std::string_view bytes) const {
    std::filesystem::path path = folder_ / name;
    // The temporary stream closes at the end of the statement, so the file is complete when its
    // path is returned.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
    return path;
}

}  // namespace engine::test
