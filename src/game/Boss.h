/*
 * Numbers eight bosses from 0 and names them in value order, so Names[5] has to stay the text for
 * Flipper.
 */
#pragma once
#include "game/EnumNames.h"

enum class Boss {
    ZigZag = 0,
    Blackout = 1,
    Portals = 2,
    Curves = 3,
    Hungry = 4,
    Flipper = 5,
    Cerberus = 6,
    Cannon = 7
};

template <> struct EnumNames<Boss> {
    static constexpr std::array<std::string_view, 8> Names{"ZigZag", "Blackout", "Portals",  "Curves",
                                                           "Hungry", "Flipper",  "Cerberus", "Cannon"};
};
