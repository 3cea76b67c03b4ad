#pragma once
// "avatar_sheet": every avatar side by side with its name, to look the family over.

class World;

void BuildAvatarSheetScene(World& world);
