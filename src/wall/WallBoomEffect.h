#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

#include <vector>

class CloneMap;
class SpriteRenderer;

// The wall's explosion effect: the view flashes white, bricks fly apart, spin and fade, a flash grows and
// fades; then the effect removes itself. Runs in game time.
class WallBoomEffect : public Behaviour {
    SMASHWALL_COMPONENT(WallBoomEffect)
  public:
    struct Piece {
        Transform* transform = nullptr;
        SpriteRenderer* renderer = nullptr;
        Vector2 velocity; // world units per second at the start
        float spin = 0;   // degrees per second
    };
    std::vector<Piece> Pieces;
    SpriteRenderer* Flash = nullptr;
    SpriteRenderer* ScreenFlash = nullptr; // a sheet over the whole view, gone in ScreenFlashSeconds
    float ScreenFlashSeconds = 0.25f;
    float FlashScale = 4;  // the flash grows from 1 to this
    float Gravity = 14;    // pulls the bricks down, world units per second squared
    float Lifetime = 1.2f; // seconds of game time, then the effect is destroyed

    float age() const { return _age; }

    void Update() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    float _age = 0;
    float _startAlpha = -1; // the screen flash's, taken on the first frame
    bool _done = false;
};
