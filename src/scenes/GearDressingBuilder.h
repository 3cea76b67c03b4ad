#pragma once
// The pieces that dress a scene's ball and bats in the selected gear: one replacer per ball and per bat,
// of which only the selected ones act.

class GameObject;
class World;

void BuildGearDressing(World& world);

// Marks the bat of a still figure (`figure`, from BuildAvatarFigure) as a bat shown outside play, so that
// it shows the selected bat.
void AddFreeBat(GameObject* figure);
