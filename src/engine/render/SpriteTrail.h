#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

class RenderSystem;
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
    void OnDisable() override;
    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

    // Places the ghosts of trails that headless frames nobody drew left behind (before a draw).
    static void CatchUp();

  private:
    Vector3 Leader() const;
    void PlaceGhosts();
    std::vector<Vector3> _history; // ring buffer of the leader's positions
    int _head = 0;
    bool _ghostsBehind = false; // the history moved on since the ghosts were placed
    const RenderSystem* _render = nullptr;
};
