#pragma once
#include "engine/core/Behaviour.h"

// The prompt shown while the wall is explodable: "smash it from above", or the super-ball text once the
// singularity trail is on.
class TopWhackNow : public Behaviour {
    SMASHWALL_COMPONENT(TopWhackNow)
  public:
    GameObject* topWhackText() const { return _topWhackText; }
    GameObject* singularityBallText() const { return _singularityBallText; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HideAll();
    void Show(GameObject* text, bool show);

    GameObject* _topWhackText = nullptr;        // first child
    GameObject* _singularityBallText = nullptr; // second child
};
