#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventSubscriptions.h"

class RectTransform;

// Raises a group of controls, once the menu has shrunk, until it clears the banner at the bottom; a
// screen 420 pixels high or less gets no banner at all.
class PushAboveBanner : public Behaviour {
    SMASHWALL_COMPONENT(PushAboveBanner)
  public:
    static constexpr int TooShortHeight = 420;

    static inline Event<> OnScreenTooShortForBanner;
    static inline Event<> OnScreenBigEnoughForBanner;
    static inline Event<> OnPushedAboveBanner;

    // Scene data.
    RectTransform* PusheeBottomRect = nullptr;
    RectTransform* Banner = nullptr;
    float MinDelta = 0;

    void DoPush();
    float GetDelta() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    RectTransform* _rect = nullptr;
    bool _shrinkDone = false;
    bool _pushed = false;
    EventSubscriptions _subs;
};
