#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/time/Coroutine.h"
#include "game/PlayerAvatar.h"

class CircleSnapper;

// A moment after the ring has snapped, names the avatar in front; and when it is another avatar than
// before, asks for it to be selected.
class SnapSelector : public Behaviour {
    SMASHWALL_COMPONENT(SnapSelector)
  public:
    using SnapSelect = Event<PlayerAvatar>;
    static inline Event<PlayerAvatar> OnDelayedSnap; // after every settled snap
    static inline SnapSelect OnSnapSelect;           // only when the avatar in front changed

    float SelectDelay = 0.3f;

    PlayerAvatar _prevSelection = PlayerAvatar::PlayerOne;
    bool _moved = false;

    void SelectPlayer(CircleSnapper* circleSnapper, float angle);
    void CancelSelect(GameObject* o);
    Coroutine DelayedSelect(CircleSnapper* circleSnapper, float angle);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};
