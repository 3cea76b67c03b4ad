#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/EventSubscriptions.h"

#include <vector>

class Animator;
class Camera;
class GameObject;
class RectTransform;

// Puts a home-screen ball (and what follows it) over its slot of the menu once the menu has arrived and
// the layout has settled. Starts disabled; the ball's power-up display enables it.
class MoveBallToPlaceAndShowAfterMenuIn : public Behaviour {
    SMASHWALL_COMPONENT(MoveBallToPlaceAndShowAfterMenuIn)
  public:
    // Scene data.
    RectTransform* Target = nullptr;
    Camera* PlayerCam = nullptr;
    ::Animator* Animator = nullptr;
    std::vector<GameObject*> Followers;
    GameObject* Menu = nullptr;
    bool IsAfterBanner = false;

    void MoveToTarget();
    void MoveToTarget(float shrinkFactor);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    int _callCount = 0;
    float _shrinkFactor = 1;
    EventSubscriptions _subs;
};
