/*
 * Supplies the parts menu scenes share: camera, canvas, input, the fades between scenes, and
 * buttons that live in the world with their text on a canvas. BuildSceneFlow puts the fades on a
 * canvas above the others and gives the hidden fade-out overlay to the SceneLoader.
 * BuildWorldButton returns the pieces of a button, and LoadSceneOnTap turns them into a scene
 * change, using the input handler and the overlay made earlier. World and canvas positions are
 * tied by one scale factor, so both must stay centred on the same point.
 */
#include "scenes/SceneFlowBuilder.h"

#include "app/FadeLevel.h"
#include "app/Fader.h"
#include "app/LoadSceneButton.h"
#include "app/RandomLoadingText.h"
#include "app/SceneLoader.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapProxy.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "rally/InputHandler.h"
#include "scenes/ControllerCache.h"
#include "services/AnalyticsSceneLoaded.h"
#include "ui/WorldFollowsRect.h"

#include <cmath>
#include <memory>

namespace {
// Fades the overlay in over `seconds` as soon as it is activated.
std::shared_ptr<const AnimatorController> FadeOutController(float seconds) {
    static ControllerCache<float> made; // once per process for each length
    return made.Get(seconds, [seconds] {
        // The property is registered before a curve names it. Both fade controllers do this, so
        // either can be built first.
        FadeLevel::RegisterProperty();
        auto clip = AnimationClip::Make("fade_out_overlay", seconds);
        clip->Curve("", FadeLevel::ValueProperty, {{0, 0}, {seconds, 1}});
        auto c = AnimatorController::Make("fade_out_overlay");
        c->AddLayer("Base Layer").AddState("fade_out", clip);
        return c;
    });
}

// Covers the screen until the trigger "fade_out", then fades away in one second.
std::shared_ptr<const AnimatorController> FadeInController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        FadeLevel::RegisterProperty();
        // A flat looping clip holds the cover at full strength for as long as the trigger takes to
        // come, so a slow start of the scene stays hidden.
        auto shown = AnimationClip::Make("fader_shown", 1, true);
        shown->Curve("", FadeLevel::ValueProperty, {{0, 1}, {1, 1}});
        auto fading = AnimationClip::Make("fader_fade_out", 1);
        fading->Curve("", FadeLevel::ValueProperty, {{0, 1}, {1, 0}}, KeyInterpolation::Smooth);
        auto c = AnimatorController::Make("fader");
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("shown", shown).Loop(true);
        layer.AddState("fade_out", fading);
        layer.AddTransition("shown", "fade_out").OnTrigger(Fader::FadeOutTrigger);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

GameObject* FullScreenImage(const std::string& name, GameObject* parent, Color color) {
    Image* image = UiFactory::CreateImage(name, parent, {0, 0}, {0, 0}, nullptr, color);
    image->rectTransform()->Stretch();
    return image->gameObject();
}

// `size` is in world units at 100 pixels each: 3 by 1 gives "menu_button_300x100" with a corner
// radius of 30. The size is in the name, so equal buttons share a sprite and different ones never
// collide.
const Sprite* ButtonSprite(Vector2 size) {
    int w = int(std::lround(size.x * 100)), h = int(std::lround(size.y * 100));
    std::string name = "menu_button_" + std::to_string(w) + "x" + std::to_string(h);
    if (const Sprite* s = Sprite::Find(name)) return s;
    float r = std::min(w, h) * 0.3f;
    SpriteRecipe recipe(w, h);
    // Only greys and white, so the renderer's colour tints the whole button. The face starts 10
    // pixels up, which leaves a darker lip along the bottom.
    recipe
        .RoundedRect(0, 0, float(w), float(h), r, Color(0.55f, 0.55f, 0.55f)) // rim
        .RoundedRect(0, 10, float(w), float(h - 10), r, Color::white())
        .Gradient(14, h * 0.55f, float(w - 28), h * 0.38f, Color(1, 1, 1, 0), Color(1, 1, 1, 0.45f), true,
                  r * 0.7f);
    return Sprite::Create(name, recipe, 100);
}
} // namespace

Camera* BuildMenuCamera(World& world, Color background) {
    GameObject* obj = world.CreateObject("Main Camera");
    obj->tag = "MainCamera";
    obj->transform.SetLocalPosition({0, 0, -10});
    Camera* cam = obj->AddComponent<Camera>();
    cam->orthographicSize = MenuCameraSize;
    cam->backgroundColor = background;
    return cam;
}

Canvas* BuildMenuCanvas(World& world, const std::string& name, int sortingOrder) {
    Canvas* canvas = UiFactory::CreateCanvas(world, name, {1080, 1920}, 1.0f, sortingOrder);
    // The search includes inactive objects, so a world with several menu canvases still gets a
    // single event system.
    if (!world.FindObjectOfType<EventSystem>(true)) UiFactory::CreateEventSystem(world);
    return canvas;
}

// A pure scale with no offset: the world's origin falls on the canvas centre. This holds while the
// camera stays at x = 0, y = 0, where BuildMenuCamera puts it.
Vector2 CanvasPointOf(Vector2 worldPoint) { return worldPoint * CanvasUnitsPerWorld; }

