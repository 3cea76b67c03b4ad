#pragma once
#include "engine/core/Behaviour.h"

#include <string>

// A control that opens its web address in the system browser.
class assetUrl : public Behaviour {
    SMASHWALL_COMPONENT(assetUrl)
  public:
    std::string link;

    assetUrl();

    void url();
};
