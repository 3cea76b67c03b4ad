#include "bosses/Blackout.h"

#include "bosses/BossIntro.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "game/Interpolation.h"
#include "rally/Ball.h"
#include "rally/Player.h"
#include "scoring/Score.h"
#include "wall/WallExploder.h"

namespace {
StaticReset::Entry g_reset([] {
    Blackout::OnBlackoutStart.Clear();
    Blackout::OnBlackoutStop.Clear();
});
} // namespace

void Blackout::OnEnable() {
    _subs.Add(BossIntro::OnBossIntroDone, [this] { StartBlackout(); });
    _subs.Add(WallExploder::OnExplode, [this] { StopBlackout(); });
    _subs.Add(Player::OnServe, [this] { FadeOut(); });
    _subs.Add(Ball::OnHitBat, [this](int, Transform*) { ShowAndFadeOut(); });
    _subs.Add(Score::OnGameOver, [this](int, bool) { Show(); });
    // The character goes with the level's end (it destroys itself for the game-over panel); a fade still
    // running then has nothing left to fade.
    _subs.Add(Player::OnBeforeLevelEnd, [this] { ForgetPlayer(); });
}

void Blackout::OnDisable() { _subs.Clear(); }

void Blackout::StartBlackout() {
    OnBlackoutStart.Raise();
    _inBlackout = true;
    GatherPlayerSprites();
}

void Blackout::GatherPlayerSprites() {
    _playerSprites.clear();
    if (PlayerObj) PlayerObj->GetComponentsInChildren(_playerSprites, true);
}

void Blackout::StopBlackout() {
    OnBlackoutStop.Raise();
    _isFade = false;
    SetOpacity(1);
    _inBlackout = false;
    _playerSprites.clear();
}

void Blackout::FadeOut() {
    // From wherever the opacity stands: a serve does not light the character first.
    _isFade = true;
    _currFadeTime = 0;
}

void Blackout::ShowAndFadeOut() {
    SetOpacity(1);
    FadeOut();
}

void Blackout::Show() { SetOpacity(1); }

void Blackout::ForgetPlayer() {
    _playerSprites.clear();
    PlayerObj = nullptr;
}

void Blackout::Update() {
    if (!_isFade) return;
    _currFadeTime += Time::deltaTime();
    float p = Interpolation::InverseLerp(0, FadeTime, _currFadeTime);
    SetOpacity(1 - p);
    if (p >= 1) _isFade = false;
}

void Blackout::SetOpacity(float alpha) {
    if (!_inBlackout) return; // nothing fades before the dark
    for (SpriteRenderer* r : _playerSprites)
        r->SetAlpha(alpha);
}

void Blackout::RemapReferences(const CloneMap& map) { map.Remap(PlayerObj); }
