/*
 * Turns recorded runs into lines of text and back, and converts pointer positions between window
 * pixels and canvas units. The writing side formats a header and then one frame at a time, so a
 * caller can append frames as they come. The reading side checks the version line, then feeds each
 * whole line to a parser that takes header lines until the first numbered line and frame lines
 * from there on. Writer and reader share one vocabulary of words, so a change to a form on one
 * side needs the same change on the other. The first line that cannot be read ends the parse with
 * a reason.
 */
#include "game/scenes/ReplayFile.h"

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace game {

using engine::InputEvent;
using Kind = engine::InputEvent::Kind;

namespace {

constexpr const char* kMagic = "mirelos-quest";
constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;  // the UI's canvas layout

// Without a precision, to_chars writes the shortest text that from_chars reads back to the same
// value, and it ignores the locale, so a decimal comma can never appear.
template <class T>
std::string Number(T value) {
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc{} ? std::string(text, end) : "0";
}

// The whole word must be a number: "12a" fails, though `out` then already holds 12, so callers
// must not use it after false. from_chars also accepts "inf" and "nan", which the finite check
// turns away.
template <class T>
bool Read(std::string_view word, T& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    if (ec != std::errc{} || end != word.data() + word.size()) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

std::string KeyWord(engine::Key key) {
    std::string name = engine::KeyName(key);
    // A name is written only if it stays one word and leads back to the same key. Otherwise the
    // key's number is used, such as "sc44", which ReadKey understands.
    if (name.empty() || name.find(' ') != std::string::npos || engine::KeyFromName(name) != key)
        return "sc" + std::to_string(static_cast<int>(key));
    return name;
}

bool ReadKey(std::string_view word, engine::Key& key) {
    int code = 0;
    // Codes run from 1 to kKeyCount - 1. A word that starts with "sc" but has no valid number
    // after it is still tried as a key name below.
    if (word.starts_with("sc") && Read(word.substr(2), code) && code > 0 &&
        code < engine::kKeyCount) {
        key = static_cast<engine::Key>(code);
        return true;
    }
    key = engine::KeyFromName(word);
    return key != engine::Key::Unknown;
}

// Yields one word without blanks, because ReadEventLine recognises a pointer line by its five
// words. The mouse needs no ids, a touch needs device and finger, and a script pointer just the
// finger.
std::string PointerWord(const InputEvent& e) {
    switch (e.pointerSource) {
        case engine::PointerSource::Mouse:
            return "mouse";
        case engine::PointerSource::Touch:
            return "touch:" + std::to_string(e.device) + ":" + std::to_string(e.finger);
        case engine::PointerSource::Script:
            break;
    }
    return "script:" + std::to_string(e.finger);
}

const char* PhaseWord(engine::PointerPhase phase) {
    switch (phase) {
        case engine::PointerPhase::Pressed:
            return "down";
        case engine::PointerPhase::Held:
            return "move";
        case engine::PointerPhase::Released:
            break;
    }
    return "up";
}

// An ad script may separate its commands by newlines or by ';' alike.
std::string OneLine(std::string text) {
    // A newline inside the script would end the header line early. "a\r\nb" becomes "a;b".
    std::replace(text.begin(), text.end(), '\n', ';');
    std::erase(text, '\r');
    return text;
}

// The words are views into `line`, so they live no longer than its text. ReadHeaderLine also
// relies on this to work out a word's offset in the line. Runs of blanks give no empty words, and
// a blank line gives an empty list.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A line of the header; false (with the reason) when it is not one.
bool ReadHeaderLine(std::string_view line, const std::vector<std::string_view>& w, ReplayHeader& h,
                    std::string& why) {
    const std::string_view key = w[0];
    if (key == "seed" && w.size() == 2 && Read(w[1], h.seed)) return true;
    // Sizes outside 64 to 8192 on either side are refused, which also keeps zero and negative
    // sizes away from the canvas conversion.
    if (key == "screen" && w.size() == 3 && Read(w[1], h.width) && Read(w[2], h.height) &&
        h.width >= 64 && h.height >= 64 && h.width <= 8192 && h.height <= 8192)
        return true;
    if (key == "ads" && w.size() == 3 && w[1] == "house" && Read(w[2], h.houseAdSeed)) {
        h.houseAds = true;
        return true;
    }
    if (key == "ads" && w.size() >= 2 && w[1] == "script") {
        // The script is the rest of the line as it stands, inner blanks included. In "ads script
        // a;b", `at` is 10 and the text starts at 11. For a bare "ads script", 11 would lie past
        // the end and substr would throw, hence the min.
        size_t at = line.find("script") + 6;
        h.adScript = std::string(line.substr(std::min(line.size(), at + 1)));
        h.houseAds = false;
        return true;
    }
    if (key == "level" && w.size() == 2) {
        h.level = std::string(w[1]);
        return true;
    }
    // The remainder is a value from 0 up to but not including 1.
    if (key == "fixed-step" && w.size() == 2 && Read(w[1], h.fixedStepRemainder) &&
        h.fixedStepRemainder >= 0 && h.fixedStepRemainder < 1)
        return true;
    if (key == "random" && w.size() > 2) {
        // The state is cut from the line rather than joined from the words, so its spacing
        // survives. In "random 5489 7" the offset is 7.
        h.randomState = std::string(line.substr(static_cast<size_t>(w[1].data() - line.data())));
        return true;
    }
    if (key == "settings" && w.size() == 2) {
        h.settings = std::string(w[1]);
        // A name beside the replay, never a path that leads elsewhere.
        if (h.settings.find('/') == std::string::npos &&
            h.settings.find('\\') == std::string::npos && h.settings != "." && h.settings != "..")
            return true;
        why = "the settings copy must be a file name beside the replay";
        return false;
    }
    why = "not a header line";
    return false;
}

// Needs five words, which ReadEventLine has checked. The position goes to the event's own x and y
// in canvas units; the pixel position inside `input` is not set here.
bool ReadPointer(const std::vector<std::string_view>& w, ReplayEvent& out) {
    InputEvent& e = out.input;
    e.kind = Kind::Pointer;
    std::string_view who = w[1];
    if (who == "mouse") {
        e.pointerSource = engine::PointerSource::Mouse;
    } else if (who.starts_with("touch:")) {
        e.pointerSource = engine::PointerSource::Touch;
        std::string_view rest = who.substr(6);
        // For "touch:1:4" the rest is "1:4", giving device 1 and finger 4. Both must be present.
        size_t colon = rest.find(':');
        if (colon == std::string_view::npos || !Read(rest.substr(0, colon), e.device) ||
            !Read(rest.substr(colon + 1), e.finger))
            return false;
    } else if (who.starts_with("script:")) {
        e.pointerSource = engine::PointerSource::Script;
        if (!Read(who.substr(7), e.finger)) return false;
    } else {
        return false;
    }
    if (w[2] == "down")
        e.phase = engine::PointerPhase::Pressed;
    else if (w[2] == "move")
        e.phase = engine::PointerPhase::Held;
    else if (w[2] == "up")
        e.phase = engine::PointerPhase::Released;
    else
        return false;
    return Read(w[3], out.x) && Read(w[4], out.y);
}

bool ReadPad(const std::vector<std::string_view>& w, InputEvent& e) {
    // The caller has seen the "pad" prefix. "pad0:a" leaves "0:a"; "pad0" has no colon, so substr
    // takes the whole rest as the number and only "removed" may follow.
    std::string_view who = w[1].substr(3);
    size_t colon = who.find(':');
    if (!Read(who.substr(0, colon), e.pad)) return false;
    if (colon == std::string_view::npos) {
        e.kind = Kind::PadRemoved;
        return w.size() == 3 && w[2] == "removed";
    }
    // SDL wants a terminated string, which a view into the line is not.
    std::string control(who.substr(colon + 1));
    if (w.size() != 3) return false;
    // The axis lookup comes first because an axis line ends in a number, not in press or release.
    // Just the left stick's two axes are taken here; other names go on to the button lookup.
    if (int axis = SDL_GameControllerGetAxisFromString(control.c_str());
        axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY) {
        e.kind = Kind::PadAxis;
        e.control = axis;
        return Read(w[2], e.value);
    }
    int button = SDL_GameControllerGetButtonFromString(control.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID || (w[2] != "press" && w[2] != "release"))
        return false;
    e.kind = Kind::PadButton;
    e.control = button;
    e.down = w[2] == "press";
    return true;
}

bool ReadKeyLine(const std::vector<std::string_view>& w, InputEvent& e) {
    if (w.size() != 3 || (w[2] != "press" && w[2] != "release")) return false;
    std::string_view name = w[1];
    e.kind = Kind::Key;
    // A key counts as scripted unless "kb:" marks it as coming from the keyboard, so "Space press"
    // and "kb:Space press" differ in their source.
    e.keySource = engine::KeySource::Script;
    if (name.starts_with("kb:")) {
        e.keySource = engine::KeySource::Keyboard;
        name.remove_prefix(3);
    }
    e.down = w[2] == "press";
    return ReadKey(name, e.key);
}

// An input line after its frame number; false when it is none of the forms above.
bool ReadEventLine(const std::vector<std::string_view>& w, ReplayEvent& out) {
    // Order matters: "release-all" is the one form with two words, then five words mean a pointer,
    // then the "pad" prefix is tested, and what remains must be a key. Parser::Line has made sure
    // that w[1] exists.
    if (w.size() == 2 && w[1] == "release-all") {
        out.input.kind = Kind::ReleaseAll;
        return true;
    }
    if (w.size() == 5) return ReadPointer(w, out);
    if (w[1].starts_with("pad")) return ReadPad(w, out.input);
    return ReadKeyLine(w, out.input);
}

// Holds the state between lines. `pending` collects the events and pause state of the frame being
// read and joins the replay at its "frame" line. `inFrames` is set by the first numbered line and
// never cleared, so a header line after that is an error.
struct Parser {
    Replay replay;
    ReplayFrame pending;
    bool inFrames = false;

    // False (with the reason) when the line is damaged.
    bool Line(std::string_view line, std::string& why) {
        auto w = Words(line);
        if (w.empty() || w[0].starts_with('#')) return true;
        long number = 0;
        if (!Read(w[0], number)) {
            if (inFrames) {
                why = "expected '<frame> <event>' here";
                return false;
            }
            return ReadHeaderLine(line, w, replay.header, why);
        }
        inFrames = true;
        long expected = static_cast<long>(replay.frames.size());
        // The number must equal the count of finished frames. With frames 0 to 11 stored, each
        // line must say 12 until "12 frame ..." is read, and 13 after that. Gaps, repeats and
        // lines out of order all fail here.
        if (number != expected) {
            why = "frame " + std::to_string(number) + " where frame " + std::to_string(expected) +
                  " was due";
            return false;
        }
        // Tested before the events, since "12 frame 0.0166" has three words and would otherwise be
        // taken for a key line.
        if (w.size() >= 2 && w[1] == "frame") {
            if (w.size() != 3 || !Read(w[2], pending.frameTime) || pending.frameTime < 0) {
                why = "a frame time must be seconds, e.g. '12 frame 0.0166'";
                return false;
            }
            replay.frames.push_back(std::move(pending));
            // A moved-from frame has no promised content, so it is reset to keep events and the
            // pause state out of the next frame.
            pending = {};
            return true;
        }
        if (w.size() == 2 && (w[1] == "pause" || w[1] == "resume")) {
            // A frame holds one pause state, so the last such line before its "frame" line wins.
            pending.paused = w[1] == "pause";
            return true;
        }
        ReplayEvent event;
        if (w.size() < 2 || !ReadEventLine(w, event)) {
            why = "not an input event";
            return false;
        }
        pending.events.push_back(event);
        return true;
    }
};

// Checked apart from the other lines so that a file of another kind and a replay of another
// version get different messages.
bool ReadVersionLine(std::string_view line, std::string& error) {
    auto w = Words(line);
    int version = 0;
    if (w.size() != 3 || w[0] != kMagic || w[1] != "replay" || !Read(w[2], version)) {
        error = "not a replay: its first line must be 'mirelos-quest replay " +
                std::to_string(kReplayFormatVersion) + "'";
        return false;
    }
    if (version != kReplayFormatVersion) {
        error = "replay format " + std::to_string(version) + " is not the one this game reads (" +
                std::to_string(kReplayFormatVersion) + ")";
        return false;
    }
    return true;
}

}  // namespace

// The version line has to come first; the reader takes the others in any order. Optional lines are
// left out when their value is empty or zero, and the reader then keeps the defaults. Level,
// settings and random state are written unchanged, so they must not contain newlines.
std::string FormatReplayHeader(const ReplayHeader& h) {
    std::string out =
        std::string(kMagic) + " replay " + std::to_string(kReplayFormatVersion) + "\n";
    out += "seed " + std::to_string(h.seed) + "\n";
    out += "screen " + std::to_string(h.width) + " " + std::to_string(h.height) + "\n";
    if (h.houseAds)
        out += "ads house " + std::to_string(h.houseAdSeed) + "\n";
    else
        out += "ads script " + OneLine(h.adScript) + "\n";
    if (!h.level.empty()) out += "level " + h.level + "\n";
    if (!h.settings.empty()) out += "settings " + h.settings + "\n";
    if (h.fixedStepRemainder > 0) out += "fixed-step " + Number(h.fixedStepRemainder) + "\n";
    if (!h.randomState.empty()) out += "random " + h.randomState + "\n";
    return out;
}

std::string FormatReplayFrame(long number, const ReplayFrame& frame) {
    std::string out;
    const std::string at = std::to_string(number) + " ";
    // An unset `paused` means no change in this frame and writes nothing, which differs from
    // false, written as "resume".
    if (frame.paused) out += at + (*frame.paused ? "pause\n" : "resume\n");
    for (const ReplayEvent& event : frame.events) {
        const InputEvent& e = event.input;
        out += at;
        switch (e.kind) {
            case Kind::Key:
                out += (e.keySource == engine::KeySource::Keyboard ? "kb:" : "") + KeyWord(e.key) +
                       (e.down ? " press" : " release");
                break;
            case Kind::Pointer:
                // Takes the canvas position from the event, not the pixel position in its input,
                // so the line does not depend on the screen's size.
                out += PointerWord(e) + " " + PhaseWord(e.phase) + " " + Number(event.x) + " " +
                       Number(event.y);
                break;
            case Kind::PadButton: {
                // SDL gives null for a value it has no name for, and a null pointer must not be
                // added to a string.
                const char* name = SDL_GameControllerGetStringForButton(
                    static_cast<SDL_GameControllerButton>(e.control));
                out += "pad" + std::to_string(e.pad) + ":" + (name ? name : "invalid") +
                       (e.down ? " press" : " release");
                break;
            }
            case Kind::PadAxis: {
                const char* name = SDL_GameControllerGetStringForAxis(
                    static_cast<SDL_GameControllerAxis>(e.control));
                out += "pad" + std::to_string(e.pad) + ":" + (name ? name : "invalid") + " " +
                       std::to_string(e.value);
                break;
            }
            case Kind::PadRemoved:
                out += "pad" + std::to_string(e.pad) + " removed";
                break;
            case Kind::ReleaseAll:
                out += "release-all";
                break;
        }
        out += "\n";
    }
    // Must stay last: the reader closes the frame here, and an event after it with the same number
    // would be refused.
    out += at + "frame " + Number(frame.frameTime) + "\n";
    return out;
}

std::optional<Replay> ParseReplay(const std::string& text, std::string& error) {
    Parser parser;
    size_t start = 0;
    int number = 0;
    // Only whole lines count: the one a killed recording was writing has no newline yet.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        // The line is a view into `text`, so nothing is copied for each line. What the replay
        // keeps is copied into its own strings and numbers.
        std::string_view line(text.data() + start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        ++number;
        if (number == 1) {
            if (!ReadVersionLine(line, error)) return std::nullopt;
            continue;
        }
        std::string why;
        if (!parser.Line(line, why)) {
            error = "line " + std::to_string(number) + ": " + why + ": '" + std::string(line) + "'";
            return std::nullopt;
        }
    }
    // No line was counted, which also happens when the text has no newline at all.
    if (number == 0) {
        error = "not a replay: the file is empty";
        return std::nullopt;
    }
    // Events still in the parser's pending frame are left behind here, as their frame never ended.
    return std::move(parser.replay);
}

std::optional<Replay> LoadReplay(const std::filesystem::path& file, std::string& error) {
    // Binary mode hands the bytes over unchanged; ParseReplay itself removes a '\r' before the
    // newline.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the replay " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto replay = ParseReplay(text.str(), error);
    if (!replay) error = "replay " + file.string() + ": " + error;
    return replay;
}

namespace {
// The smaller of the two ratios lets the whole 1280x720 layout fit: 1920x1080 gives 1.5, and
// 1280x1024 gives 1 because the width limits it. A size of zero or less gives 1, so PixelsToCanvas
// never divides by zero.
double CanvasScale(int width, int height) {
    double s = std::min(width / static_cast<double>(kReferenceWidth),
                        height / static_cast<double>(kReferenceHeight));
    return s > 0 ? s : 1;
}
}  // namespace

// The y axis is flipped as well as scaled. On 1920x1080, pixel (960, 270) becomes x = 960 / 1.5 =
// 640 and y = (1080 - 270) / 1.5 = 540.
void PixelsToCanvas(engine::Vec2 pixels, int width, int height, double& x, double& y) {
    double s = CanvasScale(width, height);
    x = pixels.x / s;
    y = (height - static_cast<double>(pixels.y)) / s;
}

// Undoes PixelsToCanvas when given the same size: (640, 540) on 1920x1080 returns to (960, 270).
// The sums are done in double and narrowed to float last, to keep rounding small.
engine::Vec2 CanvasToPixels(double x, double y, int width, int height) {
    double s = CanvasScale(width, height);
    return {static_cast<float>(x * s), static_cast<float>(height - y * s)};
}

}  // namespace game
