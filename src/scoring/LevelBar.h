#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

class Animator;
class GameObject;
class Text;

// The level bar of the home screen: "Score: total/next" and a bar whose fill animation stops at the
// player's place between the previous and the next level.
class LevelBar : public Behaviour {
    SMASHWALL_COMPONENT(LevelBar)
  public:
    static constexpr float MinBarPos = 0.01f;
    static constexpr float MaxBarPos = 0.9f;
    static constexpr float EdgeBarPos = 0.85f; // from here the bar's edge shows

    // Scene data.
    Text* BarText = nullptr;
    GameObject* BarEdge = nullptr; // shown when the bar is nearly full
    std::vector<int> TestScore;    // debug setting: the first element replaces the stored total

    float barPos() const { return _barPos; }
    bool animationDone() const { return _animationDone; }

    // Where the bar stops for `totalScore`, from 0.01 (just past the previous level) to 0.9.
    static float BarPosition(int totalScore);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    Animator* _animator = nullptr;
    float _barPos = 0;
    bool _animationDone = false;
};
