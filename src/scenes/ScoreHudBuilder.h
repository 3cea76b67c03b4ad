#pragma once
// The scoring side of the game scene "game_pell", laid out for a 1080x1920 portrait screen: the score
// display with its count-up at the top, the game counter, the total-score keeper, the mission hub and
// the game-over panel (best score, total score, caption, medal, music, and after a delay the buttons
// home and play again).

class Canvas;
class DisableOnGameOver;
class GameCounter;
class GameObject;
class GameOver;
class GameOverBestScore;
class GameOverMusic;
class GameOverParent;
class GameOverText;
class GameOverTotalScore;
class Button;
class MedalHider;
class MissionEvents;
class SceneLoader;
class Score;
class Text;
class TotalScoreCounter;
class World;

// Scene names the game-over buttons open.
inline constexpr const char* HomeSceneName = "splash";
inline constexpr const char* GameSceneName = "game_pell";

// A screen-overlay canvas for the score and the game-over panel (sorting order 10, over the bonus texts),
// with an event system when the scene has none yet.
Canvas* BuildScoreCanvas(World& world);

// The score display: a text at the top centre, hidden until the serve, counting up one point per step.
Score* BuildScoreDisplay(World& world, GameObject* canvas);

GameCounter* BuildGameCounter(World& world);
TotalScoreCounter* BuildTotalScoreKeeper(World& world);
MissionEvents* BuildMissionHub(World& world);

struct GameOverPanelParts {
    GameOverParent* parent = nullptr; // Player.GameOverParent
    GameOver* panel = nullptr;        // the card, inactive until shown
    GameOverText* caption = nullptr;  // "GAME OVER"
    GameOverBestScore* bestScore = nullptr;
    GameOverTotalScore* totalScore = nullptr;
    Text* highScore = nullptr; // the medal's record line on the card
    MedalHider* medalHider = nullptr;
    GameOverMusic* music = nullptr;
    GameObject* ui = nullptr; // GameOverParent.GameOverUi: the buttons
    Button* homeButton = nullptr;
    Button* playAgainButton = nullptr;
};

// The game-over panel on `canvas`. The buttons leave through `sceneLoader` (its fade), or load the scene
// directly when there is none.
GameOverPanelParts BuildGameOverPanel(GameObject* canvas, SceneLoader* sceneLoader, float showUiDelay = 1.0f);

// Marks an object of the scene to withdraw when the game-over buttons appear (the pause button, hints).
DisableOnGameOver* WithdrawOnGameOver(GameObject* object);

struct ScoreHudRefs {
    GameObject* canvas = nullptr;       // nullptr: BuildScoreCanvas makes one
    SceneLoader* sceneLoader = nullptr; // the scene's loader, for the game-over buttons
    float showUiDelay = 1.0f;           // GameOverParent.ShowUiDelay
};

struct ScoreHudParts {
    GameObject* canvas = nullptr;
    Score* score = nullptr;
    GameCounter* gameCounter = nullptr;
    TotalScoreCounter* totalScore = nullptr;
    MissionEvents* missionHub = nullptr;
    GameOverPanelParts gameOver;
};

// Everything above, into `world` (call inside a scene build).
ScoreHudParts BuildScoreHud(World& world, const ScoreHudRefs& refs = {});
