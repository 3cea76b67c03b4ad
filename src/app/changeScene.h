#pragma once
#include "engine/core/Behaviour.h"

#include <string>

// A control that opens a scene at once, without a fade.
class changeScene : public Behaviour {
    SMASHWALL_COMPONENT(changeScene)
  public:
    std::string sceneName;

    changeScene();

    void button();
};
