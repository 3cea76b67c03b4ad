#pragma once
#include "engine/core/Behaviour.h"

class BottomSmashChecker;
class CloneMap;
class Player;
class Transform;

// In a match the bottom-smash check measures against the feet of the player who hits: at each in-air hit
// it points the checker's PlayerBottom at the feet of the player whose turn it is (the turn passes only
// after the hit). It must listen before the checker, so it goes on the checker's object ahead of it.
class TurnPlayerBottom : public Behaviour {
    SMASHWALL_COMPONENT(TurnPlayerBottom)
  public:
    // Scene data.
    BottomSmashChecker* Checker = nullptr;
    Player* PlayerTwo = nullptr;
    Transform* PlayerOneBottom = nullptr;
    Transform* PlayerTwoBottom = nullptr;

    void PointAtHitter();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;
};
