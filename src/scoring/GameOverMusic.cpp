#include "scoring/GameOverMusic.h"

#include "bosses/BossPopUpWillShow.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "scoring/GoodiesPopUpSeam.h"

void GameOverMusic::Awake() { _audio = GetComponent<AudioSource>(); }

void GameOverMusic::OnEnable() {
    GoodiesPopUpSeam::ListenToNoPopUp(_subs, [this] { NoPopUpHandler(); });
    _subs.Add(BossPopUpWillShow::OnBossPopUpWillShow, [this] { BossPopUpWillShowHandler(); });
}

void GameOverMusic::Start() {
    // Without a goodies pop-up in the game there is never one to wait for.
    if (!GoodiesPopUpSeam::CanPopUp()) NoPopUpHandler();
}

void GameOverMusic::OnDisable() { _subs.Clear(); }

void GameOverMusic::NoPopUpHandler() {
    if (_audio) _audio->Play();
}

void GameOverMusic::BossPopUpWillShowHandler() { gameObject()->SetActive(false); }
