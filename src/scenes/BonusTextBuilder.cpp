/*
 * Builds the texts and checks that reward good hits and explosions. BuildBonusTexts makes the
 * smash check, picks or creates the canvas, and then adds the bonus text, the praise, the prompt
 * and the badge, collecting pointers to them in BonusTextParts. The praise, the prompt and the
 * smash check are separate functions so that another scene can build just those, with the texts
 * doubled for two facing players. The texts start hidden, by zero scale, by being inactive or
 * both, and the animator controllers are created once and shared.
 */
#include "scenes/BonusTextBuilder.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scoring/BottomSmashChecker.h"
#include "scoring/BottomSmashCombo.h"
#include "scoring/DisableSuperlativeText.h"
#include "scoring/ScoreBonus.h"
#include "scoring/ShowIfScoreX2.h"
#include "scoring/SuperlativeShower.h"
#include "wall/TopWhackNow.h"

#include <memory>
#include <string>

namespace {

// The lower number puts this canvas behind the score, so a large word cannot cover the points.
constexpr int CanvasSortingOrder = 5; // under the score canvas (10)
constexpr float PraiseSeconds = 1.6f;

// "hidden" (scale 0, as built) -> "show" on "show_bonus_text": pops in, holds, shrinks away. A new bonus
// during the show starts it again.
std::shared_ptr<const AnimatorController> BonusTextController() {
    // The controller is made on the first call and then shared; each Animator that uses it runs on
    // its own.
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto pop = AnimationClip::Make("bonus_text_show", 1.2f);
        // The empty path means the object that carries the Animator. The scale overshoots to 1.25
        // at 0.12 s, rests at 1 from 0.22 to 0.95 s and is back at 0 at 1.2 s, which matches the
        // built scale that "hidden" relies on, since that state has no clip.
        pop->Scale("",
                   {{0, {0, 0}}, {0.12f, {1.25f, 1.25f}}, {0.22f, {1, 1}}, {0.95f, {1, 1}}, {1.2f, {0, 0}}});
        auto c = AnimatorController::Make("bonus_text");
        auto& base = c->AddLayer("Base Layer");
        base.AddState("hidden");
        base.AddState("show", pop);
        // Without the transition to itself, a second bonus within the 1.2 seconds would not
        // restart the pop.
        base.AddAnyStateTransition("show").OnTrigger("show_bonus_text").CanTransitionToSelf(true);
        base.AddTransition("show", "hidden").AtExitTime(1);
        return c;
    }();
    return controller;
}

// A word of praise (or the boss alert): pops in when activated, holds, and puts itself away at the end.
std::shared_ptr<const AnimatorController> PraiseController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto pop = AnimationClip::Make("praise_pop", PraiseSeconds);
        // With PraiseSeconds at 1.6 the word holds until 1.35 s and is gone at 1.55 s. The event
        // comes at that same moment, 0.05 s before the clip ends, so the object is put away only
        // once it can no longer be seen. Keep both times derived from PraiseSeconds if the length
        // changes.
        pop->Scale("", {{0, {0, 0}},
                        {0.15f, {1.15f, 1.15f}},
                        {0.25f, {1, 1}},
                        {PraiseSeconds - 0.25f, {1, 1}},
                        {PraiseSeconds - 0.05f, {0, 0}}})
            .RotationZ("", {{0, -8}, {0.25f, 0}})
            .Event(PraiseSeconds - 0.05f, "DisableNow");
        auto c = AnimatorController::Make("praise");
        c->AddLayer("Base Layer").AddState("pop", pop);
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> PulseController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto pulse = AnimationClip::Make("prompt_pulse", 0.8f, true);
        // Equal scales at both ends keep the looping pulse free of jumps.
        pulse->Scale("", {{0, {1, 1}}, {0.4f, {1.08f, 1.08f}}, {0.8f, {1, 1}}}, KeyInterpolation::Smooth);
        auto c = AnimatorController::Make("prompt");
        c->AddLayer("Base Layer").AddState("pulse", pulse).Loop(true);
        return c;
    }();
    return controller;
}

