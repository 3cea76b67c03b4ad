#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// The sum of all points ever scored in single-player games: the running total of this game and its
// persistence, which never lowers the stored total.
class TotalScoreCounter : public Component {
    SMASHWALL_COMPONENT(TotalScoreCounter)
  public:
    static constexpr const char* Key = "oija3f3atsadfnetst";

    using TotalScoreIncrementAction = Event<int>;
    static inline TotalScoreIncrementAction OnTotalScoreIncrement; // (totalScore)

    static int GetTotalScore();

    void IncrementTotalScore(int score);
    void PersistTotalScore();

    int totalScore() const { return _totalScore; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    int _totalScore = 0;
    int _prevScore = 0;
};
