#pragma once
// The two-player parts of the game scene "2players": the match flow after a miss (the next point or the
// winner screen "winner2"), the match-point display until the serve, and the match score shown from the
// first hit on. Serves alternate by themselves: each point is a fresh scene and the players' Player
// components pick the server from the parity of the stored points (player one on an even sum). The game
// field (players, ball, wall, Score) is built by the game scene's own builder, which calls this piece.

class GameObject;
class MatchPoints;
class SceneLoader;
class Text;
class TwoPlayerMiss;
class TwoPlayerScoreText;
class World;

inline constexpr int MatchWinScore = 5;

struct TwoPlayersSceneRefs {
    GameObject* canvas = nullptr;       // the scene's screen canvas (a BuildMenuCanvas or the score canvas)
    SceneLoader* sceneLoader = nullptr; // the scene's loader
    Text* loadingText = nullptr;        // the line on the loader's fade overlay (BuildSceneFlow)
    Text* scoreText = nullptr;          // Score.ScoreText; hidden here until the first hit
    int winScore = MatchWinScore;
};

struct TwoPlayersParts {
    TwoPlayerMiss* miss = nullptr;
    MatchPoints* matchPoints = nullptr;
    GameObject* matchPointUi = nullptr; // MatchPoints.Ui: "MATCH POINT", for both players
    TwoPlayerScoreText* scoreText = nullptr;
};

// Call inside the scene's build, after the canvas, the loader and the score display exist.
TwoPlayersParts BuildTwoPlayersParts(World& world, const TwoPlayersSceneRefs& refs);
