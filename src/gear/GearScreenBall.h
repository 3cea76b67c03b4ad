#pragma once
#include "engine/core/Behaviour.h"
#include "game/BallSprite.h"
#include "gear/GearScreenUnlocker.h"

class AudioSource;
class GreyScaler;

// A ball on the gear screen: tapping it selects it, or invites to the prize machine while it is locked.
// Nothing can be selected while a pop-up is open.
class GearScreenBall : public Behaviour {
    SMASHWALL_COMPONENT(GearScreenBall)
  public:
    static inline GearScreenUnlocker::ShowChangeAction OnShowChange;

    ::BallSprite BallSprite = ::BallSprite(0);
    GameObject* Glow = nullptr;
    ::GreyScaler* GreyScaler = nullptr;
    AudioSource* SelectSound = nullptr;
    AudioSource* LockedSound = nullptr;
    bool _popUpShowing = false;

    void Select();
    bool IsLocked() const;
    bool IsSelected() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void RaiseShowChange();
};
