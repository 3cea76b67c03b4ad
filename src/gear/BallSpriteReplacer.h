#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "game/BallSprite.h"

class SpriteRenderer;

// One per ball in the game scene: the one of the selected ball colours the game's ball when it starts.
class BallSpriteReplacer : public Behaviour {
    SMASHWALL_COMPONENT(BallSpriteReplacer)
  public:
    ::BallSprite BallSprite = ::BallSprite::FreshSnow;
    ::Color Color = ::Color::white();
    const class Sprite* Sprite = nullptr; // the ball's picture, when it has its own

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Dress(SpriteRenderer* renderer);
};
