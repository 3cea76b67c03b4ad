#pragma once

class World;

inline constexpr const char* LogoSceneName = "logo";

// The publisher logo the game opens with: the emblem springs in, settles, and the end of its animation
// fades out to the home screen "splash".
void BuildLogoScene(World& world);
