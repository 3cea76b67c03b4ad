/*
 * Draws small worlds into a 100 x 200 offscreen picture and compares single pixels with colours
 * worked out by hand. A test places sprites or UI, changes their state or the camera's, then
 * draws: At draws the world anew and reads one world point, while PixelAt reads whatever was drawn
 * last. World, camera and renderer are shared through the fixture and set up afresh for each test.
 * Some tests count draws, uploads or scaled copies instead of colours, and the last one builds the
 * same scene three times and compares whole pictures.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTrail.h"
#include "engine/system/StaticReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/TestWorld.h"

#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace {
// A 100 x 200 screen; the camera shows 10 px per world unit, world (0,0) at pixel (50, 100).
class RenderTest : public TestWorld {
  protected:
    // The orthographic size is half the view's height: 20 units over 200 pixels give 10 pixels per
    // unit. The camera stands at z -10, so a sprite at z 0 is 10 units in front of it and a larger
    // z is farther away.
    void SetUp() override {
        Screen::SetSize(100, 200);
        GameObject* o = world->CreateObject("Main Camera");
        o->tag = "MainCamera";
        o->transform.SetLocalPosition({0, 0, -10});
        camera = o->AddComponent<Camera>();
        camera->orthographicSize = 10;
        camera->backgroundColor = Color(0, 0, 1);
        renderer = Renderer::CreateOffscreen(100, 200);
        ASSERT_NE(renderer, nullptr);
    }

    // A square sprite of one colour, 1 x 1 world unit.
    static const Sprite* Square(const std::string& name, Color c) {
        // 10 pixels at 10 per unit make one unit, so the scale passed to Place is the sprite's
        // size in world units.
        return Sprite::Create(name, SpriteRecipe(10, 10).Rect(0, 0, 10, 10, c), 10);
    }
    // With the default scale a Square reaches 2 units from its centre, pixels 30 to 70 across when
    // placed at the origin. The renderer component is returned so that a test can change it
    // between draws.
    SpriteRenderer* Place(const std::string& name, const Sprite* s, Vector3 pos, Vector3 scale = {4, 4, 1}) {
        GameObject* o = world->CreateObject(name);
        o->transform.SetLocalPosition(pos);
        o->transform.SetLocalScale(scale);
        return o->AddComponent<SpriteRenderer>(s);
    }
    // The picture's pixel at a world point.
    Color At(Vector2 worldPoint) {
        // Drawing at each call lets a test change a field and see the effect at once, but it also
        // adds to the renderer's counts.
        renderer->Draw(*world);
        Vector3 s = camera->WorldToScreenPoint(worldPoint);
        // Screen y counts from the bottom and picture rows from the top. World (0, 3) is screen y
        // 130 and so row 200 - 1 - 130 = 69. The point must lie inside the view: its very top
        // edge, y 200, would give row -1.
        return renderer->PixelAt(int(s.x), Screen::height() - 1 - int(s.y));
    }

    // Belongs to an object of the current world, so it has to be set again whenever the world is
    // replaced.
    Camera* camera = nullptr;
    std::unique_ptr<Renderer> renderer;
};

// A channel may be two of 255 levels off, but not three: half of 255 can come out as 127 or 128,
// and blending rounds too. Alpha is not compared.
MATCHER_P3(IsRgb, r, g, b, "") {
    auto near = [](float a, float e) { return std::abs(a - e) <= 2.5f / 255.0f; };
    *result_listener << "rgb(" << arg.r * 255 << ", " << arg.g * 255 << ", " << arg.b * 255 << ")";
    return near(arg.r, r) && near(arg.g, g) && near(arg.b, b);
}
} // namespace

TEST_F(RenderTest, SpriteColourTintAndBackground) {
    // The tint multiplies the texture: white times (1, 1, 0) is yellow.
    Place("white", Square("rt_white", Color::white()), {0, 0, 0})->color = Color(1, 1, 0);
    EXPECT_THAT(At({0, 0}), IsRgb(1, 1, 0));
    EXPECT_THAT(At({3, 0}), IsRgb(0, 0, 1)); // outside the 4 x 4 square
}

TEST_F(RenderTest, GreyMaterialRendersGreyAndRedMaterialRed) {
    SpriteRenderer* r = Place("s", Square("rt_orange", Color(1, 0.5f, 0)), {0, 0, 0});
    r->material = Material::GreyScale();
    Color grey = At({0, 0});
    EXPECT_NEAR(grey.r, grey.g, 1.5f / 255);
    EXPECT_NEAR(grey.g, grey.b, 1.5f / 255);
    // Weighted brightness of the orange: 0.299 + 0.587 * 0.5 = 0.5925, about level 151. Its blue
    // is 0 and adds nothing.
    EXPECT_NEAR(grey.r, 0.299f + 0.587f * 0.5f, 2.0f / 255);
    r->material = Material::RedScale();
    Color red = At({0, 0});
    // Bounds instead of exact values: red must dominate while green and blue stay low and equal.
    EXPECT_GT(red.r, 0.5f);
    EXPECT_LT(red.g, 0.3f);
    EXPECT_NEAR(red.g, red.b, 1.5f / 255);
    // Going back to the default must bring the orange back, so the materials may not alter the
    // sprite's own pixels.
    r->material = Material::SpritesDefault();
    EXPECT_THAT(At({0, 0}), IsRgb(1, 0.5f, 0));
}

TEST_F(RenderTest, HalfAlphaBlendsWithWhatIsBehind) {
    // At z 1 the white square is farther from the camera than the red one at z 0, so the red is
    // blended over it: half of (1, 0, 0) plus half of (1, 1, 1) is (1, 0.5, 0.5).
    Place("back", Square("rt_white2", Color::white()), {0, 0, 1});
    SpriteRenderer* front = Place("front", Square("rt_red", Color::red()), {0, 0, 0}, {2, 2, 1});
    front->color.a = 0.5f;
    EXPECT_THAT(At({0, 0}), IsRgb(1, 0.5f, 0.5f)); // red over white
    EXPECT_THAT(At({1.5f, 0}), IsRgb(1, 1, 1));    // white alone
    // The white square ends at y 2. The red one now covers y 2 to 4, where just the background is
    // behind it.
    front->transform().SetLocalPosition({0, 3, 0});
    EXPECT_THAT(At({0, 3}), IsRgb(0.5f, 0, 0.5f)); // red over the blue background
    front->color.a = 0;
    EXPECT_THAT(At({0, 3}), IsRgb(0, 0, 1));
}

TEST_F(RenderTest, LayerLeftOutOfTheCullingMaskIsNotDrawn) {
    SpriteRenderer* r = Place("s", Square("rt_green", Color::green()), {0, 0, 0});
    r->gameObject()->layer = 9;
    EXPECT_THAT(At({0, 0}), IsRgb(0, 1, 0));
    // Bit 9 stands for layer 9. This mask has every bit but that one, and the next has that one
    // alone.
    camera->cullingMask = ~(1 << 9);
    EXPECT_THAT(At({0, 0}), IsRgb(0, 0, 1));
    camera->cullingMask = 1 << 9;
    EXPECT_THAT(At({0, 0}), IsRgb(0, 1, 0));
}

TEST_F(RenderTest, DrawingOrderBySortingLayerOrderThenDepth) {
    const Sprite* red = Square("rt_red2", Color::red());
    const Sprite* green = Square("rt_green2", Color::green());
    SpriteRenderer* a = Place("a", red, {0, 0, 0});
    SpriteRenderer* b = Place("b", green, {0, 0, 0});
    EXPECT_THAT(At({0, 0}), IsRgb(0, 1, 0)); // same everything: the later one on top
    // A higher order beats the later creation that decided the tie above.
    a->sortingOrder = 1;
    EXPECT_THAT(At({0, 0}), IsRgb(1, 0, 0));
    // The sorting layer is compared before the order: b wins with order 0 against a's 1.
    b->sortingLayer = SortingLayer::Foreground;
    EXPECT_THAT(At({0, 0}), IsRgb(0, 1, 0));
    // Layer and order are made equal again so that depth alone decides. From the camera at z -10,
    // b is 10 away, while a is first 12 and then 8.
    b->sortingLayer = SortingLayer::Default;
    b->sortingOrder = 1;
    a->transform().SetLocalPosition({0, 0, 2}); // farther away: behind
    EXPECT_THAT(At({0, 0}), IsRgb(0, 1, 0));
    a->transform().SetLocalPosition({0, 0, -2});
    EXPECT_THAT(At({0, 0}), IsRgb(1, 0, 0));
    a->gameObject()->SetActive(false);
    EXPECT_THAT(At({0, 0}), IsRgb(0, 1, 0));
}

TEST_F(RenderTest, FlipsAndCameraTurnMirrorThePicture) {
    // At scale 4 the red half covers x -2 to 0 and the green half 0 to 2, so the points at -1 and
    // 1 lie in the middle of each.
    const Sprite* halves = Sprite::Create(
        "rt_halves", SpriteRecipe(10, 10).Rect(0, 0, 5, 10, Color::red()).Rect(5, 0, 5, 10, Color::green()),
        10);
    SpriteRenderer* r = Place("s", halves, {0, 0, 0});
    EXPECT_THAT(At({-1, 0}), IsRgb(1, 0, 0));
    EXPECT_THAT(At({1, 0}), IsRgb(0, 1, 0));
    r->flipX = true;
    EXPECT_THAT(At({-1, 0}), IsRgb(0, 1, 0));
    r->flipX = false;
    // Upside down, the left half of the sprite shows on the right of the screen.
    camera->transform().SetLocalEulerAngles({0, 0, 180});
    // Read by pixel, not through At: At would map the world point through the turned camera as
    // well and land on the same part of the sprite, hiding the turn. Pixel 60 is one unit right of
    // the centre and now shows the sprite's point at x -1.
    renderer->Draw(*world);
    EXPECT_THAT(renderer->PixelAt(60, 100), IsRgb(1, 0, 0));
    EXPECT_THAT(renderer->PixelAt(40, 100), IsRgb(0, 1, 0));
}

TEST_F(RenderTest, SpritesReachingOffScreenShowTheSameTexelsAsWhenWhollyOnScreen) {
    // Halves of two colours, blown up past the screen's edges, farther on one side than on the other;
    // the seam stays where the sprite's middle is, flipped or not, and the screen stays covered.
    const Sprite* across = Sprite::Create(
        "rt_big_across",
        SpriteRecipe(40, 40).Rect(0, 0, 20, 40, Color::red()).Rect(20, 0, 20, 40, Color::green()), 40);
    // The recipe's y counts upwards: the rectangle starting at 0 is the lower half, so unflipped
    // blue lies below the seam.
    const Sprite* up = Sprite::Create(
        "rt_big_up",
        SpriteRecipe(40, 40).Rect(0, 0, 40, 20, Color::blue()).Rect(0, 20, 40, 20, Color(1, 1, 0)), 40);
    // None of the sprites' colours is black, so a black corner means a part of the screen was left
    // uncovered.
    camera->backgroundColor = Color::black();
    struct Case {
        const Sprite* sprite;
        bool flipX, flipY;
        Vector3 pos, scale;
        Vector2 before, after; // world points either side of the seam
        Color beforeColour, afterColour;
    };
    // The wide sprite covers x -7 to 13 on a view of -5 to 5, reaching 2 units past the left edge
    // and 8 past the right, with its seam at x 3. The tall one covers y -14 to 26 on a view of -10
    // to 10, with its seam at y 6.
    const Case cases[] = {
        {across, false, false, {3, 0, 0}, {20, 40, 1}, {2, 0}, {4, 0}, Color::red(), Color::green()},
        {across, true, false, {3, 0, 0}, {20, 40, 1}, {2, 0}, {4, 0}, Color::green(), Color::red()},
        {up, false, false, {0, 6, 0}, {40, 40, 1}, {0, 4.5f}, {0, 7.5f}, Color::blue(), Color(1, 1, 0)},
        {up, false, true, {0, 6, 0}, {40, 40, 1}, {0, 4.5f}, {0, 7.5f}, Color(1, 1, 0), Color::blue()},
    };
    // One renderer serves all cases, so the loop sets every field a case can differ in; a flip
    // left over from the case before would swap the colours.
    SpriteRenderer* r = Place("big", across, {0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sprite->name()) + (c.flipX ? " flipX" : "") + (c.flipY ? " flipY" : ""));
        r->sprite = c.sprite;
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        r->transform().SetLocalPosition(c.pos);
        r->transform().SetLocalScale(c.scale);
        const Color& b = c.beforeColour;
        const Color& a = c.afterColour;
        EXPECT_THAT(At(c.before), IsRgb(b.r, b.g, b.b));
        EXPECT_THAT(At(c.after), IsRgb(a.r, a.g, a.b));
        // Reads the corners of the picture that the last At drew.
        for (auto [x, y] : {std::pair{0, 0}, {99, 0}, {0, 199}, {99, 199}})
            EXPECT_THAT(renderer->PixelAt(x, y), ::testing::Not(IsRgb(0, 0, 0))) << x << ", " << y;
    }
}

TEST_F(RenderTest, RotatedSpriteIsDrawnTurned) {
    const Sprite* bar = Square("rt_bar", Color::white());
    // 8 units wide and 1 high: (3, 0) is inside and (0, 3) outside until the quarter turn swaps
    // them.
    SpriteRenderer* r = Place("bar", bar, {0, 0, 0}, {8, 1, 1});
    EXPECT_THAT(At({3, 0}), IsRgb(1, 1, 1));
    EXPECT_THAT(At({0, 3}), IsRgb(0, 0, 1));
    r->transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_THAT(At({3, 0}), IsRgb(0, 0, 1));
    EXPECT_THAT(At({0, 3}), IsRgb(1, 1, 1));
}

TEST_F(RenderTest, PerspectiveCueDrawsFartherSpritesSmaller) {
    Place("s", Square("rt_depth", Color::white()), {0, 0, 0}); // 4 x 4 units
    camera->perspectiveCue = true;
    // The sprite is 10 from the camera, equal to the cue distance, and keeps its true size. At z
    // 10 it is 20 away and is drawn at 10 / 20 = half size, pixels 40 to 60 instead of 30 to 70.
    camera->cueDistance = 10;
    EXPECT_THAT(At({1.5f, 0}), IsRgb(1, 1, 1));
    SpriteRenderer* far = SpriteRenderer::enabledRenderers().front();
    far->transform().SetLocalPosition({0, 0, 10}); // twice as far: 2 x 2
    renderer->Draw(*world);
    // Pixel 65 was inside the sprite at full size and is outside at half size; pixel 58 is inside
    // at both.
    EXPECT_THAT(renderer->PixelAt(50 + 15, 100), IsRgb(0, 0, 1));
    EXPECT_THAT(renderer->PixelAt(50 + 8, 100), IsRgb(1, 1, 1));
}

TEST_F(RenderTest, SpriteTexturesAreMadeOncePerMaterial) {
    const Sprite* s = Square("rt_once", Color::white());
    SpriteRenderer* a = Place("a", s, {-2, 0, 0});
    Place("b", s, {2, 0, 0});
    renderer->Draw(*world);
    renderer->Draw(*world);
    // Two renderers sharing a sprite and material, drawn twice, cost one upload.
    EXPECT_EQ(renderer->spriteUploads(), 1);
    // Grey needs a texture of its own, while b goes on using the first.
    a->material = Material::GreyScale();
    renderer->Draw(*world);
    renderer->Draw(*world);
    EXPECT_EQ(renderer->spriteUploads(), 2);
}

TEST_F(RenderTest, ScaledCopiesDrawTheSamePictureAndFollowTheSprite) {
    // Red on the left half, green on the right: where the halves meet shows the size drawn.
    const Sprite* halves = Sprite::Create(
        "rt_scaled", SpriteRecipe(10, 10).Rect(0, 0, 5, 10, Color::red()).Rect(5, 0, 5, 10, Color::green()), 10);
    SpriteRenderer* r = Place("s", halves, {0, 0, 0}, {10, 10, 1}); // 100 px wide, pixel 0 to 100
    auto row = [&] {
        renderer->Draw(*world);
        std::vector<Color> px;
        for (int x = 0; x < 100; ++x)
            px.push_back(renderer->PixelAt(x, 100));
        return px;
    };
    // The first draw is kept as the standard that the draws using a scaled copy must match.
    std::vector<Color> stretched = row();
    EXPECT_EQ(renderer->scaledCopies(), 0); // seen once: stretched as it is drawn
    for (int draw = 0; draw < 2; ++draw) {
        std::vector<Color> copied = row();
        for (int x = 0; x < 100; ++x)
            EXPECT_THAT(copied[x], IsRgb(stretched[x].r, stretched[x].g, stretched[x].b)) << "x " << x;
    }
    EXPECT_EQ(renderer->scaledCopies(), 1);
    // The copy made for 100 pixels no longer fits. If it were still used, pixel 95, checked
    // through x 4.5, would show green instead of the background.
    r->transform().SetLocalScale({8, 8, 1}); // 80 px wide, pixel 10 to 90, halves meeting at 50
    EXPECT_THAT(At({0.5f, 0}), IsRgb(0, 1, 0));
    EXPECT_THAT(At({-0.5f, 0}), IsRgb(1, 0, 0));
    EXPECT_THAT(At({4.5f, 0}), IsRgb(0, 0, 1));
    // Each At is a draw, so by now the new size has been seen often enough for a second copy,
    // which must show the same colour.
    EXPECT_THAT(At({0.5f, 0}), IsRgb(0, 1, 0)); // with the new size's copy
    EXPECT_EQ(renderer->scaledCopies(), 2);
}

TEST_F(RenderTest, CanvasDrawsOverTheWorld) {
    // 10 x 20 units fill the whole view, so the red shows wherever the canvas leaves it uncovered.
    Place("s", Square("rt_red3", Color::red()), {0, 0, 0}, {10, 20, 1});
    Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas", {100, 200}, 0);
    Image* img =
        UiFactory::CreateImage("Panel", canvas->gameObject(), {0, 0}, {20, 20}, nullptr, Color::green());
    renderer->Draw(*world);
    // The 20 x 20 panel sits in the centre and covers rows 90 to 110; row 80 is outside it.
    EXPECT_THAT(renderer->PixelAt(50, 100), IsRgb(0, 1, 0));
    EXPECT_THAT(renderer->PixelAt(50, 80), IsRgb(1, 0, 0));
    img->SetEnabled(false);
    renderer->Draw(*world);
    EXPECT_THAT(renderer->PixelAt(50, 100), IsRgb(1, 0, 0));
}

TEST_F(RenderTest, RenderSystemDrawsOnlyWhenAskedTo) {
    Place("s", Square("rt_green3", Color::green()), {0, 0, 0});
    auto* system = world->GetOrAddSystem<RenderSystem>();
    system->SetTarget(renderer.get());
    // Frames still advance with drawing off, but the target's draw count must stay at 0.
    system->SetDrawing(false);
    Frames(3);
    EXPECT_EQ(renderer->drawCount(), 0);
    system->SetDrawing(true);
    Frames(1);
    EXPECT_EQ(renderer->drawCount(), 1);
    EXPECT_THAT(renderer->PixelAt(50, 100), IsRgb(0, 1, 0));
    // The system was given a bare pointer, so it is cleared while the renderer still exists.
    system->SetTarget(nullptr);
}

TEST_F(RenderTest, HeadlessScreenshotHasTheSceneColoursAtKnownPixels) {
    // A small scene: blue sky, a red square left of centre, a yellow one right, a green bar on an overlay.
    Place("red", Square("rt_shot_red", Color::red()), {-2.5f, 0, 0});
    // The squares cover pixels 5 to 45 and 55 to 95, leaving a strip of sky between them at pixel
    // 50.
    Place("yellow", Square("rt_shot_yellow", Color(1, 1, 0)), {2.5f, 0, 0});
    Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas", {100, 200}, 0);
    Image* bar =
        UiFactory::CreateImage("Bar", canvas->gameObject(), {0, 0}, {100, 20}, nullptr, Color::green());
    bar->rectTransform()->AnchorAt({0.5f, 0});
    auto* system = world->GetOrAddSystem<RenderSystem>();
    system->SetTarget(renderer.get());
    Frames(2);
    system->SetTarget(nullptr);

    // The process id keeps test processes running side by side from writing the same file.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("smashwall_render_test_shot_" + std::to_string(getpid()) + ".png"))
                           .string();
    // Removes a leftover first, so that an old picture cannot pass for the one saved now.
    std::filesystem::remove(path);
    ASSERT_TRUE(renderer->SavePNG(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Fixes the byte order to R, G, B, A, whatever format the loader chose; pixel() below relies
    // on 4 bytes in that order.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 100);
    EXPECT_EQ(png->h, 200);
    auto pixel = [&](int x, int y) {
        // Rows are stepped by pitch because SDL may pad them beyond width * 4 bytes.
        const Uint8* p = static_cast<const Uint8*>(png->pixels) + y * png->pitch + x * 4;
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
    };
    EXPECT_THAT(pixel(25, 100), IsRgb(1, 0, 0)); // world (-2.5, 0)
    EXPECT_THAT(pixel(75, 100), IsRgb(1, 1, 0)); // world (2.5, 0)
    EXPECT_THAT(pixel(50, 100), IsRgb(0, 0, 1)); // between them: sky
    EXPECT_THAT(pixel(50, 5), IsRgb(0, 0, 1));   // top
    EXPECT_THAT(pixel(50, 195), IsRgb(0, 1, 0)); // the bar along the bottom
    EXPECT_FLOAT_EQ(pixel(0, 0).a, 1.0f);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
}

TEST_F(RenderTest, HeadlessFramesNobodyDrawsStillEndInTheSamePicture) {
    // A moving leader with a two-ghost trail and a screen element moved through its anchored position:
    // what a headless run skips for frames nobody sees must be there in the frame that is drawn.
    enum class Run { Window, HeadlessDrawnAfter, HeadlessLastFrameDrawn };
    // Builds the scene in a new world, runs 12 frames and returns the picture. The runs differ
    // just in when they draw: Window at each frame, HeadlessLastFrameDrawn at the last one,
    // HeadlessDrawnAfter by a direct Draw once the frames are over.
    auto picture = [&](Run run) {
        // The old world goes before the static state is reset, and the new one is made after it,
        // so nothing carries over from the run before.
        world.reset();
        StaticReset::ResetAll();
        Screen::SetSize(100, 200);
        NewWorld();
        // Set before any object is created, so that the whole run sees the same mode.
        Application::SetHeadless(run != Run::Window);
        GameObject* cam = world->CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform.SetLocalPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 10;
        camera->backgroundColor = Color(0, 0, 1);
        renderer = Renderer::CreateOffscreen(100, 200);

        GameObject* leader = world->CreateObject("leader");
        leader->transform.SetLocalPosition({-4, 0, 0});
        leader->AddComponent<SpriteRenderer>(Square("rt_trail_lead", Color::white()));
        GameObject* trailObject = world->CreateObject("trail", leader);
        auto* trail = trailObject->AddComponent<SpriteTrail>();
        trail->FramesPerGhost = 2;
        trail->StartAlpha = 1;
        for (int i = 0; i < 2; ++i) {
            GameObject* g = world->CreateObject("ghost" + std::to_string(i), trailObject);
            auto* r = g->AddComponent<SpriteRenderer>(Square("rt_trail_ghost", Color::red()));
            // Puts the ghosts behind the leader where they overlap.
            r->sortingOrder = -1;
            trail->Ghosts.push_back(r);
        }
        Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas", {100, 200}, 0);
        Image* box =
            UiFactory::CreateImage("Box", canvas->gameObject(), {0, 0}, {20, 20}, nullptr, Color::green());
        trailObject->SetActive(false); // shown anew once its ghosts are there, as the game does
        trailObject->SetActive(true);
        auto* system = world->GetOrAddSystem<RenderSystem>();
        system->SetDrawing(run == Run::Window);
        if (run != Run::HeadlessDrawnAfter) system->SetTarget(renderer.get());
        for (int f = 0; f < 12; ++f) {
            // At the last frame, f = 11, the leader is at x -4 + 5.5 = 1.5, pixel 65, and the box
            // is offset by -30 + 55 = 25 and 40 from the centre, pixel (75, 60).
            leader->transform.SetLocalPosition({-4 + 0.5f * float(f), 0, 0});
            box->rectTransform()->anchoredPosition = {-30 + 5.0f * float(f), 40};
            // Switched before the frame runs, so that frame 11 itself is drawn.
            if (run == Run::HeadlessLastFrameDrawn) system->SetDrawing(f == 11);
            Frames(1);
        }
        if (run == Run::HeadlessDrawnAfter) renderer->Draw(*world);
        system->SetTarget(nullptr);
        std::vector<Color> pixels;
        // Every second pixel each way is enough to compare: 50 x 100 samples.
        for (int y = 0; y < 200; y += 2)
            for (int x = 0; x < 100; x += 2)
                pixels.push_back(renderer->PixelAt(x, y));
        // The mode is static state and would otherwise stay on for the tests that follow.
        Application::SetHeadless(false);
        return pixels;
    };
    // Each call replaces the renderer, so the pixel checks below have to come before the headless
    // runs.
    std::vector<Color> window = picture(Run::Window);
    // The trail shows behind the leader and the box where it was last put.
    EXPECT_THAT(renderer->PixelAt(50 + 15 - 10, 100), IsRgb(1, 0, 0));
    EXPECT_THAT(renderer->PixelAt(50 + 25, 100 - 40), IsRgb(0, 1, 0));
    // Compared exactly, without IsRgb's tolerance: the same scene state must give the same pixels.
    EXPECT_EQ(picture(Run::HeadlessDrawnAfter), window);
    EXPECT_EQ(picture(Run::HeadlessLastFrameDrawn), window);
}