SceneFlowParts BuildSceneFlow(World& world, const SceneFlowOptions& options) {
    SceneFlowParts parts;
    parts.overlay = BuildMenuCanvas(world, "Fade Canvas", 100);
    GameObject* top = parts.overlay->gameObject();

    // The fade-out overlay, with the loading line in its lower third.
    parts.fadeOut = FullScreenImage("FadeOut", top, options.fadeColor);
    parts.fadeOut->AddComponent<CanvasGroup>()->blocksRaycasts = true;
    // Starts transparent, so the overlay does not flash at full colour before its clip has run.
    parts.fadeOut->AddComponent<FadeLevel>()->SetValue(0);
    // Zero or a negative time selects the loader's default, so the clip is not built with an empty
    // or negative length.
    float fadeSeconds = options.fadeOutTime > 0 ? options.fadeOutTime : SceneLoader::DefaultFadeOutTime;
    parts.fadeOut->AddComponent<Animator>(FadeOutController(fadeSeconds));
    parts.loadingText = UiFactory::CreateText("LoadingText", parts.fadeOut, {0, -560}, {1000, 120},
                                              "Loading...", 58, Color::Rgb(0xf5f6fa));
    parts.loadingText->fontStyle = FontStyle::Bold;
    parts.loadingText->horizontalOverflow = HorizontalWrapMode::Overflow;
    parts.loadingText->gameObject()->AddComponent<RandomLoadingText>();
    parts.fadeOut->SetActive(false);

    GameObject* loaderObj = world.CreateObject("SceneLoader");
    parts.sceneLoader = loaderObj->AddComponent<SceneLoader>();
    parts.sceneLoader->FadeOutObj = parts.fadeOut;
    parts.sceneLoader->fadeOutTime = options.fadeOutTime;
    loaderObj->AddComponent<AnalyticsSceneLoaded>(); // every scene that can be left reports its opening

    if (options.fadeIn) {
        GameObject* fadeIn = FullScreenImage("Fader", top, options.fadeColor);
        // Unlike the fade-out, which blocks taps while the scene is being left, this cover lets
        // them through, so the new scene can be used while it still fades.
        fadeIn->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        fadeIn->AddComponent<FadeLevel>();
        fadeIn->AddComponent<Animator>(FadeInController());
        fadeIn->GetComponent<Image>()->raycastTarget = false;
        parts.fadeIn = fadeIn->AddComponent<Fader>();
    }
    return parts;
}

InputHandler* BuildMenuInput(World& world) {
    return world.CreateObject("InputHandler")->AddComponent<InputHandler>();
}

// The sprite and the collider get the same `size`, so the tap area matches the picture. With a
// null canvas there is just the world object; with an empty label the focus area is made, but no
// text, and nothing that follows it.
WorldButton BuildWorldButton(World& world, GameObject* canvas, const std::string& name, Vector2 position,
                             Vector2 size, Color color, const std::string& label, int fontSize,
                             Color labelColor) {
    WorldButton b;
    b.object = world.CreateObject(name);
    b.object->transform.SetLocalPosition({position.x, position.y, 0});
    b.renderer = b.object->AddComponent<SpriteRenderer>(ButtonSprite(size), color);
    b.renderer->sortingOrder = 20;
    b.box = b.object->AddComponent<BoxCollider2D>(size);
    if (canvas) {
        // Invisible on the canvas over the button, so that the keyboard's and pads' focus reaches it too.
        Image* focus = UiFactory::CreateImage(name + " Focus", canvas, CanvasPointOf(position),
                                              size * CanvasUnitsPerWorld, nullptr, Color(1, 1, 1, 0));
        b.focus = focus->gameObject()->AddComponent<TapProxy>();
        b.focus->target = b.object;
    }
    if (canvas && !label.empty()) {
        // Raised by 4 units because the sprite's face begins above the bottom lip, which puts its
        // middle a little higher than the middle of the box.
        b.label = UiFactory::CreateText(name + " Label", canvas, CanvasPointOf(position) + Vector2{0, 4},
                                        size * CanvasUnitsPerWorld, label, fontSize, labelColor);
        b.label->fontStyle = FontStyle::Bold;
        // The button goes where its label goes when a menu's layout moves or shrinks it.
        auto* follow = b.object->AddComponent<WorldFollowsRect>();
        // The label leads and the button follows, so a layout should move the label; moving the
        // world object directly would work against this component.
        follow->Rect = b.label->rectTransform();
        follow->WorldSize = size;
    }
    return b;
}

// Goes on the button's own object, which is also the target of its focus proxy. Build the button
// and the input handler first, as both pointers are stored here; `fadeOut` is meant to be the
// overlay from BuildSceneFlow.
LoadSceneButton* LoadSceneOnTap(const WorldButton& button, InputHandler* input, const std::string& sceneName,
                                GameObject* fadeOut) {
    auto* load = button.object->AddComponent<LoadSceneButton>();
    load->InputHandler = input;
    load->BoxCollider2D = button.box;
    load->SceneName = sceneName;
    load->FadeOutObj = fadeOut;
    return load;
}
