#pragma once
#include "engine/core/Behaviour.h"

// One end of a portal pair: a ball entering it leaves from its partner at the partner's height, with its
// x and its velocity unchanged. The partner lets the arriving ball through until it has left.
class BallPortal : public Behaviour {
    SMASHWALL_COMPONENT(BallPortal)
  public:
    BallPortal* OtherPortal = nullptr;

    bool isArmed() const { return _active; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void RemapReferences(const CloneMap& map) override;

  private:
    bool _active = true;
};
