#pragma once

class World;

inline constexpr const char* SplashSceneName = "splash";

// "splash", the home screen: the title, the player's level (label and bar), the chosen character in front
// of the wall, the start buttons for a single-player game and a two-player match, the leaderboard button,
// the first-run marker, the home music that fades as a game starts, and the loading line of the fade-out.
void BuildSplashScene(World& world);
