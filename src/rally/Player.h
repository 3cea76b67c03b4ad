#pragma once
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/PlayerAvatar.h"

#include <vector>

class Animator;
class AudioSource;
class Ball;
class BallCollideBox;
class BoxCollider2D;
class Collider2D;
class GameOverParent;
class IsJumping;
class MissionListener;
class Rigidbody2D;
class SceneLoader;
class WhackTrigger;
class Sprite;
class WinScreenHandler;

// The character the user controls: serves on the first tap, jumps on later ones, swings when the ball
// comes within reach (its animation controller and the state behaviours on it decide the details) and,
// in a two-player match, keeps the turn.
class Player : public Behaviour {
    SMASHWALL_COMPONENT(Player)
  public:
    Player();

    using ServeAction = Event<>;
    using JumpAction = Event<>;
    using PlayerServingAction = Event<bool, GameObject*>;
    using BeforeLevelEndAction = Event<>;
    using MissAction = Event<>;

    // Scene data.
    int JumpForce = 0;
    int BallThrowForce = 0;
    bool IsPlayerOne = true;
    ::PlayerAvatar PlayerAvatar = ::PlayerAvatar::PlayerOne;
    GameObject* Bat = nullptr;
    ::Ball* Ball = nullptr;
    Player* OtherPlayer = nullptr;
    AudioSource* ServeSound = nullptr;
    AudioSource* JumpSound = nullptr;
    ::GameOverParent* GameOverParent = nullptr;
    ::WinScreenHandler* WinScreenHandler = nullptr;
    ::SceneLoader* SceneLoader = nullptr;
    const Sprite* HandSprite = nullptr;
    Collider2D* GroundCollider2D = nullptr;
    float XMoveAway = 0;
    float YOtherPlayerStart = 0;
    float YJumpRange = 1;

    // The mode of the current game; survives scene loads.
    static inline bool IsSinglePlayer = true;

    static inline ServeAction OnServe;                   // after a serve threw the ball
    static inline JumpAction OnPlayerJump;               // every jump (a serve is not one)
    static inline PlayerServingAction OnPlayerServing;   // (isPlayerOne, player) a player gets the serve
    static inline BeforeLevelEndAction OnBeforeLevelEnd; // single-player: "missed"/"won" reached
    static inline MissAction OnMiss;                     // single-player: game over without a record

    // Animation trigger ids.
    struct Trigger {
        static constexpr int Jump = AnimatorNameHash("jump");
        static constexpr int JumpBat = AnimatorNameHash("jump_bat");
        static constexpr int Whack = AnimatorNameHash("whack");
        static constexpr int WhackBody = AnimatorNameHash("whack_body");
        static constexpr int WhackFinished = AnimatorNameHash("whack_finished");
        static constexpr int Missed = AnimatorNameHash("missed");
        static constexpr int Won = AnimatorNameHash("won");
        static constexpr int ThrowBallUp = AnimatorNameHash("throw_ball_up");
        static constexpr int BallNear = AnimatorNameHash("ball_near");
        static constexpr int Ground = AnimatorNameHash("ground");
        static constexpr int LiftUp = AnimatorNameHash("lift_up");
        static constexpr int LiftDown = AnimatorNameHash("lift_down");
    };
    // Ids of the first layer's end states.
    struct State {
        static constexpr int Missed = AnimatorNameHash("missed");
        static constexpr int Won = AnimatorNameHash("won");
    };

    void Jump();
    void Serve();
    void Whack();
    void BallNear();
    void DropDown();
    void EndTurn(bool startOtherPlayerTurn);
    void StartTurn();
    void SetBallCollisionActive(bool isActive);
    void DisableNonBatBallColliders();
    void EnableAllBallColliders(int whackComboCouter, Transform* ball);
    void ResetServe(GameObject* newBall);
    bool IsPlayerServing() const;
    bool IsOnGround() const;
    int CurrState() const;
    bool IsState(int state) const;
    // Started by the jump state's behaviour: lets it look for the ground after 0.2 s.
    Coroutine CheckGround(IsJumping* isJumping);
    void HandleGameOver(int finalscore, bool didWin);
    void MissionCompletedHandler(MissionListener* missionlistener);

    Animator* animator() const { return _animator; }
    Rigidbody2D* body() const { return _rigidbody; }
    bool isTurn() const { return _isTurn; }
    bool shouldServe() const { return _shouldServe; }
    bool didJump() const { return _didJump; }
    bool didHitBall() const { return _didHitBall; }
    bool goToSplash() const { return _goToSplash; }
    bool didEndLevel() const { return _didEndLevel; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void ShowHand();
    void EndLevel(bool won);
    Collider2D* FirstCollider() const;

    float _xStart = 0;
    bool _isTurn = false;
    bool _shouldServe = false;
    bool _didJump = false;
    bool _didHitBall = false;
    bool _goToSplash = false;
    bool _didEndLevel = false;
    Animator* _animator = nullptr;
    Rigidbody2D* _rigidbody = nullptr;
    // Lists of SetBallCollisionActive, kept for their capacity: a jump does not allocate.
    std::vector<BallCollideBox*> _boxScratch;
    std::vector<WhackTrigger*> _triggerScratch;
};
