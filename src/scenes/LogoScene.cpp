/*
 * Builds the opening logo scene, which plays a short animation and then moves on. Control runs
 * through the animation: PlayAfterConsentCheck holds the logo's renderer, animator and chime, all
 * switched off here, and the event at the end of the clip asks for the next scene. As long as the
 * animator is off, that event cannot fire, so the scene waits. The scene flow must be built before
 * the logo, whose component needs its loader.
 */
#include "scenes/LogoScene.h"

#include "app/ResetTimeScale.h"
#include "app/ZorvLogo.h"
#include "app/limitFramerate.h"
#include "bosses/ResetBossesFromPrevVersion.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scenes/AdsBuilder.h"
#include "scenes/MenuArt.h"
#include "scenes/MenuSounds.h"
#include "scenes/SceneFlowBuilder.h"
#include "services/AnalyticsInit.h"
#include "services/AttributionAppOpen.h"
#include "services/PlayAfterConsentCheck.h"

namespace {
// Sets the clip length, the final scale key and the closing event together. It must stay above
// 2.1, the time of the last fixed key.
inline constexpr float LogoAnimationSeconds = 2.4f;

std::shared_ptr<const AnimatorController> LogoController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = AnimationClip::Make("publisher_logo", LogoAnimationSeconds);
        // Pops in with an overshoot to 1.12, rests at full size from 0.7 to 1.9 s, then gives one
        // small pulse before the scene changes.
        clip->Scale("",
                    {{0, {0.2f, 0.2f}},
                     {0.35f, {1.12f, 1.12f}},
                     {0.55f, {0.95f, 0.95f}},
                     {0.7f, {1, 1}},
                     {1.9f, {1, 1}},
                     {2.1f, {1.06f, 1.06f}},
                     {LogoAnimationSeconds, {1, 1}}},
                    KeyInterpolation::Smooth)
            .RotationZ("", {{0, -25}, {0.45f, 4}, {0.7f, 0}})
            .Position("Shine", {{0, {-2.2f, 2.2f}}, {0.8f, {-2.2f, 2.2f}}, {1.5f, {2.2f, -2.2f}}})
            .Event(LogoAnimationSeconds, "LoadSplash");
        auto c = AnimatorController::Make("publisher_logo");
        // The single state has no transitions, so the clip's last event is the way onward.
        c->AddLayer("Base Layer").AddState("logo", clip);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}
} // namespace

void BuildLogoScene(World& world) {
    // AddComponent returns the component, so going back through gameObject() puts both components
    // on the one Setup object.
    world.CreateObject("Setup")->AddComponent<ResetTimeScale>()->gameObject()->AddComponent<limitFramerate>();
    world.CreateObject("DataVersion")->AddComponent<ResetBossesFromPrevVersion>();
    BuildMenuCamera(world, Color::Rgb(0x0b1020));
    GameObject* bg = world.CreateObject("Background");
    bg->AddComponent<SpriteRenderer>(MenuArt::Backdrop(Color::Rgb(0x1e293b), Color::Rgb(0x020617)))
        ->sortingLayer = SortingLayer::Background;

    SceneFlowParts flow = BuildSceneFlow(world, {.fadeOutTime = 0.8f, .fadeIn = false});
    BuildBannerHider(world);

    GameObject* glow = world.CreateObject("Glow");
    // At z 1 it lies behind the logo at z 0.
    glow->transform.SetLocalPosition({0, 1, 1});
    glow->transform.SetLocalScale({3, 3, 1});
    glow->AddComponent<SpriteRenderer>(MenuArt::Glow(), Color::Rgb(0x22d3ee, 0.35f));

    GameObject* logo = world.CreateObject("Logo");
    logo->transform.SetLocalPosition({0, 1, 0});
    auto* logoRenderer = logo->AddComponent<SpriteRenderer>(MenuArt::PublisherEmblem());
    logoRenderer->sortingOrder = 1;
    // The clip moves this child by its name: it waits at the upper left until 0.8 s, crosses the
    // emblem's middle at about 1.15 s and stops at the lower right at 1.5 s. As a child it also
    // follows the logo's scale and turn.
    GameObject* shine = world.CreateObject("Shine", logo);
    shine->transform.SetLocalScale({0.5f, 0.5f, 1});
    shine->AddComponent<SpriteRenderer>(MenuArt::Star(), Color(1, 1, 1, 0.8f))->sortingOrder = 2;
    auto* animator = logo->AddComponent<Animator>(LogoController());
    // Placed on the animator's object, where the clip's LoadSplash event is raised.
    logo->AddComponent<ZorvLogo>()->SceneLoader = flow.sceneLoader;
    auto* chime = logo->AddComponent<AudioSource>();
    chime->clip = MenuSounds::LogoChime();
    // The logo waits, hidden and still, for its first frame after the consent question.
    logoRenderer->SetEnabled(false);
    animator->SetEnabled(false);
    chime->SetEnabled(false);
    auto* play = logo->AddComponent<PlayAfterConsentCheck>();
    // Each part switched off above is handed over here; one that was left out would have nothing
    // in this scene to switch it back on.
    play->Logo = logoRenderer;
    play->_animator = animator;
    play->IntroSound = chime;

    // Once per launch: the analytics SDK starts and the app open is reported.
    GameObject* analytics = world.CreateObject("Analytics");
    analytics->AddComponent<AnalyticsInit>();
    analytics->AddComponent<AttributionAppOpen>();

    GameObject* canvas = BuildMenuCanvas(world)->gameObject();
    Text* presents = UiFactory::CreateText("Presents", canvas, {0, -330}, {900, 100}, "presents", 64,
                                           Color::Rgb(0xcbd5e1));
    presents->fontStyle = FontStyle::Italic;
}
