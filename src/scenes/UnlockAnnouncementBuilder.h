#pragma once
// The home screen's announcement of a newly unlocked avatar, shown once after the game that unlocked it:
// the logo's "level_up" or "unlocked" burst, a glow behind the new avatar's figure and the new-avatar
// pop-up with its close button "NewMasterPopUpButton".

class GameObject;
class InputHandler;
class World;

// `canvas` is the home screen's canvas; the avatar figures (SplashPlayer) must be built already. While
// the pop-up shows, `menuInput` (the world buttons' input) is held.
void BuildUnlockAnnouncement(World& world, GameObject* canvas, InputHandler* menuInput = nullptr);
