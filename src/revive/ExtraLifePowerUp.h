#pragma once
#include "engine/core/Behaviour.h"

// The extra life of the extra-life power-up: one automatic revive per game. One live instance.
class ExtraLifePowerUp : public Behaviour {
    SMASHWALL_COMPONENT(ExtraLifePowerUp)
  public:
    static constexpr int NumberOfExtraLives = 1;

    bool OnForTest = false; // debug: available without the power-up

    static inline ExtraLifePowerUp* Instance = nullptr;

    bool HasExtraLife() const;
    void UseExtraLife();
    static bool IsPowerUpActive();
    int lives() const { return _lives; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    int _lives = 0;
};
