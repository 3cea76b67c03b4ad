#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/PlayerAvatar.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AnimationClip;
class MissionListener;
class RectTransform;
class Text;

// Shows a banner for each completed mission, one at a time, during play, and reports the mission done
// once its banner has been shown, which is what the game-over gate waits for.
class MissionBanner : public Behaviour {
    SMASHWALL_COMPONENT(MissionBanner)
  public:
    using BannerShowEvent = Event<>;
    using BannerHideEvent = Event<int>;

    static inline BannerShowEvent OnBannerShow;
    static inline BannerHideEvent OnBannerHide; // (bannersRemaining) still queued

    // Scene data. The arrays are indexed by the PlayerAvatar value.
    GameObject* Panel = nullptr;
    Text* CharacterText = nullptr;
    Text* MissionText = nullptr;
    std::vector<std::string> CharacterTexts;
    std::vector<std::string> MissionTexts;
    std::vector<const GameObject*> CharacterPrefabs;              // the avatar pictures copied into the panel
    // Makes a null entry of CharacterPrefabs the first time it is shown: most games unlock nobody, and the
    // pictures of every avatar cost a scene build as much as the rest of the missions.
    std::function<const GameObject*(PlayerAvatar)> MakeCharacterPrefab;
    std::vector<RectTransform*> Positions;                        // where each copy goes in the panel
    std::shared_ptr<const AnimationClip> AnimationUsedForShowing; // its length is how long a banner stays
    // Debug settings.
    bool TestMode = false;
    ::PlayerAvatar TestPlayer = ::PlayerAvatar::PlayerOne;

    static constexpr float ExtraShowSeconds = 0.1f;

    // How long one banner stays, in real seconds.
    float ShowSeconds() const;
    bool isShowing() const { return _isShowing; }
    size_t queued() const { return _bannerQueue.size(); }
    GameObject* avatarInBanner() const { return _avatarInBanner; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void Enqueue(MissionListener* listener);
    void ShowBanner();
    Coroutine HideAfterShowing(MissionListener* listener);

    std::deque<MissionListener*> _bannerQueue;
    bool _isShowing = false;
    GameObject* _avatarInBanner = nullptr;
    std::shared_ptr<MissionListener> _testMission;
};
