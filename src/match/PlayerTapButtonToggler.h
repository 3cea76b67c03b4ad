#pragma once
#include "engine/core/Behaviour.h"
#include "game/PlayerAvatar.h"

class Button;
class Image;

// The carousel's play button: hidden while the ring turns, shown again for an unlocked avatar.
class PlayerTapButtonToggler : public Behaviour {
    SMASHWALL_COMPONENT(PlayerTapButtonToggler)
  public:
    Button* _button = nullptr;
    Image* _image = nullptr;

    void DisableButtonOnMove();
    void ToggleButtonOnSelect(PlayerAvatar playerAvatar);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void Show(bool show);
};
