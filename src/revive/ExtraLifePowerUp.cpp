/*
 * Keeps the count of extra lives, filled in Start, and offers one only while the power-up is
 * active or the test flag is set.
 */
#include "revive/ExtraLifePowerUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "revive/PowerUps.h"

namespace {
StaticReset::Entry g_reset([] { ExtraLifePowerUp::Instance = nullptr; });
} // namespace

bool ExtraLifePowerUp::IsPowerUpActive() {
    return PowerUps::Instance && PowerUps::Instance->IsPowerUpActive(PowerUps::Type::ExtraLife);
}

bool ExtraLifePowerUp::HasExtraLife() const { return (IsPowerUpActive() || OnForTest) && _lives > 0; }

// Does not check the count itself: a call at 0 leaves -1, which HasExtraLife still reads as none.
void ExtraLifePowerUp::UseExtraLife() { _lives -= 1; }

void ExtraLifePowerUp::Awake() { ClaimInstance(Instance, this); }

void ExtraLifePowerUp::OnDestroy() { ReleaseInstance(Instance, this); }

void ExtraLifePowerUp::Start() {
    _lives = NumberOfExtraLives;
    if (OnForTest) Log::Error("ExtraLifePowerUp On for Testing, deactivate before building!");
}
