#pragma once
#include "engine/core/Component.h"

#include <vector>

class Text;

// The level label of the home screen: "LVL n", or "MAX LVL" at the top level.
class LevelBarLabel : public Component {
    SMASHWALL_COMPONENT(LevelBarLabel)
  public:
    // Scene data.
    std::vector<int> TestScore; // debug setting: the first element replaces the stored total
    ::Text* Text = nullptr;

    int level() const { return _level; }

    void Start() override;

  private:
    int _level = 0;
};
