#pragma once
// What the screens say about each avatar: its name as shown, and what its mission asks.

#include "game/PlayerAvatar.h"

#include <string>
#include <vector>

const char* AvatarDisplayName(PlayerAvatar avatar);
const char* AvatarMissionText(PlayerAvatar avatar);

// Indexed by the PlayerAvatar value, as the mission banner reads them.
std::vector<std::string> AvatarDisplayNames();
std::vector<std::string> AvatarMissionTexts();
