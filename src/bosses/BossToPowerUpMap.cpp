/*
 * Fixed table from boss to reward: ExtraLife and ScoreX2 belong to three bosses each, SuperBall to
 * two.
 */
#include "bosses/BossToPowerUpMap.h"

const std::map<Boss, PowerUpsType> BossToPowerUpMap::Bosses{
    {Boss::ZigZag, PowerUpsType::ExtraLife},   {Boss::Blackout, PowerUpsType::ScoreX2},
    {Boss::Portals, PowerUpsType::ScoreX2},    {Boss::Curves, PowerUpsType::ExtraLife},
    {Boss::Hungry, PowerUpsType::ExtraLife},   {Boss::Flipper, PowerUpsType::ScoreX2},
    {Boss::Cerberus, PowerUpsType::SuperBall}, {Boss::Cannon, PowerUpsType::SuperBall},
};
