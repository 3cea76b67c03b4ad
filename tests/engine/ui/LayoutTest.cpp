#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
class LayoutTest : public TestWorld {};

// Compares x and y and ignores z. The default tolerance of a hundredth of a unit absorbs rounding
// from scales such as 2/3.
void ExpectCorner(Vector3 got, float x, float y, float eps = 0.01f) {
    EXPECT_NEAR(got.x, x, eps);
    EXPECT_NEAR(got.y, y, eps);
}
} // namespace

// The blend is geometric, not a plain average: at match 0.5 on 720 x 1600 the ratios 0.667 and
// 0.833 give sqrt(0.5556), about 0.745. On 2160 x 3840 both ratios are 2, so the match value makes
// no difference.
TEST_F(LayoutTest, CanvasScalerBlendsWidthAndHeightRatios) {
    CanvasScaler s;
    s.referenceResolution = {1080, 1920};
    struct Case {
        int w, h;
        float match, expected;
    };
    const Case cases[] = {
        {1080, 1920, 0, 1},
        {1080, 1920, 1, 1},
        {720, 1600, 0, 720.0f / 1080},
        {720, 1600, 1, 1600.0f / 1920},
        {720, 1600, 0.5f, std::sqrt((720.0f / 1080) * (1600.0f / 1920))},
        {2160, 3840, 0.3f, 2},
    };
    for (const Case& c : cases) {
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ComputeScaleFactor(c.w, c.h), c.expected, 1e-4f)
            << c.w << "x" << c.h << " match " << c.match;
    }
    // In this mode the screen size, the reference and the match left over from the loop must have
    // no effect.
    s.uiScaleMode = ScaleMode::ConstantPixelSize;
    s.scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(s.ComputeScaleFactor(720, 1600), 1.5f);
}

TEST_F(LayoutTest, CornersUnderACanvasScalerOnTwoScreens) {
    struct Case {
        int w, h;
        float scale; // with match 0: width ratio
    };
    for (Case c : {Case{1080, 1920, 1}, Case{720, 1600, 720.0f / 1080}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The size is set before the canvas is made, because the scale is checked straight away
        // with no frame in between.
        Screen::SetSize(c.w, c.h);
        Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas", {1080, 1920}, 0);
        GameObject* root = canvas->gameObject();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);

        // A 200 x 100 box, anchored to the bottom centre, pivot at its bottom, 50 units up.
        RectTransform* box = UiFactory::CreateRect("Box", root, {0, 50}, {200, 100});
        // AnchorAt has to move the pivot along with the anchors: the expected bottom edge is at
        // 50, where a centred pivot would put it at 0.
        box->AnchorAt({0.5f, 0});
        auto corners = box->GetWorldCorners();
        // On 720 x 1600 this gives cx 360 and s 0.667, so the box spans x from 293.3 to 426.7 and
        // y from 33.3 to 100.
        float cx = c.w / 2.0f, s = c.scale;
        ExpectCorner(corners[0], cx - 100 * s, 50 * s);
        ExpectCorner(corners[1], cx - 100 * s, 150 * s);
        ExpectCorner(corners[2], cx + 100 * s, 150 * s);
        ExpectCorner(corners[3], cx + 100 * s, 50 * s);
        // On this canvas world units are pixels, so both corner sets must agree.
        auto screen = box->GetScreenCorners();
        for (int i = 0; i < 4; ++i)
            ExpectCorner(screen[i], corners[i].x, corners[i].y);

        // Stretched to the top right quarter with a 10-unit margin inside.
        RectTransform* quarter = UiFactory::CreateRect("Quarter", root, {0, 0}, {0, 0});
        quarter->anchorMin = {0.5f, 0.5f};
        quarter->anchorMax = {1, 1};
        // With the anchors apart, sizeDelta is added to the span between them. On 1080 x 1920 the
        // width is 540 - 20 = 520, and the centred pivot leaves 10 units on each side.
        quarter->sizeDelta = {-20, -20};
        auto q = quarter->GetWorldCorners();
        ExpectCorner(q[0], c.w / 2.0f + 10 * s, c.h / 2.0f + 10 * s);
        ExpectCorner(q[2], c.w - 10 * s, c.h - 10 * s);

        // A child of the box, in its top-left corner; it moves with the box.
        RectTransform* child = UiFactory::CreateRect("Child", box->gameObject(), {0, 0}, {20, 20});
        // Anchor and pivot are both the top-left point, so position zero puts the child's corner 1
        // exactly on the box's corner 1.
        child->anchorMin = child->anchorMax = {0, 1};
        child->pivot = {0, 1};
        ExpectCorner(child->GetWorldCorners()[1], cx - 100 * s, 150 * s);
        // Raising the box from 50 to 60 must lift the child's top from 150 to 160 units, though
        // the child itself is not touched.
        box->SetAnchoredPosition({0, 60});
        ExpectCorner(child->GetWorldCorners()[1], cx - 100 * s, 160 * s);
        // The canvas is removed before the next pass sets another screen size and builds its own.
        world->Destroy(root);
        Frames(1);
    }
}

