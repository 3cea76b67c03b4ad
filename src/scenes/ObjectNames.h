#pragma once

// The names of the objects that the bot and the tests look up in the scenes, so that a builder and the one
// who finds its object share a single spelling.
namespace ObjectNames {
// The field.
inline constexpr const char* Ground = "Ground";
inline constexpr const char* Ceiling = "Ceiling";
inline constexpr const char* ForceField = "ForceField";
inline constexpr const char* PortalGate = "PortalGate";
// The home screen.
inline constexpr const char* PlayButton = "PlayButton";
inline constexpr const char* SettingsButton = "SettingsButton";
inline constexpr const char* SettingsPanel = "SettingsPanel";
inline constexpr const char* SettingsCloseButton = "SettingsCloseButton";
inline constexpr const char* LeaderboardButton = "LeaderboardButton";
inline constexpr const char* GoodiesButton = "GoodiesButton";
inline constexpr const char* NewMasterPopUpButton = "NewMasterPopUpButton";
inline constexpr const char* ConsentYesButton = "ConsentYesButton";
// Over a game, and after it.
inline constexpr const char* PauseButton = "PauseButton";
inline constexpr const char* ResumeButton = "ResumeButton";
inline constexpr const char* ReviveButton = "ReviveButton";
inline constexpr const char* PlayAgainButton = "PlayAgainButton";
inline constexpr const char* RematchButton = "RematchButton";
inline constexpr const char* HomeButton = "HomeButton";
inline constexpr const char* GoodiesPopUpButton = "GoodiesPopUpButton";
// The boss challenge.
inline constexpr const char* BossButton = "BossButton";
inline constexpr const char* ClaimButton = "ClaimButton";
inline constexpr const char* StartFightButton = "StartFightButton";
inline constexpr const char* DefeatedBanner = "DefeatedBanner";
// The leaderboard, the gear screen and the prize machine.
inline constexpr const char* TodayButton = "TodayButton";
inline constexpr const char* WeekButton = "WeekButton";
inline constexpr const char* OkButton = "OkButton";
inline constexpr const char* GoodiesInvisbleButton = "GoodiesInvisbleButton";
} // namespace ObjectNames
