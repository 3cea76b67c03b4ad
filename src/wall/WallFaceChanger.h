#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string_view>
#include <vector>

class SpriteRenderer;
class Wall;

// Shows the wall's face for its position (a fresh wall at the start line, the worst-off face at MinX) and
// publishes the position, 1 at the start line and 0 at MinX.
class WallFaceChanger : public Behaviour {
    SMASHWALL_COMPONENT(WallFaceChanger)
  public:
    using PositionChangeAction = Event<float>;
    static inline PositionChangeAction OnNormalizedWallPositionChange;

    const std::vector<SpriteRenderer*>& faces() const { return _faces; }
    int prevFace() const { return _prevFace; }

    // Name order as a person sorts names: letters case-blind first, then lower case before upper case.
    static bool NameLess(std::string_view a, std::string_view b);

    void Start() override;
    void FixedUpdate() override;

  private:
    Wall* _wall = nullptr;
    std::vector<SpriteRenderer*> _faces;
    int _prevFace = -1;
};
