/*
 * Gathers the input of the current frame in frame_ and writes it out as text when EndFrame is
 * called. Open has to succeed first; until then, and after a failed write, Observe and EndFrame do
 * nothing. The open file handle is the only sign that a recording runs.
 */
#include "game/scenes/ReplayRecorder.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace game {

ReplayEvent ToReplayEvent(const engine::InputEvent& event, int width, int height) {
    // Events other than pointer ones keep the default x and y; the replay reads those fields for
    // pointers only.
    ReplayEvent out{event};
    if (event.kind == engine::InputEvent::Kind::Pointer)
        PixelsToCanvas(event.position, width, height, out.x, out.y);
    return out;
}

ReplayRecorder::~ReplayRecorder() {
    if (file_) std::fclose(file_);
}

bool ReplayRecorder::Open(const std::filesystem::path& file, const ReplayHeader& header,
                          std::string& error) {
    // Opening again ends the earlier recording and restarts the numbering at frame 0.
    if (file_) std::fclose(file_);
    path_ = file;
    number_ = 0;
    frame_ = {};
    file_ = std::fopen(file.string().c_str(), "wb");
    std::string text = FormatReplayHeader(header);
    // Flushing the header here brings a full or read-only disk to light before the run starts,
    // while the caller can still report it.
    if (!file_ || std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
        std::fflush(file_) != 0) {
        error = "cannot write the replay " + file.string();
        if (file_) std::fclose(file_);
        file_ = nullptr;
        return false;
    }
    return true;
}

void ReplayRecorder::Observe(const engine::InputEvent& event) {
    if (file_)
        frame_.events.push_back(
            ToReplayEvent(event, engine::Screen::width, engine::Screen::height));
}

void ReplayRecorder::EndFrame(float frameTime) {
    if (!file_) return;
    frame_.frameTime = frameTime;
    // number_ has moved past this frame by the time a write fails: if frame 5 fails, number_ is 6
    // and the last whole frame is 4.
    std::string text = FormatReplayFrame(number_++, frame_);
    frame_.events.clear();
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
        // A disk that fills up ends the recording, not the game.
        engine::Log::Error("The replay " + path_.string() +
                           " could not be written on; it ends at frame " +
                           std::to_string(number_ - 2));
        std::fclose(file_);
        file_ = nullptr;
    }
}

}  // namespace game
