#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

class SpriteRenderer;

// A trail of fading copies of a sprite behind the object this trail object hangs under (the ball):
// the game only shows and hides trail objects. The ghosts are made by the scene builder as children.
class SpriteTrail : public Behaviour {
    SMASHWALL_COMPONENT(SpriteTrail)
  public:
    std::vector<SpriteRenderer*> Ghosts; // nearest first
    int FramesPerGhost = 2;              // how many frames apart the ghosts are
    Color Tint = Color::white();
    float StartScale = 1;
    float EndScale = 0.3f;
    float StartAlpha = 0.7f;

    void OnEnable() override;
    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    Vector3 Leader() const;
    std::vector<Vector3> _history; // ring buffer of the leader's positions
    int _head = 0;
};