// A gold medal with "x2" drawn on it.
const Sprite* ScoreX2BadgeSprite() {
    // The sprite is drawn once and found by name afterwards, so a changed drawing under the same
    // name shows only where no sprite of that name exists yet.
    if (const Sprite* s = Sprite::Find("score_x2_badge")) return s;
    SpriteRecipe r(160, 160);
    const Color ink = Color::Rgb(0x6B3E00);
    r.Circle(80, 80, 78, Color::Rgb(0xB8860B));
    // The bright centre lies at y 88, a little above the middle at 80, which makes the medal look
    // lit from above.
    r.RadialGradient(80, 88, 68, Color::Rgb(0xFFF1A8), Color::Rgb(0xF2B01E));
    r.Ring(80, 80, 66, 5, Color::Rgb(0xC98A12));
    // "x"
    r.Line({34, 56}, {70, 104}, 11, ink);
    r.Line({34, 104}, {70, 56}, 11, ink);
    // "2"
    r.Line({86, 94}, {96, 106}, 10, ink);
    r.Line({96, 106}, {114, 106}, 10, ink);
    r.Line({114, 106}, {124, 94}, 10, ink);
    r.Line({124, 94}, {122, 84}, 10, ink);
    r.Line({122, 84}, {88, 56}, 10, ink);
    // The foot of the "2", at y 56, level with the lower ends of the "x"; y counts upward in these
    // drawings.
    r.Line({88, 56}, {126, 56}, 10, ink);
    return Sprite::Create("score_x2_badge", r, 100);
}

Text* MakeText(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
               const std::string& text, int fontSize, Color color) {
    Text* t =
        UiFactory::CreateText(name, parent, position, size, text, fontSize, color, TextAnchor::MiddleCenter);
    t->fontStyle = FontStyle::Bold;
    // Overflow in both directions keeps a long text on one line and uncut, even where it is larger
    // than its box.
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    t->verticalOverflow = VerticalWrapMode::Overflow;
    return t;
}

// Half the distance between the two copies of a text written for both sides.
constexpr float BothSidesHalfGap = 95;

// A text, or for both sides a holder of two: upright below, upside down above.
GameObject* MakeLine(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                     const std::string& text, int fontSize, Color color, bool bothSides) {
    if (!bothSides) return MakeText(name, parent, position, size, text, fontSize, color)->gameObject();
    // The holder lets callers scale, animate or switch off both copies as one object. With a
    // height of 180 the lower copy covers -185 to -5 and the upper one 5 to 185, so 10 units stay
    // free between them; a taller text would need a larger BothSidesHalfGap.
    GameObject* holder = UiFactory::CreateRect(name, parent, position, {size.x, 2 * size.y})->gameObject();
    MakeText(name + "_Up", holder, {0, -BothSidesHalfGap}, size, text, fontSize, color);
    Text* down = MakeText(name + "_Down", holder, {0, BothSidesHalfGap}, size, text, fontSize, color);
    down->transform().SetLocalEulerAngles({0, 0, 180});
    return holder;
}

// One word of praise, built ready to be activated: the controller plays its pop and
// DisableSuperlativeText sits beside the Animator on the same object.
GameObject* MakePraise(const std::string& name, GameObject* parent, const std::string& text, Color color,
                       const std::shared_ptr<const AnimatorController>& controller, bool bothSides,
                       int fontSize = 96) {
    GameObject* o = MakeLine(name, parent, {0, 0}, {1000, 180}, text, fontSize, color, bothSides);
    // Zero scale matches the first key of the clip, so the word cannot flash at full size when it
    // is activated.
    o->transform.SetLocalScale({0, 0, 1});
    o->AddComponent<Animator>(controller);
    o->AddComponent<DisableSuperlativeText>();
    o->SetActive(false);
    return o;
}

} // namespace

// Puts the checker and the combo counter on the same object and records both in `parts`.
// `playerBottom` is passed on as it is, including a null one.
void AddSmashCheck(GameObject* object, BonusTextParts& parts, Transform* playerBottom, bool fireForTest) {
    parts.smashChecker = object->AddComponent<BottomSmashChecker>();
    parts.smashChecker->PlayerBottom = playerBottom;
    parts.smashChecker->FireForTest = fireForTest;
    parts.combo = object->AddComponent<BottomSmashCombo>();
}

