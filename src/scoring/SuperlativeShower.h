#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

class CloneMap;
class GameObject;

// Flashes a random word of praise when the wall explodes, or the boss alert when a boss comes next.
class SuperlativeShower : public Behaviour {
    SMASHWALL_COMPONENT(SuperlativeShower)
  public:
    std::vector<GameObject*> Texts; // words of praise; at least one
    GameObject* BossText = nullptr;

    void ShowText();
    void ShowBossAlertOnExplode();
    bool showBossAlert() const { return _showBossAlert; }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    bool _showBossAlert = false;
};
