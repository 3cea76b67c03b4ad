/*
 * Holds the avatars' display names and mission wording in one table indexed by the enum's numeric
 * value. Of is the single lookup behind both getters, and the two list functions copy one column
 * each into strings the caller owns.
 */
#include "scenes/AvatarTexts.h"

#include <array>

namespace {
struct AvatarText {
    const char* name;
    const char* mission;
};

// Row order must follow PlayerAvatar's values: swapping two rows would give two avatars each
// other's texts with no compile error. A new avatar needs its row at its own value and a larger
// array size, since Of does not check against the table's length.
constexpr std::array<AvatarText, 24> Texts{{
    {"PLAYER ONE", "Always ready to play"},
    {"WHACKBOY", "Hit the same ball 20 times"},
    {"CALAMITY RODENT", "Look at the online high scores"},
    {"ETERNAL EZEKIEL", "Play 100 games"},
    {"EVENING ELF", "End a game with exactly 21 hits"},
    {"COUNT EDWARD", "Keep one rally going for two minutes"},
    {"ANARCHY GIRL", "Play 10 games after 10 pm"},
    {"CAPTAIN FRIENDSHIP", "Hit the same ball 20 times"},
    {"ENTROPY ANGEL", "Hit the ball from the ground 15 times in one game"},
    {"COACH CALEB", "Play 3 games"},
    {"WHACKBORG", "Hit the same ball 100 times"},
    {"OPULENT OLIVER", "Win every ball and every bat"},
    {"FLUFFY DOG", "Reach a total score of 150"},
    {"NINJA NEIL", "Reach a total score of 400"},
    {"PIRATE JACK", "Reach a total score of 800"},
    {"FIVE EYES", "Reach a total score of 1200"},
    {"BUZZ ARMSTRONG", "Reach a total score of 1600"},
    {"JUNGLE JUMPER", "Reach a total score of 2000"},
    {"LEROY B", "Reach a total score of 2500"},
    {"MUMMY MIA", "Reach a total score of 5000"},
    {"PLAYBOY", "Smash the ball from above 10 times in one game"},
    {"FRANK FOOTER", "Smash the ball from above 30 times in one game"},
    {"ZERO ERRORS", "Score more than 500 in one game"},
    {"BANANA EARS", "Score more than 120 in one game"},
}};

// An undefined value falls back to row 0, "PLAYER ONE", instead of indexing outside the table.
const AvatarText& Of(PlayerAvatar avatar) { return Texts[IsDefined(avatar) ? size_t(avatar) : 0]; }
} // namespace

const char* AvatarDisplayName(PlayerAvatar avatar) { return Of(avatar).name; }
const char* AvatarMissionText(PlayerAvatar avatar) { return Of(avatar).mission; }

// Entry i belongs to the avatar with value i, so the result can be indexed just as Of indexes the
// table.
std::vector<std::string> AvatarDisplayNames() {
    std::vector<std::string> out;
    for (const AvatarText& t : Texts)
        out.emplace_back(t.name);
    return out;
}

std::vector<std::string> AvatarMissionTexts() {
    std::vector<std::string> out;
    for (const AvatarText& t : Texts)
        out.emplace_back(t.mission);
    return out;
}
