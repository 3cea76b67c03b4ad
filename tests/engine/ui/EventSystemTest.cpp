/*
 * Checks which UI element gets a touch and what the touch does to it. The tests feed fingers into
 * Input and run frames; the event system picks the topmost element under the finger, and a button
 * counts a click when the touch begins and ends on it. Other tests ask RaycastAll,
 * CollectFocusable or IsInteractable directly, after changes to the object tree, the canvases or
 * the canvas groups. Hit tests read the layout, so positions are in screen pixels, and at this
 * screen size one canvas unit is one pixel.
 */
#include "engine/ui/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
// A 1080 x 1920 screen with a canvas, an event system and a 200 x 100 button at the centre.
class EventSystemTest : public TestWorld {
  protected:
    // The screen size equals the canvas's reference resolution, which makes the scale 1 and lets
    // the tests work out touch points by adding canvas offsets to the centre.
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        canvas = UiFactory::CreateCanvas(*world, "Canvas", {1080, 1920}, 0);
        UiFactory::CreateEventSystem(*world);
        button = UiFactory::CreateButton("Button", canvas->gameObject(), {0, 0}, {200, 100}, nullptr,
                                         Color::white(), "OK");
        button->onClick.Subscribe([this] { ++clicks; });
    }
    // A finger that goes down at `down` and lifts at `up` a few frames later.
    void Touch(Vector2 down, Vector2 up, int finger = 0) {
        Input::FingerDown(finger, down);
        // Each stage gets a frame of its own, so that the press, the move and the release are
        // handled one after another.
        Frames(1);
        if (up.x != down.x || up.y != down.y) Input::FingerMove(finger, up);
        Frames(1);
        Input::FingerUp(finger, up);
        Frames(1);
    }
    // The button covers x 440..640 and y 910..1010 around this point; Outside, at y 1200, is well
    // clear of it.
    static constexpr Vector2 Centre{540, 960};
    static constexpr Vector2 Outside{540, 1200};

    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};
} // namespace

