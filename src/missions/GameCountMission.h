#pragma once
#include "missions/MissionListener.h"

// Completes at the miss when the lifetime game count, this game included, has reached `Goal()`.
class GameCountMission : public MissionListener {
  public:
    void GameCountIncrHandler(int count);
    void BallMissHandler() override;
    int count() const { return _count; }

    void OnEnable() override;

  protected:
    virtual int Goal() const = 0;

  private:
    int _count = 0;
};
