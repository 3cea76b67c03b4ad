#pragma once
#include "engine/core/Behaviour.h"

class SpriteRenderer;
class Text;

// The prize machine's closing screen: shows the prize just won, large, with its name, copied from the
// reveal once the screen is up.
class WonPrizeShowcase : public Behaviour {
    SMASHWALL_COMPONENT(WonPrizeShowcase)
  public:
    SpriteRenderer* FromPicture = nullptr; // the reveal's
    Text* FromName = nullptr;
    SpriteRenderer* Picture = nullptr; // on the closing screen
    Text* Name = nullptr;

    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    bool _copied = false;
};