TEST_F(LayoutTest, ChangingTheReferenceResolutionShrinksTheCanvas) {
    Screen::SetSize(1080, 1920);
    Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas", {1080, 1920}, 1);
    RectTransform* top = UiFactory::CreateRect("Top", canvas->gameObject(), {0, 0}, {100, 100});
    top->AnchorAt({0.5f, 1});
    ExpectCorner(top->GetWorldCorners()[1], 490, 1920);
    // No frame runs between this change and the checks, so the scale and the corners must follow
    // the field as soon as they are read.
    canvas->GetComponent<CanvasScaler>()->referenceResolution.y += 20 * 12; // 2160: scale 1920/2160
    float s = 1920.0f / 2160;
    EXPECT_NEAR(canvas->scaleFactor(), s, 1e-5f);
    // The top edge stays on the screen's top while the box shrinks: about 495.6 and 1831.1 for the
    // bottom-left corner.
    ExpectCorner(top->GetWorldCorners()[0], 540 - 50 * s, 1920 - 100 * s);
}

TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    Screen::SetSize(1080, 1920);
    Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas", {1080, 1920}, 0);
    RectTransform* r = UiFactory::CreateRect("R", canvas->gameObject(), {10, 20}, {100, 100});
    Vector3 p = r->transform().localPosition();
    r->transform().SetLocalPosition({p.x, p.y + 5, p.z});
    // Sync turns a move made on the transform into a change of anchoredPosition, here 20 + 5 = 25.
    // A second call must not add the 5 again.
    r->Sync();
    EXPECT_FLOAT_EQ(r->anchoredPosition.y, 25);
    EXPECT_FLOAT_EQ(r->anchoredPosition.x, 10);
    // Stays put on later syncs.
    r->Sync();
    EXPECT_FLOAT_EQ(r->anchoredPosition.y, 25);
    ExpectCorner(r->GetWorldCorners()[0], 540 + 10 - 50, 960 + 25 - 50);
}

TEST_F(LayoutTest, ScaledAndRotatedElementsHaveTurnedCorners) {
    Screen::SetSize(1080, 1920);
    Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas", {1080, 1920}, 0);
    RectTransform* r = UiFactory::CreateRect("R", canvas->gameObject(), {0, 0}, {200, 100});
    // Scale works about the centred pivot, so the half size of 100 x 50 doubles to 200 x 100.
    r->transform().SetLocalScale({2, 2, 1});
    ExpectCorner(r->GetWorldCorners()[0], 540 - 200, 960 - 100);
    r->transform().SetLocalScale({1, 1, 1});
    // A quarter turn takes the offset (-100, -50) to (50, -100). The scale was put back to 1
    // first, so that only the turn shows.
    r->transform().SetLocalEulerAngles({0, 0, 90});
    auto c = r->GetWorldCorners();
    ExpectCorner(c[0], 540 + 50, 960 - 100); // bottom-left went to the lower right
    // The turned box reaches 50 to each side and 100 up and down. The second point would be inside
    // the unturned box, so a hit test that ignores rotation fails here.
    EXPECT_TRUE(r->ContainsScreenPoint({540 + 40, 960 + 90}));
    EXPECT_FALSE(r->ContainsScreenPoint({540 + 90, 960 + 40}));
}

