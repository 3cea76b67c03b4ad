#pragma once
#include "engine/core/Behaviour.h"
#include "game/BatSprite.h"

#include <string>

class Sprite;
class SpriteRenderer;
class Text;

// In the prize machine, one per bat: when its bat is drawn it shows it, unlocks it and selects it.
class BatPrizeGiver : public Behaviour {
    SMASHWALL_COMPONENT(BatPrizeGiver)
  public:
    ::BatSprite BatSprite = ::BatSprite(0);
    const ::Sprite* Sprite = nullptr;
    std::string Name;
    ::Text* Text = nullptr;
    ::SpriteRenderer* SpriteRenderer = nullptr;

    void GivePrize(::BatSprite batSprite);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};
