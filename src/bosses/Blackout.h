#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <vector>

class SpriteRenderer;
class Transform;

// The fight in the dark: once the boss's intro is over the camera draws only a few layers and the
// character fades out after every serve and hit, back at full opacity whenever the ball meets the bat.
// Light comes back when the boss explodes.
class Blackout : public Behaviour {
    SMASHWALL_COMPONENT(Blackout)
  public:
    using BlackoutAction = Event<>;
    static inline BlackoutAction OnBlackoutStart;
    static inline BlackoutAction OnBlackoutStop;

    GameObject* PlayerObj = nullptr;
    float FadeTime = 1;

    void StartBlackout();
    void StopBlackout();
    void FadeOut();
    void ShowAndFadeOut();
    void Show();
    void ForgetPlayer();
    void SetOpacity(float alpha);

    bool isFade() const { return _isFade; }
    float currFadeTime() const { return _currFadeTime; }
    const std::vector<SpriteRenderer*>& playerSprites() const { return _playerSprites; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void GatherPlayerSprites();

    std::vector<SpriteRenderer*> _playerSprites;
    bool _inBlackout = false;
    bool _isFade = false;
    float _currFadeTime = 0;
};