// Makes the holder with the SuperlativeShower, then the six words and the boss alert as its
// children. They all lie at the same spot, so two active at once would be drawn over each other.
void BuildPraise(GameObject* canvas, BonusTextParts& parts, float y, bool bothSides) {
    RectTransform* praiseRoot = UiFactory::CreateRect("Superlatives", canvas, {0, y}, {1000, 180});
    GameObject* praiseObject = praiseRoot->gameObject();
    auto praiseController = PraiseController();
    parts.superlatives = praiseObject->AddComponent<SuperlativeShower>();
    const struct {
        const char* name;
        const char* text;
        uint32_t color;
    } words[] = {{"Awesome", "AWESOME!", 0xFFD23A},          {"Smashing", "SMASHING!", 0x7CFF6B},
                 {"WallBreaker", "WALL BREAKER!", 0xFF8A3A}, {"Unstoppable", "UNSTOPPABLE!", 0x6BD8FF},
                 {"Incredible", "INCREDIBLE!", 0xFF6BD5},    {"Boom", "KA-BOOM!", 0xFFFFFF}};
    for (const auto& w : words)
        parts.superlatives->Texts.push_back(MakePraise(std::string("Praise_") + w.name, praiseObject, w.text,
                                                       Color::Rgb(w.color), praiseController, bothSides));
    // The alert is kept out of Texts and handed over separately as BossText, so a choice among the
    // praise words cannot land on it.
    parts.bossText = MakePraise("BossAlert", praiseObject, "HERE COMES THE BOSS!", Color::Rgb(0xFF4A3A),
                                praiseController, bothSides, 72); // the longest: it must fit the screen
    parts.superlatives->BossText = parts.bossText;
}

void BuildTopWhackPrompt(GameObject* canvas, BonusTextParts& parts, float y, bool bothSides) {
    // First child the smash prompt, second the super-ball one.
    RectTransform* promptRoot = UiFactory::CreateRect("TopWhackNow", canvas, {0, y}, {1000, 110});
    GameObject* promptObject = promptRoot->gameObject();
    auto pulse = PulseController();
    GameObject* topWhack = MakeLine("TopWhackText", promptObject, {0, 0}, {1000, 110}, "SMASH IT FROM ABOVE!",
                                    64, Color::Rgb(0xFF9A2E), bothSides);
    topWhack->AddComponent<Animator>(pulse);
    topWhack->SetActive(false);
    GameObject* singularity = MakeLine("SingularityBallText", promptObject, {0, 0}, {1000, 110},
                                       "SUPER BALL! IT GOES THROUGH!", 56, Color::Rgb(0x8FE8FF), bothSides);
    singularity->AddComponent<Animator>(pulse);
    singularity->SetActive(false);
    // Added after both children exist; their order under this object is part of the contract, so
    // new children belong behind them.
    parts.topWhackNow = promptObject->AddComponent<TopWhackNow>();
}

BonusTextParts BuildBonusTexts(const BonusTextRefs& refs) {
    // There must be a current world, as there is during a scene build; the pointer is used without
    // a check.
    World& world = *World::Current();
    BonusTextParts parts;

    AddSmashCheck(world.CreateObject("BottomSmash"), parts, refs.playerBottom, refs.fireForTest);

    GameObject* canvas = refs.canvas;
    if (!canvas)
        canvas = UiFactory::CreateCanvas(world, "BonusCanvas", {1080, 1920}, 0.5f, CanvasSortingOrder)
                     ->gameObject();
    parts.canvas = canvas;

    // The bonus text, under the score at the top.
    Text* bonus = MakeText("BonusText", canvas, {0, 500}, {1000, 100}, "", 64, Color::Rgb(0xFFE03A));
    GameObject* bonusObject = bonus->gameObject();
    // Invisible until its controller first enters "show"; the object stays active so that its
    // Animator can take the trigger.
    bonusObject->transform.SetLocalScale({0, 0, 1});
    bonusObject->AddComponent<Animator>(BonusTextController());
    parts.bonus = bonusObject->AddComponent<ScoreBonus>();

    // Praise after an explosion, and the boss alert in its place when a boss comes next.
    BuildPraise(canvas, parts, 150, false);
    BuildTopWhackPrompt(canvas, parts, -300, false);

    // The doubled-points badge, top right; off until the scene's power-up turns out to be ScoreX2.
    Image* badge =
        UiFactory::CreateImage("ScoreX2Badge", canvas, {-40, -220}, {150, 150}, ScoreX2BadgeSprite());
    badge->rectTransform()->AnchorAt({1, 1});
    // The position is set again because moving the anchor to the top right corner changes what it
    // is measured from: now 40 units left of the corner and 220 below it.
    badge->rectTransform()->SetAnchoredPosition({-40, -220});
    badge->raycastTarget = false;
    // Only the image is turned off, not the object, so ShowIfScoreX2 stays active and can turn it
    // on.
    badge->SetEnabled(false);
    parts.scoreX2Badge = badge->gameObject()->AddComponent<ShowIfScoreX2>();

    return parts;
}
