#pragma once
#include "game/EnumNames.h"

// The time scope of records and leaderboards.
enum class TimeScope { Today = 0, Week = 1, AllTime = 2 };

template <> struct EnumNames<TimeScope> {
    static constexpr std::array<std::string_view, 3> Names{"Today", "Week", "AllTime"};
};
