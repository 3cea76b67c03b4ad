#pragma once
#include "engine/core/Behaviour.h"

// Shows the new-avatar pop-up on the first home screen after an unlock.
class NewMasterPopupShower : public Behaviour {
    SMASHWALL_COMPONENT(NewMasterPopupShower)
  public:
    GameObject* NewMasterPopUp = nullptr; // scene data

    void Start() override;
    void RemapReferences(const CloneMap& map) override;
};
