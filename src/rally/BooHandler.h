#pragma once
#include "engine/core/Behaviour.h"

class AudioSource;

// At the miss zone: boos a miss, unless the game beat a record or the player holds an extra life.
class BooHandler : public Behaviour {
    SMASHWALL_COMPONENT(BooHandler)
  public:
    AudioSource* Boo = nullptr;

    void NewHighScoreHandler();
    bool playBoo() const { return _playBoo; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    bool _playBoo = true;
};
