#include "scoring/GameOverMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "gear/PopUp.h"
#include "scoring/BossWidgetsSeam.h"

void GameOverMusic::Awake() { _audio = GetComponent<AudioSource>(); }

void GameOverMusic::OnEnable() {
    _subs.Add(PopUp::OnNoPopUp, [this] { NoPopUpHandler(); });
    BossWidgetsSeam::ListenToBossPopUpWillShow(_subs, [this] { BossPopUpWillShowHandler(); });
}

void GameOverMusic::OnDisable() { _subs.Clear(); }

void GameOverMusic::NoPopUpHandler() {
    if (_audio) _audio->Play();
}

void GameOverMusic::BossPopUpWillShowHandler() { gameObject()->SetActive(false); }
