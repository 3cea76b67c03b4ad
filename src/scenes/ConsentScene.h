#pragma once
// "consent_check", the game's first scene: the question about data collection when it is due (first run,
// or a consent older than 720 hours), with a link to the privacy text; then the publisher logo.

class World;

inline constexpr const char* ConsentSceneName = "consent_check";

void BuildConsentScene(World& world);
