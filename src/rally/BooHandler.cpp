#include "rally/BooHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/system/StaticReset.h"
#include "scoring/Score.h"

namespace {
StaticReset::Entry g_reset([] { BooHandler::HasExtraLifeSeam = nullptr; });
} // namespace

void BooHandler::OnEnable() {
    _subs.Add(Score::OnNewHighScore, [this](int, int, TimeScope) { NewHighScoreHandler(); });
}

void BooHandler::OnDisable() { _subs.Clear(); }

void BooHandler::NewHighScoreHandler() { _playBoo = false; }

void BooHandler::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag("ball")) return;
    bool hasExtraLife = HasExtraLifeSeam && HasExtraLifeSeam();
    if (hasExtraLife || !_playBoo) return;
    if (Boo) Boo->Play();
}
