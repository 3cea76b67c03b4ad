#pragma once
// The two-player parts of the game scene "2players": the match flow after a miss (the next point or the
// winner screen "winner2"), the match-point display until the serve, the match score shown from the first
// hit on, and the force field raised for a match. Serves alternate by themselves: each point is a fresh
// scene and the players' Player components pick the server from the parity of the stored points (player
// one on an even sum). The game field (players, ball, wall, Score) is built by the game scene's own
// builder, which calls this piece.

class GameObject;
class MatchPoints;
class SceneLoader;
class Text;
class TwoPlayerMiss;
class TwoPlayerScoreText;
class World;

inline constexpr int MatchWinScore = 5;
// The lower edge of the force field in a match (-1 in a single-player game): a little higher, so that it
// does not push every return down to player one's ground, where player two must dive the whole field.
inline constexpr float MatchForceFieldBottom = -0.5f;

struct TwoPlayersSceneRefs {
    GameObject* canvas = nullptr;       // the scene's screen canvas (a BuildMenuCanvas or the score canvas)
    SceneLoader* sceneLoader = nullptr; // the scene's loader
    Text* loadingText = nullptr;        // the line on the loader's fade overlay (BuildSceneFlow)
    Text* scoreText = nullptr;          // Score.ScoreText; hidden here until the first hit
    int winScore = MatchWinScore;
    GameObject* forceField = nullptr; // the field's push under the ceiling; starts at MatchForceFieldBottom
};

struct TwoPlayersParts {
    TwoPlayerMiss* miss = nullptr;
    MatchPoints* matchPoints = nullptr;
    GameObject* matchPointUi = nullptr; // MatchPoints.Ui: "MATCH POINT", for both players
    TwoPlayerScoreText* scoreText = nullptr;
};

// Call inside the scene's build, after the canvas, the loader and the score display exist.
TwoPlayersParts BuildTwoPlayersParts(World& world, const TwoPlayersSceneRefs& refs);