TEST_F(LayoutTest, WorldSpaceCanvasCornersGoThroughTheCamera) {
    Screen::SetSize(1000, 1000);
    GameObject* camObj = world->CreateObject("cam");
    camObj->transform.SetLocalPosition({0, 0, -10});
    camObj->AddComponent<Camera>()->orthographicSize = 5; // 100 px per unit
    RectTransform* rt = nullptr;
    world->Build([&] { // as a scene builder: fields are set before the canvas wakes
        GameObject* o = world->CreateObject("WorldCanvas");
        rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = {2, 1};
        o->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
        o->transform.SetLocalPosition({1, 1, 0});
    });
    // A 2 x 1 rectangle centred on (1, 1) spans (0, 0.5) to (2, 1.5). The camera looks at the
    // origin from the screen's centre, so at 100 px per unit these become (500, 550) and (700,
    // 650).
    auto world = rt->GetWorldCorners();
    ExpectCorner(world[0], 0, 0.5f);
    auto screen = rt->GetScreenCorners();
    ExpectCorner(screen[0], 500, 550);
    ExpectCorner(screen[2], 700, 650);
}

// The layout remembers who an element lays out against and the canvas's scale: each of those has to
// be looked up again when what it came from changes.
TEST_F(LayoutTest, LayoutFollowsTheScreenTheParentsAndTheCanvases) {
    Screen::SetSize(1080, 1920);
    Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas", {1080, 1920}, 0);
    GameObject* root = canvas->gameObject();
    RectTransform* left = UiFactory::CreateRect("Left", root, {-270, 0}, {540, 1920});
    RectTransform* right = UiFactory::CreateRect("Right", root, {270, 0}, {200, 400});
    // A box stretched over its parent, less 10 units each side.
    RectTransform* box = UiFactory::CreateRect("Box", left->gameObject(), {0, 0}, {-20, -20});
    box->anchorMin = {0, 0};
    box->anchorMax = {1, 1};
    ExpectCorner(box->GetScreenCorners()[0], 10, 10);
    EXPECT_EQ(box->rect().width, 520);

    // The screen halves in width: the canvas scales by half (matching width), the box with it.
    Screen::SetSize(540, 1920);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    ExpectCorner(box->GetScreenCorners()[2], 265, 1435);
    Screen::SetSize(1080, 1920);
    ExpectCorner(box->GetScreenCorners()[2], 530, 1910);

    // Matching height instead, on a screen of another shape.
    Screen::SetSize(1080, 960);
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    Screen::SetSize(1080, 1920);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);

    // Moved to another parent: it stretches over that one.
    box->transform().SetParent(&right->transform(), false);
    EXPECT_EQ(box->parentRect(), right);
    EXPECT_EQ(box->rect().width, 180);
    ExpectCorner(box->GetScreenCorners()[0], 540 + 270 - 90, 960 - 190);
    // Its parent moved and changed its anchors.
    right->anchorMin = right->anchorMax = right->pivot = {1, 1};
    right->anchoredPosition = {0, 0};
    ExpectCorner(box->GetScreenCorners()[2], 1070, 1910);

    // A canvas of its own under the screen canvas: still laid out in its parent.
    box->gameObject()->AddComponent<Canvas>();
    EXPECT_EQ(box->GetComponent<Canvas>()->rootCanvas(), canvas);
    EXPECT_FALSE(box->GetComponent<Canvas>()->isRootCanvas());
    ExpectCorner(box->GetScreenCorners()[2], 1070, 1910);

    // A free element made a canvas of its own: it covers the screen from then on, and its scale comes
    // from a scaler added later.
    RectTransform* free = world->CreateObject("Free")->AddComponent<RectTransform>();
    EXPECT_EQ(free->rect().width, 100);
    auto* freeCanvas = free->gameObject()->AddComponent<Canvas>();
    Screen::SetSize(540, 960);
    EXPECT_EQ(free->rect().width, 540);
    free->gameObject()->AddComponent<CanvasScaler>(); // 1080 x 1920, matching width
    EXPECT_FLOAT_EQ(freeCanvas->scaleFactor(), 0.5f);
    EXPECT_EQ(free->rect().width, 1080);
    Screen::SetSize(1080, 1920);

    // The screen canvas put under a world-space canvas: that one is the root now, drawn through the camera.
    GameObject* camObj = world->CreateObject("cam");
    camObj->transform.SetLocalPosition({0, 0, -10});
    camObj->AddComponent<Camera>()->orthographicSize = 960; // one unit a pixel
    GameObject* worldCanvas = world->CreateObject("WorldCanvas");
    worldCanvas->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    root->transform.SetParent(&worldCanvas->transform, false);
    EXPECT_FALSE(canvas->isRootCanvas());
    EXPECT_EQ(box->GetComponent<Canvas>()->rootCanvas(), worldCanvas->GetComponent<Canvas>());
    EXPECT_NE(box->GetScreenCorners()[2].x, box->GetWorldCorners()[2].x);
}
