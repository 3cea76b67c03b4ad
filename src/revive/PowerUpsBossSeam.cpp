/*
 * Answers nullopt for each boss and drops both handlers uncalled, so no grant comes by this route.
 */
#include "revive/PowerUpsBossSeam.h"

std::optional<PowerUpsType> PowerUpsBossSeam::PowerUpForBoss(Boss /*boss*/) { return std::nullopt; }

void PowerUpsBossSeam::ListenToDefeats(EventSubscriptions& /*subs*/,
                                       std::function<void(Boss)> /*onBossDefeated*/,
                                       std::function<void()> /*onImpossibleDefeated*/) {}
