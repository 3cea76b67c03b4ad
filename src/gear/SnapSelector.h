#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/time/Coroutine.h"
#include "game/PlayerAvatar.h"

class CircleSnapper;

// A moment after the ring has snapped, names the avatar in front; and when it is another avatar than
// before, asks for it to be selected. A camera drag during the wait puts the selection off until the
// drag is over, so that the ring never rests without its front avatar named.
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

  private:
    // The latest snap until its selection is made; a camera drag puts it off, not away.
    CircleSnapper* _pendingSnapper = nullptr;
    float _pendingAngle = 0;
    int _round = 0; // only the latest wait selects
};
