/*
 * Equips the home scene with the ad shower, a sound toggle and an app object that handles the back
 * key and the return from suspension. The toggle passes its changes to the SoundToggleButton on
 * its own object, while the back key and the reset share the caller's scene loader.
 */
#include "scenes/HomeScreenExtrasBuilder.h"

#include "app/AndroidBackButton.h"
#include "app/GameResetAfterSuspend.h"
#include "app/SoundToggleButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "scenes/AdsBuilder.h"

namespace {
// Draws the speaker under `name` once; later calls return the stored sprite and ignore `on`, so
// each look needs its own name.
const Sprite* Speaker(const char* name, bool on) {
    if (const Sprite* s = Sprite::Find(name)) return s;
    SpriteRecipe r(120, 120);
    if (on) {
        r.Circle(60, 60, 58, Color::Rgb(0x0f172a));
        r.Ring(54, 60, 26, 6, Color::white());
        r.Ring(54, 60, 42, 6, Color::white());
        r.Rect(16, 20, 40, 80, Color::Rgb(0x0f172a)); // only the waves' right halves show
        r.Polygon({{22, 46}, {38, 46}, {58, 26}, {58, 94}, {38, 74}, {22, 74}}, Color::white());
    } else {
        r.Circle(60, 60, 58, Color::Rgb(0x0f172a, 0.6f));
        r.Polygon({{24, 44}, {44, 44}, {68, 22}, {68, 98}, {44, 76}, {24, 76}}, Color::Rgb(0x94a3b8));
        r.Line({80, 44}, {104, 76}, 8, Color::Rgb(0xef4444));
        r.Line({80, 76}, {104, 44}, 8, Color::Rgb(0xef4444));
    }
    return Sprite::Create(name, r);
}
} // namespace

void BuildHomeScreenExtras(World& world, GameObject* soundSlot, SceneLoader* sceneLoader) {
    BuildAdsShower(world, true);

    // The off look is the toggle's own image; the on look is its check mark over it.
    Toggle* toggle = UiFactory::CreateToggle("SoundToggle", soundSlot, {0, 0}, {130, 130},
                                             Speaker("sound_off", false), Speaker("sound_on", true), true);
    auto* sound = toggle->gameObject()->AddComponent<SoundToggleButton>();
    // The lambda keeps a raw pointer to the component, which sits on the same object as the toggle
    // that calls it.
    toggle->onValueChanged.Subscribe([sound](bool isOn) { sound->ToggleSounds(isOn); });

    GameObject* app = world.CreateObject("HomeApp");
    auto* back = app->AddComponent<AndroidBackButton>();
    back->DoQuit = true;
    back->SceneLoader = sceneLoader;
    app->AddComponent<GameResetAfterSuspend>()->SceneLoader = sceneLoader;
}
