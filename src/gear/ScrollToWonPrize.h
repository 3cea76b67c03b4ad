#pragma once
#include "engine/core/Behaviour.h"
#include "game/BallSprite.h"
#include "game/BatSprite.h"

#include <optional>
#include <variant>

// On the gear screen's camera: when the screen opens straight after the prize machine, it starts
// scrolled to the prize just won instead of at the top.
class ScrollToWonPrize : public Behaviour {
    SMASHWALL_COMPONENT(ScrollToWonPrize)
  public:
    using Prize = std::variant<BallSprite, BatSprite>;

    // The machine's givers note the prize; its closing screen asks for it to be shown on the way out.
    static void Won(Prize prize) {
        _won = prize;
        _openOnIt = false;
    }
    static void OpenOnWonPrize() { _openOnIt = _won.has_value(); }
    static std::optional<Prize> Pending() { return _openOnIt ? _won : std::nullopt; }

    void Start() override;

    static inline std::optional<Prize> _won;
    static inline bool _openOnIt = false;
};
