#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>

class Animator;
class Text;

// Decides what each hit pays: the normal point, or a bonus (top smashes in a run, a ground hit) with its
// flashing text. The points themselves are added by the score, which listens to the two award events.
class ScoreBonus : public Behaviour {
    SMASHWALL_COMPONENT(ScoreBonus)
  public:
    using ScoreAction = Event<int>;
    static inline ScoreAction OnNormalScore; // award this many points for a plain hit
    static inline ScoreAction OnBonusScore;  // award this bonus for the hit

    void BottomSmashBonus(int combo);
    void GroundSmashBonus();
    void UpdateScore();
    void DisableShowingBonusText();
    void AllowShowingBonusText();
    void SetBossLevel();
    std::string FormatBonusText() const;

    int amount() const { return _amount; }
    const std::string& type() const { return _type; }
    bool showBonus() const { return _showBonus; }
    bool isBossLevel() const { return _isBossLevel; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    static bool IsScoreDoubled();

    Animator* _animator = nullptr;
    Text* _text = nullptr;
    int _amount = 0;
    std::string _type;
    bool _showBonus = false;
    bool _isBossLevel = false;
};
