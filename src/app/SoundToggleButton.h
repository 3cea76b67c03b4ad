#pragma once
#include "engine/core/Behaviour.h"

// The home screen's sound switch (a Toggle on its object); the choice persists in the store.
class SoundToggleButton : public Behaviour {
    SMASHWALL_COMPONENT(SoundToggleButton)
  public:
    static constexpr const char* IsMuteKey = "IsMuteKey"; // 1: muted, anything else: sound on

    void ToggleSounds(bool isOn);
    static float GetVolume();

    void Start() override;
};
