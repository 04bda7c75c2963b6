/*
 * Drives buttons, toggles and panels with scripted pointers and checks which of them reacts. A
 * test builds its scene in the fixture's world, then runs frames: each one starts a new input
 * frame, feeds in pointer events in screen pixels, and advances the world, which turns them into
 * presses, releases, clicks or taps on colliders. Probes count the button callbacks. Other tests
 * look at the layout behind this: where an element is, what a raycast hits, and how often the UI
 * is laid out. Screen, time and input are static state, so the fixture sets them afresh before
 * each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Counts what a button reports.
struct Probe {
    int presses = 0, releases = 0, clicks = 0;
    // The callbacks capture `this` and are not removed, so a probe must stay at its address for as
    // long as the button can still report.
    void Watch(Button* b) {
        b->onPress.Add([this] { ++presses; });
        b->onRelease.Add([this] { ++releases; });
        b->onClick.Add([this] { ++clicks; });
    }
};

// Counts taps on its collider.
class Tappable : public Behaviour {
public:
    int taps = 0;
    void OnMouseDown() override { ++taps; }
};

// Systems a click may bring into being (the first sound, the first collider of a panel).
template <int N>
struct LateSystem : WorldSystem {
    // Each N makes a type of its own, so the world holds a separate system for each.
    explicit LateSystem(World&) {}
    void OnFrameStart() override { ++starts; }
    int starts = 0;
};
// The fold over the comma operator asks for the systems one after another, N = 0 first, all within
// a single call.
template <int... N>
void CreateLateSystems(World& world, std::integer_sequence<int, N...>) {
    (world.System<LateSystem<N>>(), ...);
}

// A 1280 x 720 screen: canvas units are pixels, y up; pointer pixels are y down.
class UISystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One test sets timeScale to 0, and a failure there could leave it so; the reset keeps
        // that from reaching other tests.
        Time::Reset();
        Input::Reset();
        // The layout tests leave other screen sizes behind, and the pixel positions in the other
        // tests hold only at 1280 x 720.
        Screen::width = 1280;
        Screen::height = 720;
        GameObject* cam = world.CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();  // 100 px a unit, centred on the origin
        hud = MakeCanvas("HUD", 0);
    }
    void TearDown() override { Input::Reset(); }

    // A canvas with a higher order lies over one with a lower order and gets the pointer first.
    GameObject* MakeCanvas(const char* name, int order) {
        GameObject* o = world.CreateGameObject(name);
        o->AddComponent<Canvas>()->sortingOrder = order;
        return o;
    }
    // A button whose top-left corner is at pointer pixel (x, y).
    Button* MakeButton(GameObject* parent, const char* name, float x, float y, float w = 100,
                       float h = 100) {
        GameObject* o = world.CreateGameObject(name, &parent->transform());
        // The anchor {0, 1} is the parent's top-left corner. Canvas y runs up and pointer y runs
        // down, hence -y: for (100, 500) the button covers pixels 100..200 across and 500..600
        // down.
        o->AddComponent<RectTransform>()->Place({0, 1}, {x, -y}, {w, h});
        // With the pivot at the top-left as well, the offset places the button's corner, and a
        // later change of size or scale leaves that corner where it is.
        o->GetComponent<RectTransform>()->pivot = {0, 1};
        // The image is what a pointer hits: raycasts return graphics, not buttons.
        o->AddComponent<Image>();
        return o->AddComponent<Button>();
    }
    GameObject* MakePanel(GameObject* canvas) {
        GameObject* o = world.CreateGameObject("Panel", &canvas->transform());
        // Stretched over the whole canvas, the image catches pointers beside the panel's buttons
        // too, even though it is half transparent.
        o->AddComponent<RectTransform>()->Stretch();
        o->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
        return o;
    }
    // One frame in which the scripted pointers did what `script` says.
    template <class Fn>
    void Frame(Fn&& script) {
        // The order matters: the script's events belong to the input frame begun here, and
        // world.Frame then acts on them.
        Input::BeginFrame();
        script();
        world.Frame(1.0f / 60.0f);
    }
    void Frame() {
        Frame([] {});
    }
    static void Down(int id, float x, float y) {
        // The id tells fingers apart, so a press and its release must use the same one.
        Input::SimulatePointer(id, x, y, PointerPhase::Pressed);
    }
    static void Up(int id, float x, float y) {
        Input::SimulatePointer(id, x, y, PointerPhase::Released);
    }

    World world;
    GameObject* hud = nullptr;
};

TEST_F(UISystemTest, TwoPointersHoldRunAndJumpTogether) {
    Probe run, jump;
    run.Watch(MakeButton(hud, "Right", 100, 500));
    jump.Watch(MakeButton(hud, "Jump", 1100, 500));

    Frame([] { Down(1, 150, 550); });
    // Finger 1 sends nothing in this frame and still counts as down; the press on "Right" is
    // neither repeated nor dropped.
    Frame([] { Down(2, 1150, 550); });
    EXPECT_EQ(run.presses, 1);
    EXPECT_EQ(jump.presses, 1);
    Frame([] { Up(2, 1150, 550); });
    EXPECT_EQ(jump.clicks, 1);
    EXPECT_EQ(jump.releases, 1);
    EXPECT_EQ(run.releases, 0);  // still held by the other finger
    // The finger slides off the run button: released there, no click.
    Frame([] { Input::SimulatePointer(1, 600, 300, PointerPhase::Held); });
    Frame([] { Up(1, 600, 300); });
    EXPECT_EQ(run.releases, 1);
    EXPECT_EQ(run.clicks, 0);
}

// Frames without a pointer lay nothing out; asking where an element is lays out what the frame
// left, so a script aims at where the button is now.
TEST_F(UISystemTest, AnElementMovedInAFrameWithoutPointersIsFoundWhereItIsNow) {
    Probe probe;
    Button* button = MakeButton(hud, "Play", 100, 100);
    probe.Watch(button);
    Frame();
    auto* rect = button->GetComponent<RectTransform>();
    // The offset is measured from the canvas's top-left with y up, so the button's corner is now
    // at pointer pixel (700, 400).
    rect->anchoredPosition = {700, -400};
    Frame();
    EXPECT_EQ(rect->rect().x, 700);
    // rect() gives the bottom edge in canvas units: 720 high, less 400 down to the top edge, less
    // the height of 100, is 220.
    EXPECT_EQ(rect->rect().y, 720 - 400 - 100);
    // This is the middle of the new place; the old one, 100..200 both ways, is nowhere near it.
    Frame([] { Down(1, 750, 450); });
    Frame([] { Up(1, 750, 450); });
    EXPECT_EQ(probe.clicks, 1);
}

// Slideable controls follow the finger: off one lets it go, onto one presses it. A plain button
// stays with the pointer that pressed it until that pointer comes up.
TEST_F(UISystemTest, AFingerSlidesBetweenSlideableControlsAndOffThem) {
    Probe left, right, menu;
    // Left covers x 0..100 and Right 100..200 in the same row, so one step of the finger crosses
    // from one to the other.
    Button* leftButton = MakeButton(hud, "Left", 0, 600);
    Button* rightButton = MakeButton(hud, "Right", 100, 600);
    Button* menuButton = MakeButton(hud, "Menu", 600, 100);
    leftButton->slideable = rightButton->slideable = true;
    left.Watch(leftButton);
    right.Watch(rightButton);
    menu.Watch(menuButton);
    // Held is the phase of a pointer that is already down, so a move alone never starts a new
    // press.
    auto move = [this](int id, float x, float y) {
        Frame([&] { Input::SimulatePointer(id, x, y, PointerPhase::Held); });
    };

    Frame([] { Down(1, 50, 650); });
    // Letting go of one control and pressing the next both happen in this one frame.
    move(1, 150, 650);
    EXPECT_EQ(left.releases, 1) << "slid onto the other control";
    EXPECT_EQ(right.presses, 1);
    EXPECT_TRUE(rightButton->isPressed());
    // Nothing lies here: Menu ends at y 200 and the other two begin at 600.
    move(1, 640, 400);
    EXPECT_EQ(right.releases, 1) << "slid off onto nothing";
    move(1, 50, 650);
    EXPECT_EQ(left.presses, 2) << "a finger still down slides onto a control";
    Frame([] { Up(1, 50, 650); });
    EXPECT_EQ(left.releases, 2);
    // Sliding off gives a release without a click. Only the last lift, over Left, adds one.
    EXPECT_EQ(left.clicks + right.clicks, 1) << "only the last control, where it came up";

    // A plain button does not let go when the finger slides off, nor slides onto others.
    Frame([] { Down(2, 650, 150); });
    // This is over Right, which is slideable, but the pointer still belongs to Menu and so cannot
    // press it.
    move(2, 150, 650);
    EXPECT_TRUE(menuButton->isPressed());
    EXPECT_EQ(right.presses, 1);
    Frame([] { Up(2, 150, 650); });
    // The release still reaches Menu, though the finger came up elsewhere; only the click is
    // withheld.
    EXPECT_EQ(menu.releases, 1);
    EXPECT_EQ(menu.clicks, 0);
}

TEST_F(UISystemTest, AShownPanelBlocksTheHudAndPopupsSitOverPanels) {
    Probe pause, resume, ok;
    pause.Watch(MakeButton(hud, "Pause", 100, 100));
    GameObject* panels = MakeCanvas("Panels", 10);
    GameObject* panel = MakePanel(panels);
    // Pause, Resume and Ok all lie at the same pixels, so the stacking alone decides which of them
    // a tap reaches.
    resume.Watch(MakeButton(panel, "Resume", 100, 100));
    GameObject* popups = MakeCanvas("Popups", 20);
    GameObject* popup = MakePanel(popups);
    ok.Watch(MakeButton(popup, "Ok", 100, 100));
    popup->SetActive(false);
    panel->SetActive(false);

    // Down and Up go in separate frames, so the control is seen held before it is let go.
    auto tap = [this](float x, float y) {
        Frame([&] { Down(7, x, y); });
        Frame([&] { Up(7, x, y); });
    };
    // Both panels are inactive here, and an inactive panel must not block what lies under it.
    tap(150, 150);
    EXPECT_EQ(pause.clicks, 1);
    panel->SetActive(true);
    tap(150, 150);
    tap(600, 400);  // on the panel's background: nothing under it hears it either
    EXPECT_EQ(pause.clicks, 1);
    EXPECT_EQ(resume.clicks, 1);
    popup->SetActive(true);
    tap(150, 150);
    EXPECT_EQ(ok.clicks, 1);
    EXPECT_EQ(resume.clicks, 1);
    // Within one canvas a later sibling is on top.
    popup->SetActive(false);
    // The panel now shares a parent with Pause. SetParent adds it after the existing children,
    // which puts it on top.
    panel->transform().SetParent(&hud->transform());
    tap(150, 150);
    EXPECT_EQ(resume.clicks, 2);
    EXPECT_EQ(pause.clicks, 1);
}

TEST_F(UISystemTest, HidingAHeldControlReleasesItOnce) {
    GameObject* controls = world.CreateGameObject("Controls", &hud->transform());
    controls->AddComponent<RectTransform>()->Stretch();
    Probe right;
    Button* button = MakeButton(controls, "Right", 100, 500);
    right.Watch(button);
    Frame([] { Down(1, 150, 550); });
    EXPECT_TRUE(button->isPressed());
    // Only the parent is hidden; the button inside has to notice that it is no longer active in
    // the scene.
    controls->SetActive(false);  // the time-out hides the movement controls
    // No pointer event arrives in this frame, so the release comes from the hiding itself.
    Frame();
    EXPECT_EQ(right.releases, 1);
    EXPECT_FALSE(button->isPressed());
    // The finger comes up over a hidden control that was already released, so this must add
    // neither a release nor a click.
    Frame([] { Up(1, 150, 550); });
    controls->SetActive(true);
    Frame();
    // Showing the controls again does not bring the old press back.
    EXPECT_EQ(right.releases, 1);
    EXPECT_EQ(right.clicks, 0);

    // A canvas group turned non-interactable lets go the same way.
    auto* group = controls->AddComponent<CanvasGroup>();
    Frame([] { Down(2, 150, 550); });
    group->interactable = false;
    Frame();
    // One release from the hiding above and one from the group make 2.
    EXPECT_EQ(right.releases, 2);
    Frame([] { Up(2, 150, 550); });
    EXPECT_EQ(right.clicks, 0);
}

TEST_F(UISystemTest, ButtonsWorkWhileTheWorldIsFrozen) {
    Probe resume;
    Button* b = MakeButton(hud, "Resume", 100, 100);
    resume.Watch(b);
    b->onClick.Add([] { Time::timeScale = 1; });
    // Game time stands still from here on. Pointers must be handled all the same, or a resume
    // button could never end a pause.
    Time::timeScale = 0;
    Frame([] { Down(1, 150, 150); });
    Frame([] { Up(1, 150, 150); });
    EXPECT_EQ(resume.clicks, 1);
    // Only the click callback sets the scale back to 1, so this also shows that it ran inside the
    // frozen frame.
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(UISystemTest, AClickMayCreateEngineSystemsWhileTheFrameRuns) {
    Button* b = MakeButton(hud, "Shop", 100, 100);
    // The press is reported inside world.Frame, so 24 systems join the world while it is still
    // working through a frame. A loop holding iterators into a growing container would not survive
    // that.
    b->onPress.Add([this] { CreateLateSystems(world, std::make_integer_sequence<int, 24>()); });
    Frame([] { Down(1, 150, 150); });
    Frame([] { Up(1, 150, 150); });
    // One start in the frame that created the system and one in the next make 2. Asking for it
    // again must return the same instance, or the count would begin anew.
    EXPECT_EQ(world.System<LateSystem<23>>().starts, 2);  // from the frame it was made in
}

TEST_F(UISystemTest, NonInteractableControlsAndLabelsBehaveAsExpected) {
    Probe fire;
    Button* b = MakeButton(hud, "Fire", 100, 100);
    fire.Watch(b);
    GameObject* label = world.CreateGameObject("Label", &b->transform());
    // The label covers the whole button and lies above it as its child, so it is in the way of
    // every pointer aimed at the button.
    label->AddComponent<RectTransform>()->Stretch();
    label->AddComponent<Text>()->text = "Fire";
    b->interactable = false;
    Frame([] { Down(1, 150, 150); });
    Frame([] { Up(1, 150, 150); });
    EXPECT_EQ(fire.presses, 0);
    b->interactable = true;
    Frame([] { Down(1, 150, 150); });  // through the label, to the button
    // The tint is checked between Down and Up because it applies while the button is held.
    EXPECT_EQ(b->GetComponent<Image>()->tint, b->pressedColor);
    Frame([] { Up(1, 150, 150); });
    EXPECT_EQ(fire.clicks, 1);

    GameObject* t = world.CreateGameObject("Sound", &hud->transform());
    // Placed the way MakeButton does it: pixels 400..500 across and 100..200 down.
    t->AddComponent<RectTransform>()->Place({0, 1}, {400, -100}, {100, 100});
    t->GetComponent<RectTransform>()->pivot = {0, 1};
    t->AddComponent<Image>();
    auto* toggle = t->AddComponent<Toggle>();
    bool last = false;
    toggle->onValueChanged.Add([&](bool on) { last = on; });
    Frame([] { Down(2, 450, 150); });
    Frame([] { Up(2, 450, 150); });
    EXPECT_TRUE(toggle->isOn());
    // `last` started as false, so true proves that the callback ran and was handed the new state.
    EXPECT_TRUE(last);
}

TEST_F(UISystemTest, PressedAndDisabledSpritesSwapAndGiveTheImageItsOwnBack) {
    Button* b = MakeButton(hud, "Sound", 100, 100);
    auto* image = b->GetComponent<Image>();
    // The sprites are empty; the checks compare pointers, so four separate objects are enough.
    auto own = std::make_shared<Sprite>(), pressed = std::make_shared<Sprite>();
    auto disabled = std::make_shared<Sprite>(), other = std::make_shared<Sprite>();
    image->sprite = own;
    b->pressedSprite = pressed;
    b->disabledSprite = disabled;
    Frame([] { Down(1, 150, 150); });
    EXPECT_EQ(image->sprite, pressed);
    Frame([] { Up(1, 150, 150); });
    EXPECT_EQ(image->sprite, own);
    b->interactable = false;
    // No pointer is involved: a plain frame has to pick up the change of interactable and swap the
    // sprite.
    Frame();
    EXPECT_EQ(image->sprite, disabled);
    // Set while the disabled sprite is showing, this must count as the image's new own sprite.
    // Putting back the `own` remembered earlier would undo the game's change.
    image->sprite = other;  // the game switches the icon meanwhile
    Frame();
    b->interactable = true;
    Frame();
    EXPECT_EQ(image->sprite, other);
}

TEST_F(UISystemTest, AWorldTapReachesTheColliderOnlyWhenNoControlTakesIt) {
    GameObject* gift = world.CreateGameObject("Gift");
    // The origin is the middle of the screen, pixel (640, 360), and at 100 pixels a unit a box one
    // unit wide reaches 50 pixels to each side.
    gift->transform().SetPosition({0, 0, 0});  // pixels 590..690 x 310..410
    auto* box = gift->AddComponent<BoxCollider2D>();
    box->tapTarget = true;
    auto* tappable = gift->AddComponent<Tappable>();
    Probe over;
    // The button covers pixels 600..640 by 320..360, which leaves the rest of the gift open to
    // taps.
    over.Watch(MakeButton(hud, "Over", 600, 320, 40, 40));  // covers part of the gift

    Frame([] { Down(1, 610, 330); });  // on the button, over the gift
    Frame([] { Up(1, 610, 330); });
    EXPECT_EQ(tappable->taps, 0);
    EXPECT_EQ(over.clicks, 1);
    Frame([] { Down(1, 680, 400); });  // beside the button, on the gift
    // The tap is delivered on the press, before the finger comes up.
    EXPECT_EQ(tappable->taps, 1);
    Frame([] { Up(1, 680, 400); });
    Frame([] { Down(2, 100, 100); });  // neither
    EXPECT_EQ(tappable->taps, 1);
    // Of the three presses one went to the button and one hit nothing, so only one is counted as
    // delivered to the world.
    EXPECT_EQ(world.System<UISystem>().worldTapsDelivered(), 1);
}

TEST_F(UISystemTest, AnElementCanBeLinedUpWithAnotherBeforeItWasEverDrawn) {
    GameObject* panel = MakePanel(hud);
    // The panel is hidden before its children exist, so no frame has ever placed them; position()
    // must work the layout out when asked.
    panel->SetActive(false);  // never laid out yet
    Probe arrowProbe;
    Button* slot = MakeButton(panel, "Slot3", 700, 300);  // pixels 700..800
    Button* arrow = MakeButton(panel, "Arrow", 100, 500);
    arrowProbe.Watch(arrow);
    auto* slotRt = slot->GetComponent<RectTransform>();
    auto* arrowRt = arrow->GetComponent<RectTransform>();
    // The slot's top edge is 300 pixels down, which is 720 - 300 = 420 in canvas units.
    EXPECT_EQ(slotRt->position(), Vec2(700, 420));  // its pivot, top-left, in canvas units
    // Only x is taken from the slot. The arrow keeps its own y of 720 - 500 = 220.
    arrowRt->SetPosition({slotRt->position().x, arrowRt->position().y});
    EXPECT_EQ(arrowRt->position(), Vec2(700, 220));
    panel->SetActive(true);
    // The arrow now covers pixels 700..800 by 500..600, and this is its middle.
    Frame([] { Down(1, 750, 550); });
    Frame([] { Up(1, 750, 550); });
    EXPECT_EQ(arrowProbe.clicks, 1);
}

TEST_F(UISystemTest, LayoutScalesTheReferenceToAnyAspectWithoutStretching) {
    GameObject* o = world.CreateGameObject("Corner", &hud->transform());
    auto* rt = o->AddComponent<RectTransform>();
    // The offsets keep the control 20 units in from the right and bottom edges, so at 1280 x 720
    // it covers pixels 1060..1260 by 600..700.
    rt->Place({1, 0}, {-20, 20}, {200, 100});  // bottom-right corner
    Probe corner;
    corner.Watch(o->AddComponent<Button>());
    o->AddComponent<Image>();
    struct Case {
        int w, h;
        float x, y;  // a pointer pixel just inside the control's far corner
    };
    // 2400x1080 (20:9): scale 1.5, canvas 1600 wide; 1024x768 (4:3): scale 0.8, canvas 900 tall.
    const Case cases[] = {{1280, 720, 1250, 690}, {2400, 1080, 2360, 1040}, {1024, 768, 1000, 745}};
    int expected = 0;
    for (const Case& c : cases) {
        // The scene is not rebuilt between cases; the same canvas has to follow the new size.
        Screen::width = c.w;
        Screen::height = c.h;
        Frame([&] { Down(3, c.x, c.y); });
        Frame([&] { Up(3, c.x, c.y); });
        EXPECT_EQ(corner.clicks, ++expected) << c.w << "x" << c.h;
        // 320 units is more than the control's width of 200, so the pointer lands past its left
        // edge: at 1280 x 720 on x = 930, where the control begins at 1060.
        Frame([&] { Down(3, c.x - 320 * c.h / 720.0f, c.y); });  // left of it
        Frame([&] { Up(3, c.x - 320 * c.h / 720.0f, c.y); });
        EXPECT_EQ(corner.clicks, expected) << c.w << "x" << c.h;
    }
}

// In a window the UI is drawn every frame but laid out only in a frame where something it is made
// of changed; each kind of change must still show in that very frame.
TEST_F(UISystemTest, TheUiIsLaidOutAgainOnlyInAFrameWhereSomethingChanged) {
    UISystem& ui = world.System<UISystem>();
    Button* play = MakeButton(hud, "Play", 100, 100);
    Button* shop = MakeButton(hud, "Shop", 400, 100);
    Graphic* playImage = play->GetComponent<Image>();
    Graphic* shopImage = shop->GetComponent<Image>();
    // Runs a frame without pointers, then asks for the topmost graphic at a pointer pixel, y down;
    // null means nothing is there.
    auto at = [&](float x, float y) {
        Frame();
        return ui.Raycast({x, y});
    };
    ASSERT_EQ(at(150, 150), playImage);
    // The first raycast has settled the layout of the new scene, so counting starts from here.
    const long settled = ui.layouts();
    EXPECT_EQ(at(150, 150), playImage);
    EXPECT_EQ(at(450, 150), shopImage);
    EXPECT_EQ(ui.layouts(), settled) << "nothing changed";

    auto* playRect = play->GetComponent<RectTransform>();
    // Filled in by the "replaced in one frame" case and used by the one after it.
    Graphic* late = nullptr;
    struct Case {
        const char* change;
        std::function<void()> make;
        std::function<void()> check;
    };
    // The cases build on one another: each starts from the scene the previous one left, so their
    // order cannot be changed freely.
    const Case cases[] = {
        {"moved",
         [&] {
             playRect->anchoredPosition = {700, -400};
         },
         [&] {
             EXPECT_EQ(ui.Raycast({750, 450}), playImage);
             EXPECT_EQ(ui.Raycast({150, 150}), nullptr);
         }},
        {"resized",
         [&] {
             // The width grows to the right from the top-left pivot, so the button now covers x
             // 700..1000 and takes in 950.
             playRect->sizeDelta = {300, 100};
         },
         [&] {
             EXPECT_EQ(ui.Raycast({950, 450}), playImage);
         }},
        {"scaled",
         [&] {
             // Halved around the same pivot, it covers 700..850 by 400..450, so 950 is outside
             // again while (710, 410) in the next cases is inside.
             play->transform().SetLocalScale({0.5f, 0.5f, 1});
         },
         [&] {
             EXPECT_EQ(ui.Raycast({950, 450}), nullptr);
         }},
        {"hidden", [&] { play->gameObject().SetActive(false); },
         [&] {
             EXPECT_EQ(ui.Raycast({710, 410}), nullptr);
         }},
        {"shown", [&] { play->gameObject().SetActive(true); },
         [&] {
             EXPECT_EQ(ui.Raycast({710, 410}), playImage);
         }},
        {"moved under another",
         [&] {
             // Back at full scale, Play covers 400..700 by 100..200 and overlaps Shop, which was
             // created later and so lies above it.
             playRect->anchoredPosition = {400, -100};
             play->transform().SetLocalScale({1, 1, 1});
         },
         [&] {
             EXPECT_EQ(ui.Raycast({450, 150}), shopImage) << "the later sibling is on top";
         }},
        {"brought to the front", [&] { play->transform().SetAsLastSibling(); },
         [&] {
             EXPECT_EQ(ui.Raycast({450, 150}), playImage);
         }},
        {"graphic switched off", [&] { playImage->SetEnabled(false); },
         [&] {
             // Only the graphic is off; the object stays active, yet pointers now pass through to
             // Shop.
             EXPECT_EQ(ui.Raycast({450, 150}), shopImage);
         }},
        {"replaced in one frame",
         [&] {
             // The new button has the same name, parent and corner as the one destroyed, so a
             // comparison of element counts alone would see no change.
             Destroy(&play->gameObject());
             world.Frame(1.0f / 60.0f);  // gone at the end of this frame, with no layout asked
             late = MakeButton(hud, "Play", 400, 100)->GetComponent<Image>();
         },
         [&] {
             EXPECT_EQ(ui.Raycast({450, 150}), late);
         }},
        {"group stops blocking",
         [&] { late->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         [&] {
             EXPECT_EQ(ui.Raycast({450, 150}), shopImage);
         }},
        {"screen resized",
         [&] {
             // Both sides double, so the scale is 2 and Shop moves from 400..500 by 100..200 to
             // 800..1000 by 200..400.
             Screen::width = 2560;
             Screen::height = 1440;
         },
         [&] {
             EXPECT_EQ(ui.Raycast({950, 350}), shopImage) << "twice the size";
             EXPECT_EQ(ui.Raycast({450, 150}), nullptr);
         }},
    };
    long before = ui.layouts();
    for (const Case& c : cases) {
        c.make();
        Frame();
        c.check();
        // How many layouts a change costs is left open; it only has to be more than none.
        EXPECT_GT(ui.layouts(), before) << c.change;
        before = ui.layouts();
        // A second frame with no change must give the same answers from the layout already made.
        Frame();
        c.check();
        EXPECT_EQ(ui.layouts(), before) << c.change << ", then nothing";
    }
}

}  // namespace
}  // namespace engine
