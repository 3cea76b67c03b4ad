#pragma once
#include "game/PlayerAvatar.h"

#include <optional>
#include <span>

// One row of a goal table: an avatar and the number its mission needs.
struct AvatarGoal {
    PlayerAvatar avatar;
    int goal;

    // The goal of `avatar` in `table`, or nothing when the table has no row for it.
    static std::optional<int> Find(std::span<const AvatarGoal> table, PlayerAvatar avatar) {
        for (const AvatarGoal& row : table)
            if (row.avatar == avatar) return row.goal;
        return std::nullopt;
    }
};
