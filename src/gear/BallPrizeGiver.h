#pragma once
#include "engine/core/Behaviour.h"
#include "game/BallSprite.h"

#include <string>

class Sprite;
class SpriteRenderer;
class Text;

// In the prize machine, one per ball: when its ball is drawn it shows it, unlocks it and selects it.
class BallPrizeGiver : public Behaviour {
    SMASHWALL_COMPONENT(BallPrizeGiver)
  public:
    ::BallSprite BallSprite = ::BallSprite(0);
    const ::Sprite* Sprite = nullptr;
    std::string Name;
    ::Text* Text = nullptr;
    ::SpriteRenderer* SpriteRenderer = nullptr;

    void GivePrize(::BallSprite ballSprite);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};
