#pragma once
#include "engine/core/Behaviour.h"

#include <string_view>

// A control that opens a web address in the system browser.
class OpenUrl : public Behaviour {
    SMASHWALL_COMPONENT(OpenUrl)
  public:
    void OpenURL(std::string_view url);
};
