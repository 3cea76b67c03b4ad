/*
 * Starts the object's audio source when PopUp reports that no pop-up is coming, and deactivates
 * the whole object when a boss pop-up is about to show.
 */
#include "scoring/GameOverMusic.h"

#include "bosses/BossPopUpWillShow.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "gear/PopUp.h"

void GameOverMusic::Awake() { _audio = GetComponent<AudioSource>(); }

void GameOverMusic::OnEnable() {
    _subs.Add(PopUp::OnNoPopUp, [this] { NoPopUpHandler(); });
    _subs.Add(BossPopUpWillShow::OnBossPopUpWillShow, [this] { BossPopUpWillShowHandler(); });
}

void GameOverMusic::OnDisable() { _subs.Clear(); }

void GameOverMusic::NoPopUpHandler() {
    // Without an AudioSource on the object, the event passes with no effect.
    if (_audio) _audio->Play();
}

void GameOverMusic::BossPopUpWillShowHandler() { gameObject()->SetActive(false); }
