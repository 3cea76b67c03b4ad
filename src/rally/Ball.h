#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

#include <vector>

class Animator;
class AudioSource;
class BallTopSpeed;
class Collider2D;
class Player;
class Reviver;
class Rigidbody2D;
class SpriteRenderer;

// The ball in play: thrown up at the serve, sent towards the wall by a hit, bounced off the field and
// lost in the miss zone. It owns the hit pipeline, the speed limits and the trails that grow with hits.
class Ball : public Behaviour {
    SMASHWALL_COMPONENT(Ball)
  public:
    Ball();

    using VelocityChangeHandler = Event<>;
    using MissHandler = Event<>;
    using WhackHandler = Event<int, Transform*>;
    using BallStartHandler = Event<SpriteRenderer*>;
    using BallAfterStartHandler = Event<GameObject*>;
    using SingularityTrailHandler = Event<>;
    using GoneHandler = Event<Ball*>;

    // Scene data.
    float WhackForce = 1;
    float BumpVelocityX = 0;
    float MaxVelocityX = 0;
    float GravityAfterServe = 1;
    AudioSource* BallBumpSound = nullptr;
    std::vector<GameObject*> Trails;
    std::vector<GameObject*> RedTrails;
    GameObject* SingularityTrail = nullptr;
    Collider2D* BallCollider = nullptr;
    GameObject* Hand = nullptr;
    ::Reviver* Reviver = nullptr; // the revive controller; none in scenes without revive
    bool IsSticky = false;
    // Debug settings.
    bool DisableTrails = false;
    float TestSpeed = 0;
    std::vector<GameObject*> TestTrail;

    static constexpr float MaxVelocityY = 25;

    static inline VelocityChangeHandler OnVelocityChange;     // a hit, SetVelocity, an ordinary collision
    static inline MissHandler OnMiss;                         // the ball is lost
    static inline WhackHandler OnHitBat;                      // (hit count, ball) at every hit
    static inline WhackHandler OnAfterHitBatEvents;           // right after OnHitBat, when it had listeners
    static inline BallStartHandler OnBallStart;               // first frame, with the ball's sprite renderer
    static inline BallAfterStartHandler OnBallAfterStart;     // first frame, after OnBallStart
    static inline SingularityTrailHandler OnSingularityTrail; // the singularity trail was switched on
    static inline GoneHandler OnBallGone; // the ball's object is deactivated or destroyed: drop it

    void CollideWithBat(Player* player);
    void HitBat(Player* player);
    void SetVelocity(Vector2 velocity);
    void BallMiss();
    void BallRevive();
    void Freeze();
    void DestorySelf();
    void TriggerRedTrail(int combo);
    void ShowSingularityTrailIfSuperBall();
    void PlayerServingHandler(bool isPlayerOneTurn, GameObject* player);

    Rigidbody2D* body() const { return _rigidbody; }
    // Held where it is (stuck to a boss, or in the hand before the serve): no force moves it, gravity,
    // the push under the ceiling or a nudge, until a hit, a revive or SetVelocity sends it off again.
    bool frozen() const;
    int whackComboCounter() const { return _whackComboCounter; }
    int prevTrail() const { return _prevTrail; }
    int redTrailNum() const { return _redTrailNum; }
    bool isRedTrail() const { return _isRedTrail; }
    bool isSingularityTrail() const { return _isSingularityTrail; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void RemapReferences(const CloneMap& map) override;

  private:
    float ReboundVelocityX() const;
    float LiftVelocityY(Player* player) const;
    void HoldStill();
    void Release();
    void ChangeTrail();
    int NextTrail();
    static void Show(GameObject* obj, bool show);
    bool HasSingleTestTrail() const { return TestTrail.size() == 1 && TestTrail[0]; }

    Rigidbody2D* _rigidbody = nullptr;
    BallTopSpeed* _topSpeed = nullptr;
    int _whackComboCounter = 0;
    int _prevTrail = 0;
    bool _isRedTrail = false;
    int _redTrailNum = 0;
    bool _isSingularityTrail = false;
};
