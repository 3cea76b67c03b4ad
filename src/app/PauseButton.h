#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class Button;
class Image;

// The on-screen pause button (an image and a button on its object). It hides itself while something
// covers the game (the game-over controls, an interstitial, the revive pop-up) and comes back on resume
// and revive.
class PauseButton : public Behaviour {
    SMASHWALL_COMPONENT(PauseButton)
  public:
    static inline Event<> OnPauseClick; // the player paused the game
    static inline Event<> OnShowButton;
    static inline Event<> OnHideButton;

    void Click();
    static void ShowPauseButton();
    static void HidePauseButton();

    bool shown() const { return _shown; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(bool show);
    bool _shown = true;
};
