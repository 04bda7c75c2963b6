/*
 * Turns a text script into timed key and pointer events and feeds them to the engine's simulated
 * input. Load hands a file's text to Parse, which keeps the good lines as events in file order and
 * adds a message for each bad one. Apply, given the current frame, moves one cursor forward over
 * those events and sends the due ones as keys or, through PressControl, as pointers aimed at a
 * named object. PressControl remembers which pointer holds which control, so that a later release
 * lifts the right finger.
 */
#include "game/scenes/InputScript.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

using engine::Key;

InputScript InputScript::Parse(const std::string& text, std::vector<std::string>& errors) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string when, control, action;
        // Blank and comment-only lines end here without an error, but they are already counted, so
        // messages match the numbers an editor shows.
        if (!(words >> when)) continue;
        auto bad = [&](const std::string& why) {
            errors.push_back("input line " + std::to_string(number) + ": " + why);
        };
        if (!(words >> control >> action)) {
            bad("expected '<frame|tSECONDS> <key|ui:name> <press|release>'");
            continue;
        }
        Event e;
        e.line = number;
        try {
            size_t used = 0;
            // The count of characters used must cover the whole word, or "12x" would pass as 12.
            // For "t2.5" stod sees "2.5" and uses 3, and 3 + 1 for the 't' equals the length of 4.
            if (when[0] == 't') {
                e.time = std::stod(when.substr(1), &used);
                if (used + 1 != when.size() || e.time < 0) throw std::invalid_argument(when);
            } else {
                e.frame = std::stol(when, &used);
                if (used != when.size() || e.frame < 0) throw std::invalid_argument(when);
            }
        } catch (const std::exception&) {
            bad("'" + when + "' is neither a frame number nor tSECONDS");
            continue;
        }
        if (action != "press" && action != "release") {
            bad("'" + action + "' must be press or release");
            continue;
        }
        e.press = action == "press";
        if (control.rfind("ui:", 0) == 0) {
            e.control = control.substr(3);
        } else {
            e.key = engine::KeyFromName(control);
            if (e.key == Key::Unknown) {
                bad("unknown key '" + control + "'");
                continue;
            }
        }
        script.events_.push_back(e);
    }
    return script;
}

// Gives nullopt only when the file cannot be opened. A script with bad lines still comes back,
// without them, so the caller has to look at `errors` as well.
std::optional<InputScript> InputScript::Load(const std::string& path,
                                             std::vector<std::string>& errors) {
    std::ifstream file(path);
    if (!file) {
        errors.push_back("cannot read input file " + path);
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    return Parse(buffer.str(), errors);
}

void InputScript::Apply(engine::World& world, long frame) {
    while (next_ < events_.size()) {
        const Event& e = events_[next_];
        // Seconds of the run, not game time: game time stands still behind a frozen panel, and an
        // event meant to answer that panel would wait for ever.
        bool due = e.frame >= 0 ? frame >= e.frame : engine::Time::unscaledTime + 1e-9 >= e.time;
        // Stops at the first event that is not due instead of looking past it, which keeps file
        // order: with frame 120 listed before frame 60, both fire at frame 120.
        if (!due) return;
        if (e.control.empty())
            engine::Input::SimulateKey(e.key, e.press);
        else if (!PressControl(world, e))
            engine::Log::Error("input line " + std::to_string(e.line) + ": no on-screen control '" +
                               e.control + "'");
        // Also reached after a control was not found: the event is logged once and dropped, so it
        // cannot block the rest of the script.
        ++next_;
    }
}

namespace {
// Searches depth first, a node before its children, so the first active match wins when names
// repeat. An inactive match is passed over and the search goes on.
engine::GameObject* FindByName(engine::Transform& node, const std::string& name) {
    if (node.gameObject().name() == name && node.gameObject().activeInHierarchy())
        return &node.gameObject();
    for (engine::Transform* child : node.children())
        if (auto* found = FindByName(*child, name)) return found;
    return nullptr;
}
// Where on the screen a finger taps a level object that takes taps (a gift box): the centre of
// its tap collider through the main camera; nothing when it has none or is off the screen.
std::optional<engine::Vec2> TapPoint(engine::GameObject& object) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    std::vector<engine::Collider2D*> colliders;
    object.GetComponents(colliders);
    for (engine::Collider2D* collider : colliders) {
        // The first live tap collider settles the answer: if its centre is off the screen, later
        // ones are not tried.
        if (!collider->tapTarget || !collider->isLive()) continue;
        engine::Vec2 p = camera->WorldToScreenPoint(engine::Vec3(collider->bounds().Center()));
        if (p.x < 0 || p.y < 0 || p.x >= engine::Screen::width || p.y >= engine::Screen::height)
            return std::nullopt;
        return p;
    }
    return std::nullopt;
}
}  // namespace

bool InputScript::PressControl(engine::World& world, const Event& e) {
    // Finds the oldest hold on this name. A control pressed twice has two entries, and its
    // releases lift them in the order they were pressed.
    auto held = std::find_if(heldControls_.begin(), heldControls_.end(),
                             [&](const auto& h) { return h.first == e.control; });
    engine::GameObject* control = nullptr;
    for (engine::GameObject* root : world.activeScene().roots())
        if ((control = FindByName(root->transform(), e.control))) break;
    if (!control)
        for (engine::GameObject* root : world.persistentScene().roots())
            if ((control = FindByName(root->transform(), e.control))) break;
    auto* rect = control ? control->GetComponent<engine::RectTransform>() : nullptr;
    auto* canvas = control ? control->GetComponentInParent<engine::Canvas>() : nullptr;
    std::optional<engine::Vec2> pixel;
    if (rect && canvas) {
        float scale = canvas->ScaleFactor(engine::Screen::width, engine::Screen::height);
        engine::Vec2 c = rect->rect().center();
        // Scales canvas units to pixels and flips y, as the canvas counts up from the bottom and
        // pointers count down from the top. With scale 1.5 and height 1080, a centre of (200, 100)
        // becomes (300, 930).
        pixel = engine::Vec2{c.x * scale, engine::Screen::height - c.y * scale};
    } else if (control) {
        pixel = TapPoint(*control);
    }
    if (!pixel) {
        // A release of a control that has gone (hidden while held) still lifts the finger.
        if (!e.press && held != heldControls_.end()) {
            engine::Input::SimulatePointer(held->second, 0, 0, engine::PointerPhase::Released);
            heldControls_.erase(held);
            return true;
        }
        return false;
    }
    const float x = pixel->x, y = pixel->y;
    if (e.press) {
        // Each press takes a new id, so several controls can be held at once as separate fingers.
        int id = nextPointer_++;
        heldControls_.emplace_back(e.control, id);
        engine::Input::SimulatePointer(id, x, y, engine::PointerPhase::Pressed);
    } else if (held != heldControls_.end()) {
        // The release goes where the control is now, which may differ from where it was pressed.
        // Releasing a visible control that is not held sends nothing and still counts as success.
        engine::Input::SimulatePointer(held->second, x, y, engine::PointerPhase::Released);
        heldControls_.erase(held);
    }
    return true;
}

}  // namespace game
