/*
 * Offers one ball selection shared by the whole game through static methods and a static event,
 * which need no instance. An instance adds the debug settings, which Awake applies.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/BallSprite.h"

#include <string>

// Stores and announces the selected ball.
class BallSelector : public Behaviour {
    SMASHWALL_COMPONENT(BallSelector)
  public:
    using SelectedAction = Event<BallSprite>;

    // Changing this key would lose the choice already stored under it.
    static constexpr const char* SelectedBallNameKey = "a_man_on_da_moon";
    static inline SelectedAction OnBallSelected; // (selectedBall), after the store has it

    // Debug settings.
    BallSprite TestingBall = BallSprite(0);
    // When set, Awake overwrites the stored choice with TestingBall.
    bool SetInEditor = false;

    static void Select(BallSprite selectedBall);
    static BallSprite GetSelectedFromDb();
    static bool IsSelected(BallSprite item);
    BallSprite GetSelectedAvatarIndex() const { return GetSelectedFromDb(); }
    static void ForgetWarnings() { _warnedName.clear(); }

    void Awake() override;

  private:
    // Handed to ReadSelection on each read; a static reset clears it.
    static inline std::string _warnedName;
};
