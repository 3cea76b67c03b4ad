/*
 * Lets code without a selector instance choose, query and watch the selected bat, since the
 * methods and the event are static. A placed instance can force a test bat when it awakes.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/BatSprite.h"

#include <string>

// Stores and announces the selected bat.
class BatSelector : public Behaviour {
    SMASHWALL_COMPONENT(BatSelector)
  public:
    using SelectedAction = Event<BatSprite>;

    // The choice is stored under this key, so a new key would start without it.
    static constexpr const char* SelectedBatNameKey = "i_like_ike";
    static inline SelectedAction OnBatSelected; // (selectedBat), after the store has it

    // Debug settings.
    BatSprite TestingBat = BatSprite(0);
    // While set, each Awake replaces the stored bat with TestingBat.
    bool SetBatInEditor = false;

    static void Select(BatSprite selectedBat);
    static BatSprite GetSelectedBatFromDb();
    static bool IsSelected(BatSprite item);
    BatSprite GetSelectedAvatarIndex() const { return GetSelectedBatFromDb(); }
    static void ForgetWarnings() { _warnedName.clear(); }

    void Awake() override;

  private:
    // Shared by all reads, and emptied by ForgetWarnings on a static reset.
    static inline std::string _warnedName;
};
