#pragma once
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

class Text;

// Shows a random loading line, never the one the previous loading screen showed.
class RandomLoadingText : public Behaviour {
    SMASHWALL_COMPONENT(RandomLoadingText)
  public:
    std::vector<std::string> _texts{"Loading...", "Stretching Jump Muscles...",
                                    "Calibrating Smash Combos..."};
    Text* _text = nullptr; // its own text element when left unset

    // The line last shown by any loading screen; survives scene loads.
    static inline std::string _prevText;

    void Awake() override;
    void Start() override;
};
