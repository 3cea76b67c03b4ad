/*
 * Switches between two child texts as wall and ball events arrive, showing at most one of them at
 * a time. Subscriptions last from OnEnable to OnDisable, and the end of the game turns the whole
 * object off.
 */
#include "wall/TopWhackNow.h"

#include "engine/core/GameObject.h"
#include "rally/Ball.h"
#include "scoring/Score.h"
#include "scoring/TextHider.h"
#include "wall/WallExploder.h"

void TopWhackNow::Awake() {
    // The texts are found by position, so the order of the children matters. With one child the
    // second pointer stays null and Show skips it.
    const auto& children = gameObject()->children();
    _topWhackText = children.size() > 0 ? children[0] : nullptr;
    _singularityBallText = children.size() > 1 ? children[1] : nullptr;
}

void TopWhackNow::OnEnable() {
    _subs.Add(WallExploder::OnCanExplode, [this] {
        Show(_singularityBallText, false);
        Show(_topWhackText, true);
    });
    _subs.Add(WallExploder::OnNotCanExplode, [this] { HideAll(); });
    _subs.Add(TextHider::OnHideTexts, [this] { HideAll(); });
    _subs.Add(Ball::OnSingularityTrail, [this] {
        Show(_topWhackText, false);
        Show(_singularityBallText, true);
    });
    _subs.Add(Score::OnGameOver, [this](int, bool) { gameObject()->SetActive(false); });
}

void TopWhackNow::OnDisable() { _subs.Clear(); }

void TopWhackNow::HideAll() {
    Show(_topWhackText, false);
    Show(_singularityBallText, false);
}

void TopWhackNow::Show(GameObject* text, bool show) {
    if (text) text->SetActive(show);
}
