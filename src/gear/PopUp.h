#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LifeToken.h"
#include "engine/time/Coroutine.h"

#include <memory>

class SceneLoader;

// The goodies pop-up of the game-over screen: offers a prize from the goodies machine for a rewarded
// video, when a video is ready and something is still locked; the first time always, later now and then.
class PopUp : public Behaviour {
    SMASHWALL_COMPONENT(PopUp)
  public:
    using NoPopupAction = Event<>;
    using PopupAction = Event<>;
    using PopUpClickedAction = Event<>;

    static constexpr const char* DidShowKey = "datPoptja30iphone";
    static constexpr const char* MachineSceneName = "goodies_machine_2";
    static constexpr float ShowAdDelay = 0.6f;

    static inline NoPopupAction OnNoPopUp;
    static inline PopupAction OnPopUp;
    static inline PopUpClickedAction OnPopUpClick;
    static inline Event<> OnBeforeGoodiesReward;
    static inline Event<> OnGoodiesRewardFailed;

    ::SceneLoader* SceneLoader = nullptr;
    bool ShowForTesting = false; // debug
    int OddsToShowPopUpOneToX = 3;

    PopUp();

    bool ShouldShow() const;
    void PopUpShown();         // the end of the pop-up's appearance
    void LoadGoodiesMachine(); // the pop-up's button
    void ShowAd();
    void GiveReward();
    static void FireFailedEvent();

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    Coroutine LoadMachineAfterReward();
    // The reward arrives later, from the ad service; it finds out through this whether the pop-up is gone.
    LifeToken _life; // the video answers later
};
