/*
 * Builds the boss button in two variants, one open and one locked, lying on the same spot.
 * BuildBossButton gives each a BossBtnToggler with its own IsLocked value, and fills both with a
 * totem for each boss plus selector components that go with the next boss. BuildBossHome adds the
 * reset of boss mode and the objects that must exist once, which BuildBossSingletons makes only
 * when they are absent. The open variant leads to the boss scene.
 */
#include "scenes/BossButtonBuilder.h"

#include "app/SceneLoader.h"
#include "bosses/BossBtnPowerUpName.h"
#include "bosses/BossBtnToggler.h"
#include "bosses/BossBtnTotem.h"
#include "bosses/BossNameSelector.h"
#include "bosses/BossOrder.h"
#include "bosses/CompletedBossState.h"
#include "bosses/NextBossSelector.h"
#include "bosses/ResetBossMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scenes/ObjectNames.h"
#include "scenes/art/BossArt.h"
#include "scoring/HideUntilNumGames.h"
#include "scoring/HideUntilNumGamesText.h"

namespace {
constexpr Vector2 ButtonSize{720, 200};

const Sprite* PanelSprite() {
    // Drawn once and reused by name. The body is white so that the image colour alone decides the
    // slab's look: violet when open, slate when locked.
    if (const Sprite* s = Sprite::Find("boss_button_panel")) return s;
    SpriteRecipe r(190, 60);
    r.RoundedRect(0, 0, 190, 60, 22, Color::white());
    // A faint dark strip along the lower edge gives the slab some depth.
    r.RoundedRect(4, 4, 182, 16, 8, Color(0, 0, 0, 0.14f));
    return Sprite::Create("boss_button_panel", r);
}

// The nine totems, of which the selection keeps one.
void BuildTotems(GameObject* parent, Vector2 position, float size) {
    for (Boss boss : EnumValues<Boss>()) {
        // The totems are stacked at one position, each told by its BossBtnTotem which boss it
        // stands for.
        Image* image = UiFactory::CreateImage("Totem" + ToString(boss), parent, position, {size, size},
                                              BossArt::Emblem(boss));
        // Pictures and captions ignore touches so that a tap on them still reaches the button
        // beneath.
        image->raycastTarget = false;
        image->gameObject()->AddComponent<BossBtnTotem>()->Boss = boss;
    }
    Image* impossible = UiFactory::CreateImage("TotemImpossible", parent, position, {size, size},
                                               BossArt::ImpossibleEmblem());
    impossible->raycastTarget = false;
    // The impossible mode is not a Boss value, so its totem is marked by a flag instead.
    impossible->gameObject()->AddComponent<BossBtnTotem>()->IsImpossible = true;
}

Text* Caption(const char* name, GameObject* parent, Vector2 position, Vector2 size, const char* text,
              int fontSize, Color color) {
    Text* t = UiFactory::CreateText(name, parent, position, size, text, fontSize, color);
    t->fontStyle = FontStyle::Bold;
    t->raycastTarget = false;
    return t;
}
} // namespace

void BuildBossSingletons(World& world) {
    // Each object is checked on its own, so one that survives from an earlier scene is kept, along
    // with the order it holds. A new BossOrder starts with the bosses in enumeration order.
    if (!BossOrder::Instance) {
        auto* order = world.CreateObject("BossOrder")->AddComponent<BossOrder>();
        for (Boss boss : EnumValues<Boss>())
            order->Bosses.push_back(boss);
    }
    if (!CompletedBossState::Instance)
        world.CreateObject("CompletedBossState")->AddComponent<CompletedBossState>();
}

void BuildBossHome(World& world, GameObject* canvas, Vector2 position, SceneLoader* sceneLoader) {
    world.CreateObject("ResetBossMode")->AddComponent<ResetBossMode>();
    // Comes before the button because BuildBossButton does not make these objects itself.
    BuildBossSingletons(world);
    BuildBossButton(world, canvas, position, sceneLoader);
}

GameObject* BuildBossButton(World& world, GameObject* parent, Vector2 position, SceneLoader* sceneLoader) {
    world.CreateObject("NextBossSelector")->AddComponent<NextBossSelector>();
    GameObject* root = UiFactory::CreateRect("BossButtons", parent, position, ButtonSize)->gameObject();
    // This gives -240. A totem 170 wide then spans -325 to -155, just clear of the captions, whose
    // boxes begin at -150.
    const float totemX = -ButtonSize.x / 2 + 120;

    Button* open = UiFactory::CreateButton(ObjectNames::BossButton, root, {0, 0}, ButtonSize, PanelSprite(),
                                           Color::Rgb(0x7C3AED));
    GameObject* openObj = open->gameObject();
    openObj->AddComponent<BossBtnToggler>()->IsLocked = false;
    // The loader is captured as a plain pointer and must outlive the button. With a null loader
    // the scene changes at once, without a fade.
    open->onClick.Subscribe([sceneLoader] {
        if (sceneLoader)
            sceneLoader->FadeOutToScene(BossChallengeSceneName);
        else
            SceneManager::LoadScene(BossChallengeSceneName);
    });
    BuildTotems(openObj, {totemX, 0}, 170);
    Caption("BossTitle", openObj, {110, 40}, {520, 80}, "Beat THE BOSS!", 50, Color::white())
        ->gameObject()
        ->AddComponent<BossNameSelector>();
    // Starts empty; BossBtnPowerUpName sits on it for the reward line.
    Caption("BossReward", openObj, {110, -45}, {520, 70}, "", 42, Color::Rgb(0xFDE047))
        ->gameObject()
        ->AddComponent<BossBtnPowerUpName>();

    Image* locked = UiFactory::CreateImage("BossButtonLocked", root, {0, 0}, ButtonSize, PanelSprite(),
                                           Color::Rgb(0x475569));
    GameObject* lockedObj = locked->gameObject();
    lockedObj->AddComponent<BossBtnToggler>()->IsLocked = true;
    // What the slab is, whatever locks it; new players do not see the boss yet, only how many games are left.
    Caption("LockedLabel", lockedObj, {110, 58}, {520, 60}, "BOSS CHALLENGE", 36, Color::Rgb(0xCBD5E1));
    // Totems and title share this holder, so HideUntilNumGames can hide them in one go while the
    // label, padlock and lock text beside it stay.
    GameObject* nextBoss = UiFactory::CreateRect("NextBoss", lockedObj, {0, 0}, ButtonSize)->gameObject();
    nextBoss->AddComponent<HideUntilNumGames>();
    BuildTotems(nextBoss, {totemX, 0}, 170);
    Caption("BossTitle", nextBoss, {110, 4}, {520, 60}, "Beat THE BOSS!", 40, Color::Rgb(0xE2E8F0))
        ->gameObject()
        ->AddComponent<BossNameSelector>();
    // The padlock over the boss's emblem, within the slab.
    Image* lock = UiFactory::CreateImage("Lock", lockedObj, {totemX, 0}, {104, 130}, BossArt::Lock());
    lock->raycastTarget = false;
    // This wording is for the lock during a power-up; HideUntilNumGamesText sits on the same
    // object for players who still have games to go.
    Caption("LockedText", lockedObj, {110, -52}, {560, 60}, "Locked while a power-up runs", 30,
            Color::Rgb(0xFBBF24))
        ->gameObject()
        ->AddComponent<HideUntilNumGamesText>();
    return root;
}
