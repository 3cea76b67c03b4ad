#pragma once
#include "engine/core/Behaviour.h"
#include "gear/GearScreenUnlocker.h"

class AudioSource;
class GreyScaler;

// What a ball and a bat of the gear screen share: tapping the entry selects its item, or invites to the
// prize machine while the item is locked; nothing can be selected while a pop-up is open. `Entry` names
// its item (`item()`) and the selector's event (`SelectedEvent()`).
template <class Entry, class Item, class Selector> class GearScreenEntry : public Behaviour {
  public:
    static inline GearScreenUnlocker::ShowChangeAction OnShowChange;

    GameObject* Glow = nullptr;
    ::GreyScaler* GreyScaler = nullptr;
    AudioSource* SelectSound = nullptr;
    AudioSource* LockedSound = nullptr;
    bool _popUpShowing = false;

    void Select();
    bool IsLocked() const;
    bool IsSelected() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  protected:
    void RaiseShowChange();

  private:
    Item item() const { return static_cast<const Entry*>(this)->item(); }
};
