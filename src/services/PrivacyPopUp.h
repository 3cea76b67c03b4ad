#pragma once
#include "engine/core/Behaviour.h"

class CanvasGroup;

// The privacy text over the consent question, faded in and out.
class PrivacyPopUp : public Behaviour {
    SMASHWALL_COMPONENT(PrivacyPopUp)
  public:
    static constexpr float SmoothTime = 0.6f;

    CanvasGroup* _canvasGroup = nullptr; // scene data

    void Show();
    void Hide();
    bool isShown() const { return _isShow; }

    void Update() override;

  private:
    bool _isShow = false;
    float _velocity = 0;
};
