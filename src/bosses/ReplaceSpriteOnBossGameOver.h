#pragma once
#include "engine/core/Behaviour.h"

class Image;
class Sprite;

// Shows another picture when a game ends with nothing scored and no record (a lost boss level).
class ReplaceSpriteOnBossGameOver : public Behaviour {
    SMASHWALL_COMPONENT(ReplaceSpriteOnBossGameOver)
  public:
    ::Image* Image = nullptr;
    const ::Sprite* Sprite = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};
