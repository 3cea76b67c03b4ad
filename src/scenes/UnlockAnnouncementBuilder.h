#pragma once
// The home screen's announcement of a newly unlocked avatar, shown once after the game that unlocked it:
// the logo's "level_up" or "unlocked" burst, a glow behind the new avatar's figure and the new-avatar
// pop-up with its close button "NewMasterPopUpButton".

class GameObject;
class World;

// `canvas` is the home screen's canvas; the avatar figures (SplashPlayer) must be built already.
void BuildUnlockAnnouncement(World& world, GameObject* canvas);
