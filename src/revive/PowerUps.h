#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/time/DateTime.h"
#include "game/Boss.h"
#include "game/PowerUpsType.h"

#include <string>
#include <string_view>

// The daily power-ups won from bosses. Grants live in the settings store (a flag and the grant's moment
// per type); on its first frame the one live instance decides which power-up is active in this scene
// and announces it. A grant made during a scene only counts from the next scene start.
class PowerUps : public Behaviour {
    SMASHWALL_COMPONENT(PowerUps)
  public:
    using Type = PowerUpsType;
    using PowerUpActiveAction = Event<Type, DateTime>;

    static constexpr const char* KeySuffix = "PowerUpKey";
    static constexpr const char* DateKeySuffix = "PowerUpDateKey";

    static inline PowerUps* Instance = nullptr;
    // The active power-up has been decided; `startTime` is its grant (now for None and AllPowerUps).
    static inline PowerUpActiveAction OnPowerUpActive;

    // Debug: grant TestPowerUp afresh on the first frame.
    bool IsTestMode = false;
    Type TestPowerUp = Type::None;

    // The power-up active in this scene; read directly by the bonus logic.
    Type _activePowerUp = Type::None;

    bool IsPowerUpActive(Type type) const;

    static void ActivatePowerUp(Type type);
    static void DeactivatePowerUp(Type type);
    static void ActivatePowerUpForBoss(Boss boss);
    static void ActivateAllPowerUps();

    static std::string Key(Type type);
    static std::string DateKey(Type type);
    static bool CannotExpire(Type type);
    // True when no grant moment is stored, or it is more than 24 hours old.
    static bool IsNowNewDay(std::string_view oldDate);

    void SetCurrPowerUp(Type powerUp, DateTime startTime);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ChooseActivePowerUp();
};
