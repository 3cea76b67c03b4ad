#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/Boss.h"

#include <vector>

class InputHandler;

// Decides when the game scene is created whether this game is a normal one or a boss level. In a boss
// level the normal wall is played until enough explosions have been prepared; then the wall is replaced
// by the boss, the camera zooms in and a fresh ball is served against it. When an explosion reaches the
// last boss of the level the level is complete.
class BossLevel : public Behaviour {
    SMASHWALL_COMPONENT(BossLevel)
  public:
    static constexpr const char* IsBossLevelKey = "isBossLevelKey";
    static constexpr const char* IsImpossibleModeKey = "isImpossibleModeKey";
    static constexpr const char* NextBossKey = "nextBossKey";

    using IsBossLevelAction = Event<>;
    using BossLevelStartAction = Event<Boss, bool>;
    using WillShowBossAction = Event<>;
    using ActivateBossAction = Event<GameObject*>;
    using ZoomInAction = Event<>;
    using NewBallAction = Event<GameObject*>;
    using BossLevelCompleteAction = Event<Boss, bool>;

    static inline IsBossLevelAction OnIsBossLevel;               // first frame, first
    static inline BossLevelStartAction OnBossLevelStart;         // (SingleBoss, impossible)
    static inline WillShowBossAction OnWillShowBossAfterExplode; // the next explosion brings a boss
    static inline ActivateBossAction OnActivateBoss;             // just before the boss shows
    static inline ZoomInAction OnZoomIn;                         // the camera is to zoom in
    static inline NewBallAction OnNewBall;                       // the ball of the serve against the boss
    static inline BossLevelCompleteAction OnBossLevelCompleteAfterExplode; // (SingleBoss, impossible)

    // Scene data.
    Boss SingleBoss = Boss::ZigZag;
    int WallsUntilBoss = 1;
    GameObject* NormalWallRemover = nullptr;
    GameObject* BossWallParent = nullptr;
    ::InputHandler* InputHandler = nullptr;
    float ShowBossDelay = 1;
    float ZoomInDelay = 0.5f;
    bool DebugBossLevel = false;
    bool DebugImpossibleMode = false;
    GameObject* BossPopUpToRemove = nullptr;

    static void EnableSingleBossLevel(Boss nextBoss);
    static void EnableImpossibleModeBossLevel();
    static void DisableBossLevel();

    bool isBossLevel() const { return _isBossLevel; }
    bool isImpossibleMode() const { return _isImpossibleMode; }
    int wallsExploded() const { return _wallsExploded; }
    bool shouldActivateBoss() const { return _shouldActivateBoss; }
    bool activateLocked() const { return _activateLocked; }
    bool hasNextBoss() const { return _hasNextBoss; }
    int nextBossIndex() const { return _nextBossIndex; }
    GameObject* boss() const { return _boss; }
    GameObject* ballBeforeBoss() const { return _ballBeforeBoss; }
    GameObject* ballAfterBoss() const { return _ballAfterBoss; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void SaveBalls(GameObject* ball);
    void CountPreparedExplosion();
    void ActivateBossOnExplode();
    bool ChooseBoss();
    void ShowBoss();
    void ZoomIn();
    void ServeNewBall();
    Coroutine ShowBossAfterDelay();
    Coroutine ZoomInAfterDelay();
    bool StillExists(const GameObject* obj) const;

    bool _isBossLevel = false;
    int _wallsExploded = 0;
    GameObject* _boss = nullptr;
    GameObject* _ballBeforeBoss = nullptr;
    GameObject* _ballAfterBoss = nullptr;
    bool _shouldActivateBoss = false;
    bool _activateLocked = false;
    std::vector<Boss> _bosses;
    bool _isImpossibleMode = false;
    bool _hasNextBoss = true;
    int _nextBossIndex = 0;
};
