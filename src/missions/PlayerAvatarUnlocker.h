#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/PlayerAvatar.h"

class AudioSource;
class GreyScaler;

// An avatar's entry on the carousel: greyed behind a lock while the avatar is locked; picking it selects
// the avatar, or opens its mission pop-up while it is locked.
class PlayerAvatarUnlocker : public Behaviour {
    SMASHWALL_COMPONENT(PlayerAvatarUnlocker)
  public:
    using ShowPopUp = Event<::PlayerAvatar>;
    static inline ShowPopUp OnShowPopUp; // (playerAvatar) a locked avatar was picked

    ::PlayerAvatar PlayerAvatar = ::PlayerAvatar::PlayerOne;
    ::GreyScaler* GreyScaler = nullptr;
    Behaviour* Selected = nullptr; // an image or sprite shown while this avatar is the selected one
    AudioSource* SelectSound = nullptr;
    AudioSource* LockedSound = nullptr;

    GameObject* _lock = nullptr;

    void Select();
    bool IsSelected() const;
    bool IsLocked() const;
    // The first object named "lock" (any case) among `entry` and its active descendants, depth first;
    // nullptr after the error "Lock not found".
    static GameObject* FindChildLockBFS(GameObject* entry);
    // The nearest entry above `object` (its parent first).
    static PlayerAvatarUnlocker* NearestAbove(const GameObject* object);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void ShowLocked(bool isLocked);
    void ShowSelected(bool isSelected);
};
