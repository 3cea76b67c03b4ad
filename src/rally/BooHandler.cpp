/*
 * Plays the boo when the ball enters the trigger, provided no extra life is held and no new high
 * score was reported.
 */
#include "rally/BooHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "revive/ExtraLifePowerUp.h"
#include "scoring/Score.h"

void BooHandler::OnEnable() {
    _subs.Add(Score::OnNewHighScore, [this](int, int, TimeScope) { NewHighScoreHandler(); });
}

void BooHandler::OnDisable() { _subs.Clear(); }

// Nothing here sets the flag back, so one record silences this component for good.
void BooHandler::NewHighScoreHandler() { _playBoo = false; }

void BooHandler::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag("ball")) return;
    bool hasExtraLife = ExtraLifePowerUp::Instance && ExtraLifePowerUp::Instance->HasExtraLife();
    if (hasExtraLife || !_playBoo) return;
    if (Boo) Boo->Play();
}
