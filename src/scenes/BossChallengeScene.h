#pragma once
// The boss screen "boss_challenge": a column of boss totems that spins and stops on the boss the screen is
// about, its title and description, a mark on every beaten boss, the victory and its reward to claim, the
// button that starts the fight (locked while a power-up runs) and the way home.

class World;

void BuildBossChallengeScene(World& world);