TEST_F(EventSystemTest, TouchThatBeginsOnAButtonClicksIt) {
    Touch(Centre, Centre);
    EXPECT_EQ(clicks, 1);
    Touch(Outside, Outside);
    EXPECT_EQ(clicks, 1);
    // A tap within one frame still clicks: down and up are seen in consecutive frames.
    Input::Tap({600, 990});
    // The point tapped is off centre but inside the button, 60 to the right and 30 up.
    Frames(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ClickOnlyWhenTheTouchEndsOverTheButtonItBeganOn) {
    Touch(Centre, Outside); // dragged off
    EXPECT_EQ(clicks, 0);
    Touch(Outside, Centre); // began elsewhere
    EXPECT_EQ(clicks, 0);
    Input::FingerDown(0, Centre);
    Frames(1);
    // A cancelled touch ends without a release, so the press it began must not turn into a click.
    Input::FingerCancel(0);
    Frames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, PressedLookWhileHeld) {
    auto* img = button->GetComponent<Image>();
    Frames(1);
    EXPECT_EQ(img->tint(), button->normalColor);
    Input::FingerDown(0, Centre);
    // The tint follows the state when a frame runs, so each check of the colour comes after one.
    Frames(1);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(img->tint(), button->pressedColor);
    Input::FingerUp(0, Centre);
    Frames(1);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(img->tint(), button->normalColor);
}

TEST_F(EventSystemTest, ElementThatRefusesHitTestsLetsTheTouchReachTheButtonBelow) {
    Image* cover = UiFactory::CreateImage("Cover", canvas->gameObject(), {0, 0}, {400, 400}, nullptr,
                                          Color(0, 0, 0, 0.5f));
    Touch(Centre, Centre);
    EXPECT_EQ(clicks, 0); // the cover is on top and takes the touch
    // The cover is still drawn over the button; only its part in hit tests ends.
    cover->raycastTarget = false;
    Touch(Centre, Centre);
    EXPECT_EQ(clicks, 1);
    // The button's own label never takes hit tests: a touch on the text clicks the button.
    EXPECT_EQ(EventSystem::RaycastAll(Centre), button->GetComponent<Image>());
}

TEST_F(EventSystemTest, NonInteractableButtonIgnoresTouches) {
    button->interactable = false;
    Touch(Centre, Centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
    Frames(1);
    EXPECT_EQ(button->GetComponent<Image>()->tint(), button->disabledColor);
    // Calling Press directly obeys the interactable flag just as a touch does.
    button->Press();
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, CanvasGroupsControlInteractionAndHitTests) {
    GameObject* panel =
        UiFactory::CreateRect("Panel", canvas->gameObject(), {0, 0}, {1080, 1920})->gameObject();
    // The panel has the canvas's size and centre, so the button still lies under Centre after the
    // move.
    button->gameObject()->SetParent(panel, false);
    auto* group = panel->AddComponent<CanvasGroup>();
    // The flag on the group reaches the button below it, whose own interactable stays as it was.
    group->interactable = false;
    Touch(Centre, Centre);
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Touch(Centre, Centre);
    EXPECT_EQ(clicks, 1);

    // A covering image under a group that does not block lets touches through.
    GameObject* overlay =
        UiFactory::CreateRect("Overlay", canvas->gameObject(), {0, 0}, {1080, 1920})->gameObject();
    UiFactory::CreateImage("Shade", overlay, {0, 0}, {1080, 1920}, nullptr, Color(0, 0, 0, 0.5f));
    // Shade has nothing to click, yet it takes the touch because it lies on top, so the count
    // stays at 1.
    Touch(Centre, Centre);
    EXPECT_EQ(clicks, 1);
    // The group is on the parent, and it applies to the Shade image underneath.
    overlay->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Touch(Centre, Centre);
    EXPECT_EQ(clicks, 2);
    overlay->SetActive(false);
    group->alpha = 0.5f;
    // The group's alpha is multiplied into the colour that is drawn: 1 * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(button->GetComponent<Image>()->drawColor().a, 0.5f);
}

TEST_F(EventSystemTest, NoEventSystemNoClicks) {
    // With the only event system disabled, current() gives null, so it has to be fetched before it
    // is switched off.
    EventSystem::current()->SetEnabled(false);
    Touch(Centre, Centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::current(), nullptr);
}

TEST_F(EventSystemTest, InactiveButtonDoesNotTakeTouches) {
    button->gameObject()->SetActive(false);
    Touch(Centre, Centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::RaycastAll(Centre), nullptr);
}

TEST_F(EventSystemTest, ButtonDestroyedWhileHeldIsForgotten) {
    Input::FingerDown(0, Centre);
    Frames(1);
    // The button goes while the event system still has it as the pressed one; the release that
    // follows must not reach it.
    world->Destroy(button->gameObject());
    Frames(1);
    Input::FingerUp(0, Centre);
    Frames(1); // nothing to click, nothing dangling
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ToggleFlipsAndReportsItsValue) {
    Toggle* toggle =
        UiFactory::CreateToggle("Sound", canvas->gameObject(), {0, -400}, {100, 100}, nullptr, nullptr, true);
    std::vector<bool> changes;
    toggle->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    // The toggle sits 400 below the centre: 960 - 400 = 560. It starts switched on, so the first
    // touch turns it off.
    Vector2 at{540, 560};
    Touch(at, at);
    EXPECT_FALSE(toggle->isOn());
    // The mark's tint is brought up to date in a frame; when the toggle is off the mark is not
    // removed but made fully transparent.
    Frames(1);
    EXPECT_EQ(toggle->graphic->tint().a, 0.0f);
    Touch(at, at);
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOn(true); // no change, no report
    // The value does change here, but without a report, so the list holds just the results of the
    // two touches.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, TopMostCanvasTakesTheTouch) {
    // The last argument is the sorting order: 10 puts this canvas above the fixture's one, and the
    // -1 set later puts it below.
    Canvas* top = UiFactory::CreateCanvas(*world, "Top", {1080, 1920}, 0, 10);
    auto* other =
        UiFactory::CreateButton("Other", top->gameObject(), {0, 0}, {100, 100}, nullptr, Color::white());
    int otherClicks = 0;
    other->onClick.Subscribe([&] { ++otherClicks; });
    Touch(Centre, Centre);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(clicks, 0);
    // The new order counts for the next touch without the canvas being made again.
    top->sortingOrder = -1;
    Touch(Centre, Centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClonedButtonPointsAtItsOwnImage) {
    // References inside the copied object have to lead to the copy's own parts. If targetGraphic
    // still pointed at the original's image, pressing the copy would tint the wrong button.
    GameObject* copy = world->Instantiate(button->gameObject(), canvas->gameObject());
    auto* b2 = copy->GetComponent<Button>();
    // Moved away from the original so that a touch can hit one without the other: 960 - 500 = 460.
    b2->rectTransform()->SetAnchoredPosition({0, -500});
    EXPECT_EQ(b2->targetGraphic, copy->GetComponent<Image>());
    int copyClicks = 0;
    b2->onClick.Subscribe([&] { ++copyClicks; });
    Input::FingerDown(0, {540, 460});
    Frames(1);
    EXPECT_EQ(copy->GetComponent<Image>()->tint(), b2->pressedColor);
    EXPECT_EQ(button->GetComponent<Image>()->tint(), button->normalColor);
    Input::FingerUp(0, {540, 460});
    Frames(1);
    EXPECT_EQ(copyClicks, 1);
    // The handler subscribed to the original is not called when the copy is clicked.
    EXPECT_EQ(clicks, 0);
}

// Hit tests and the focus remember what they found in the tree: every change to it counts from the
// next look on.
TEST_F(EventSystemTest, HitTestsAndTheFocusSeeEachChangeToTheTree) {
    Image* buttonImage = button->GetComponent<Image>();
    // It comes after the button in the tree and covers it, but without an image it is not there
    // for a hit test.
    RectTransform* plain = UiFactory::CreateRect("Plain", canvas->gameObject(), {0, 0}, {300, 300});
    EXPECT_EQ(EventSystem::RaycastAll(Centre), buttonImage);
    // A picture given to an element that had none, then taken away.
    auto* picture = plain->gameObject()->AddComponent<Image>();
    EXPECT_EQ(EventSystem::RaycastAll(Centre), picture);
    world->Destroy(picture);
    // Lets the destruction take effect before the next look.
    Frames(1);
    EXPECT_EQ(EventSystem::RaycastAll(Centre), buttonImage);
    button->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::RaycastAll(Centre), nullptr);
    button->gameObject()->SetActive(true);
    EXPECT_EQ(EventSystem::RaycastAll(Centre), buttonImage);

    // An image comes over it, is switched off, and moves into a canvas below.
    Image* cover = UiFactory::CreateImage("Cover", canvas->gameObject(), {0, 0}, {400, 400});
    EXPECT_EQ(EventSystem::RaycastAll(Centre), cover);
    cover->SetEnabled(false);
    EXPECT_EQ(EventSystem::RaycastAll(Centre), buttonImage);
    cover->SetEnabled(true);
    Canvas* below = UiFactory::CreateCanvas(*world, "Below", {1080, 1920}, 0, -5);
    // A new canvas alone changes nothing for the cover, which still belongs to the upper one.
    EXPECT_EQ(EventSystem::RaycastAll(Centre), cover);
    // The cover now belongs to the canvas with order -5, so the button above it is found first.
    cover->gameObject()->SetParent(below->gameObject(), false);
    EXPECT_EQ(EventSystem::RaycastAll(Centre), buttonImage);
    button->gameObject()->SetActive(false);
    // With the button off, the cover is found again: the move put it lower but did not lose it.
    EXPECT_EQ(EventSystem::RaycastAll(Centre), cover);
    button->gameObject()->SetActive(true);

    // The controls a focus can reach.
    std::vector<Selectable*> focusable;
    EventSystem::CollectFocusable(focusable);
    EXPECT_EQ(focusable, (std::vector<Selectable*>{button}));
    Button* second = UiFactory::CreateButton("Second", canvas->gameObject(), {0, -400}, {200, 100}, nullptr,
                                             Color::white());
    // The same vector is passed again without being cleared; each call replaces what it held.
    EventSystem::CollectFocusable(focusable);
    EXPECT_EQ(focusable, (std::vector<Selectable*>{button, second}));
    second->gameObject()->SetActive(false);
    EventSystem::CollectFocusable(focusable);
    EXPECT_EQ(focusable, (std::vector<Selectable*>{button}));
    second->gameObject()->SetActive(true);
    // Disabling the component alone is enough to take the control out, with its object still
    // active.
    button->SetEnabled(false);
    EventSystem::CollectFocusable(focusable);
    EXPECT_EQ(focusable, (std::vector<Selectable*>{second}));
}

TEST_F(EventSystemTest, CanvasGroupsThatComeLaterCountAtOnce) {
    // Made at the start because creating an object later could itself cause a fresh look and hide
    // a missed change of parent at the end.
    GameObject* elsewhere = world->CreateObject("Elsewhere");
    EXPECT_TRUE(button->IsInteractable());
    auto* outer = canvas->gameObject()->AddComponent<CanvasGroup>();
    outer->interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    // A nearer group that ignores the ones above, on the button's own new parent.
    GameObject* panel = UiFactory::CreateRect("Panel", canvas->gameObject(), {0, 0}, {400, 400})->gameObject();
    button->gameObject()->SetParent(panel, false);
    // Stops the search for groups at the panel, so the outer group's refusal no longer reaches the
    // button.
    panel->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_TRUE(button->IsInteractable());
    // Every group on that object still counts.
    auto* second = panel->AddComponent<CanvasGroup>();
    // Its neighbour on the panel still allows interaction, but one refusal on the object is
    // enough.
    second->interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    second->interactable = true;
    // The disabled group was the one that ignored its parents. The remaining one allows
    // interaction but lets the groups above count, so the outer group's refusal is back.
    panel->GetComponent<CanvasGroup>()->SetEnabled(false);
    EXPECT_FALSE(button->IsInteractable());
    // No canvas group lies above the button here, so nothing refuses any more.
    button->gameObject()->SetParent(elsewhere, false); // the only change: a new parent
    EXPECT_TRUE(button->IsInteractable());
}

// Between two taps, one change to what lies over the button: the second tap must see it, whether or not
// anything else in the scene was switched since the first.
TEST_F(EventSystemTest, EachChangeBetweenTwoTapsCountsAtTheSecond) {
    // The cover sits on a layer of its own under the canvas, over the button.
    struct Scene {
        GameObject* layer;
        Image* cover;
        std::vector<GameObject*> extra; // made by a case, taken away after it
    };
    struct Case {
        const char* name;
        // Plain function pointers, so the lambdas can capture nothing and get all they work on
        // through the two arguments.
        void (*prepare)(World&, Scene&);
        void (*change)(World&, Scene&);
        // Whether a tap at the centre clicks the button before and after the change; false means
        // that the cover, or what stands in for it, takes the tap.
        bool clickedBefore, clickedAfter;
    };
    // Each case flips the outcome, so a result remembered from the first tap would fail at the
    // second. In "element switched on" the cover starts disabled and the first tap clicks; once it
    // is enabled it takes the second tap, and the count stays at 1.
    const Case cases[] = {
        {"element switched on", [](World&, Scene& s) { s.cover->SetEnabled(false); },
         [](World&, Scene& s) { s.cover->SetEnabled(true); }, true, false},
        {"element switched off", [](World&, Scene&) {}, [](World&, Scene& s) { s.cover->SetEnabled(false); },
         false, true},
        {"its object switched on", [](World&, Scene& s) { s.cover->gameObject()->SetActive(false); },
         [](World&, Scene& s) { s.cover->gameObject()->SetActive(true); }, true, false},
        {"its layer switched off", [](World&, Scene&) {}, [](World&, Scene& s) { s.layer->SetActive(false); },
         false, true},
        {"element taken away", [](World&, Scene&) {}, [](World& w, Scene& s) { w.Destroy(s.cover); }, false,
         true},
        {"element given to an object that had none",
         [](World&, Scene& s) {
             // The cover is out of the way here, so the bare object is the one that starts to take
             // touches when it gets an image.
             s.cover->gameObject()->SetActive(false);
             s.extra.push_back(UiFactory::CreateRect("Bare", s.layer, {0, 0}, {400, 400})->gameObject());
         },
         [](World&, Scene& s) { s.extra.back()->AddComponent<Image>(); }, true, false},
        {"canvas group that lets touches through", [](World&, Scene&) {},
         [](World&, Scene& s) { s.layer->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, false, true},
        {"nested canvas switched off", [](World&, Scene& s) { s.layer->AddComponent<Canvas>(); },
         [](World&, Scene& s) { s.layer->GetComponent<Canvas>()->SetEnabled(false); }, false, true},
        {"nested canvas switched on",
         [](World&, Scene& s) { s.layer->AddComponent<Canvas>()->SetEnabled(false); },
         [](World&, Scene& s) { s.layer->GetComponent<Canvas>()->SetEnabled(true); }, true, false},
        {"moved under a canvas below",
         [](World& w, Scene& s) {
             // Order -5 lies below the fixture's canvas, so moving the layer there uncovers the
             // button.
             s.extra.push_back(UiFactory::CreateCanvas(w, "Below", {1080, 1920}, 0, -5)->gameObject());
         },
         [](World&, Scene& s) { s.layer->SetParent(s.extra.back(), false); }, false, true},
        {"moved under the canvas from outside",
         [](World& w, Scene& s) {
             // The order of these two matters: the change picks the canvas with front(), while
             // back() is the plain object, with no canvas above it, where the layer waits.
             s.extra.push_back(UiFactory::CreateCanvas(w, "Above", {1080, 1920}, 0, 10)->gameObject());
             s.extra.push_back(w.CreateObject("Outside"));
             s.layer->SetParent(s.extra.back(), false);
         },
         [](World&, Scene& s) { s.layer->SetParent(s.extra.front(), false); }, true, false},
        {"a switched-off canvas above its canvas taken away",
         [](World& w, Scene& s) {
             // The disabled canvas on the holder keeps the whole branch from taking touches,
             // although the canvas at order 10 below it is enabled. Once the disabled one is
             // destroyed, the cover starts to take them.
             GameObject* holder = w.CreateObject("Holder");
             holder->AddComponent<Canvas>()->SetEnabled(false);
             GameObject* top = UiFactory::CreateCanvas(w, "Top", {1080, 1920}, 0, 10)->gameObject();
             top->SetParent(holder, false);
             s.layer->SetParent(top, false);
             // Only the holder is listed for clearing up, since the other canvas hangs below it.
             s.extra.push_back(holder);
         },
         [](World& w, Scene& s) { w.Destroy(s.extra.back()->GetComponent<Canvas>()); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.layer = UiFactory::CreateRect("Layer", canvas->gameObject(), {0, 0}, {1080, 1920})->gameObject();
        s.cover = UiFactory::CreateImage("Cover", s.layer, {0, 0}, {400, 400});
        c.prepare(*world, s);
        clicks = 0;
        Touch(Centre, Centre);
        EXPECT_EQ(clicks, c.clickedBefore ? 1 : 0);
        c.change(*world, s);
        // Gives a destroyed component a frame to go before the second tap.
        Frames(1);
        Touch(Centre, Centre);
        // The count runs on over both taps: a case marked false, true goes from 0 to 1, and one
        // marked true, false stays at 1.
        EXPECT_EQ(clicks, (c.clickedBefore ? 1 : 0) + (c.clickedAfter ? 1 : 0));
        // The layer and the extras go before the next case, so that each one starts with the
        // button uncovered.
        world->Destroy(s.layer);
        for (GameObject* o : s.extra)
            world->Destroy(o);
        Frames(1);
    }

    // The controls a focus can reach, once a control is switched on again.
    std::vector<Selectable*> focusable;
    // Here only the component's own switch changes between the two looks, first off and then on.
    button->SetEnabled(false);
    EventSystem::CollectFocusable(focusable);
    EXPECT_TRUE(focusable.empty());
    button->SetEnabled(true);
    EventSystem::CollectFocusable(focusable);
    EXPECT_EQ(focusable, (std::vector<Selectable*>{button}));
}
