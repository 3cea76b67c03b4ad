#pragma once
// The avatars' side of the game scene "game_pell": every avatar's template (the character wears the selected
// one, the serving hand shows its hand), one mission per avatar that can be unlocked, and the mission
// banner on the score canvas, shown during play.

class GameObject;
class MissionBanner;
class MissionListener;
class Player;
class World;

#include <vector>

struct MissionsRefs {
    GameObject* canvas = nullptr;      // the score canvas, for the banner
    GameObject* servingHand = nullptr; // the hand holding the ball before the serve
    Player* player = nullptr;          // the character
};

struct MissionsParts {
    std::vector<MissionListener*> missions; // one per avatar but PlayerOne, in the order they listen
    MissionBanner* banner = nullptr;
};

MissionsParts BuildMissions(World& world, const MissionsRefs& refs);

// The leaderboard screen's mission: CalamityRodent's is won by looking at the online scores, which only
// that screen fetches. Its hub reports the completion as the game scene's does.
void BuildLeaderboardMissions(World& world);
