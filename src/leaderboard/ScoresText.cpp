/*
 * Turns leaderboard events into a status object switched on and, for a fetched list, into text for
 * the name and score columns. The subscriptions last from OnEnable to OnDisable. Each name passes
 * through GetTruncatedFormattedName and then FitToColumn, so it is cleaned, reversed if need be,
 * cut by unit count and last by drawn width. Names arrive as UTF-8, while reversing and cutting
 * work on UTF-16 units, so the helpers convert there and back and keep surrogate pairs whole.
 */
#include "leaderboard/ScoresText.h"

#include "engine/core/GameObject.h"
#include "engine/system/StaticReset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "leaderboard/CloudHighScore.h"
#include "leaderboard/TimeScopeBtn.h"

#include <fmt/format.h>

#include <algorithm>

namespace {
StaticReset::Entry g_reset([] { ScoresText::OnShouldHighlightUser.Clear(); });

constexpr char32_t Replacement = 0xFFFD;

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// UTF-8 to UTF-16; broken sequences become U+FFFD.
std::u16string ToUtf16(std::string_view s) {
    std::u16string out;
    // Enough for any input: a character takes at least as many bytes as it yields units, and a
    // broken byte yields one.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // Stays -1 for a byte that cannot start a character, such as a stray continuation byte.
        int extra = -1;
        char32_t cp = 0;
        if (c < 0x80) {
            extra = 0;
            cp = c;
        } else if ((c >> 5) == 0x6) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c >> 4) == 0xE) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c >> 3) == 0x1E) {
            extra = 3;
            cp = c & 0x07;
        }
        // The last continuation byte sits at i + extra, so a sequence cut off by the end of the
        // string counts as broken.
        bool bad = extra < 0 || i + size_t(extra) >= s.size();
        for (int k = 1; !bad && k <= extra; ++k) {
            unsigned char n = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((n & 0xC0) != 0x80) bad = true;
            cp = (cp << 6) | (n & 0x3F);
        }
        if (bad || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(char16_t(Replacement));
            // Only one byte is skipped, so a good character after a broken lead byte is still
            // read: C3 41 gives U+FFFD and then A.
            ++i;
            continue;
        }
        i += size_t(extra) + 1;
        if (cp >= 0x10000) {
            // Splits the 20 bits left after the subtraction into two halves: U+1F600 leaves
            // 0xF600, which gives 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
    }
    return out;
}

// Chooses the length by value: U+05D0 lies below 0x800 and becomes the two bytes D7 90.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

std::string ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char16_t u = s[i];
        // The bounds test keeps a high surrogate at the very end from reading past the text; it
        // then counts as a lone one.
        if (IsHighSurrogate(u) && i + 1 < s.size() && IsLowSurrogate(s[i + 1])) {
            AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(s[i + 1]) - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            // A lone surrogate has no valid UTF-8 form.
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

// Names come from other players: a line break would shift the list out of line, a tab draws a box.
bool IsControl(char16_t u) { return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029; }

std::string WithoutControls(const std::string& s) {
    std::u16string units = ToUtf16(s);
    bool any = false;
    for (char16_t& u : units)
        if (IsControl(u)) u = u' ', any = true;
    // Text without controls is returned untouched, broken bytes included;
    // GetTruncatedFormattedName replaces those when it converts the line.
    return any ? ToUtf8(units) : s;
}

// Drops the last character (both units of a pair).
void DropLastCharacter(std::u16string& units) {
    if (units.empty()) return;
    units.pop_back();
    // A high surrogate now at the end has just lost its low half, so it goes too.
    if (!units.empty() && IsHighSurrogate(units.back())) units.pop_back();
}

struct UnitRange {
    std::string_view langRegex;
    char16_t first;
    char16_t last;
};
// The patterns serve here only as keys compared for equality; no expression is evaluated. Both
// bounds are inclusive.
constexpr UnitRange LanguageBlocks[] = {
    {ScoresText::ArabicRegex, 0x0600, 0x06FF},
    {ScoresText::HebrewRegex, 0x0590, 0x05FF},
};
} // namespace

// The name must match the one OnEnable passes to Invoke.
ScoresText::ScoresText() { RegisterInvoke("ShowAndroidText", &ScoresText::ShowAndroidText); }

void ScoresText::OnEnable() {
    // The handlers capture a bare this, so OnDisable has to drop them.
    _subs.Add(CloudHighScore::OnHighScoreFetched,
              [this](const LeaderboardScore& user, const std::vector<LeaderboardScore>& top,
                     const std::vector<std::string>& names) { HighScoreFetchedHandler(user, top, names); });
    _subs.Add(CloudHighScore::OnHighScoreError, [this] { Show(HighScoreError); });
    _subs.Add(CloudHighScore::OnHighScoreAndroid, [this] {
        HideAll();
        Invoke("ShowAndroidText", AndroidTextDelay);
    });
    _subs.Add(TimeScopeBtn::OnTimeScopeChange, [this](TimeScope) { Show(Loading); });
}

void ScoresText::OnDisable() { _subs.Clear(); }

bool ScoresText::HasCharFromLanguage(const std::string& text, std::string_view langRegex) {
    const UnitRange* block = nullptr;
    for (const UnitRange& b : LanguageBlocks)
        if (b.langRegex == langRegex) block = &b;
    // An unknown pattern matches nothing.
    if (!block) return false;
    for (char16_t u : ToUtf16(text))
        if (u >= block->first && u <= block->last) return true;
    return false;
}

bool ScoresText::HasCharsFromRightToLeftLanguage(const std::string& text) {
    return HasCharFromLanguage(text, ArabicRegex) || HasCharFromLanguage(text, HebrewRegex);
}

std::string ScoresText::Reverse(const std::string& str) {
    std::u16string units = ToUtf16(str);
    std::reverse(units.begin(), units.end());
    // A character outside the 16-bit plane is two units; keep each pair in its order.
    for (size_t i = 0; i + 1 < units.size(); ++i)
        if (IsLowSurrogate(units[i]) && IsHighSurrogate(units[i + 1])) {
            // Reversing A, D83D, DE00 gives DE00, D83D, A; the swap restores the pair, and the
            // extra step then moves past it.
            std::swap(units[i], units[i + 1]);
            ++i;
        }
    return ToUtf8(units);
}

std::string ScoresText::GetTruncatedFormattedName(const std::string& userName, int rank) {
    std::string shown = WithoutControls(userName);
    std::string name = HasCharsFromRightToLeftLanguage(shown) ? Reverse(shown) : shown;
    std::u16string line = ToUtf16(fmt::format(fmt::runtime(NameTemplate), rank, name));
    // The rank counts toward the limit: "7. " leaves 15 of the 18 units for the name, "10. "
    // leaves 14. The line break is added after the cut.
    if (line.size() > size_t(NameLineUnits)) {
        size_t cut = size_t(NameLineUnits);
        if (IsHighSurrogate(line[cut - 1])) --cut; // never half a character
        line.resize(cut);
    }
    return ToUtf8(line) + "\n";
}

std::string ScoresText::FitToColumn(Text* column, const std::string& line) {
    RectTransform* box = column ? column->rectTransform() : nullptr;
    if (!box || line.empty() || line.back() != '\n') return line;
    const float width = box->rect().width;
    // The column measures what it holds; it gets its own text back before anything is drawn.
    std::string held = std::move(column->text);
    std::u16string units = ToUtf16(std::string_view(line).substr(0, line.size() - 1));
    column->text = ToUtf8(units);
    // Ends at the latest with no units left, so even a very narrow column gets its line break and
    // the names stay level with their scores.
    while (!units.empty() && column->preferredWidth() > width) {
        DropLastCharacter(units);
        column->text = ToUtf8(units);
    }
    // Must be taken before the held text is put back, since both use the same field.
    std::string fitted = std::move(column->text) + "\n";
    column->text = std::move(held);
    return fitted;
}

std::string ScoresText::ValueText(const LeaderboardScore& score) {
    return (score.verified ? "" : std::string(UnverifiedMark)) + score.formattedValue;
}

void ScoresText::HighScoreFetchedHandler(const LeaderboardScore& userScore,
                                         const std::vector<LeaderboardScore>& topTenScores,
                                         const std::vector<std::string>& userNames) {
    // Clears the own line of an earlier list, which would otherwise stay when this one has none.
    if (PlayerName) PlayerName->SetText("");
    std::string names, scores;
    size_t listed = std::min(topTenScores.size(), size_t(MaxListed));
    for (size_t i = 0; i < listed; ++i) {
        const std::string& name = i < userNames.size() ? userNames[i] : topTenScores[i].userID;
        names += FitToColumn(LeaderBoardNames, GetTruncatedFormattedName(name, topTenScores[i].rank));
        scores += fmt::format(fmt::runtime(ScoreTemplate), ValueText(topTenScores[i]));
    }
    // Pads the scores to ten lines so that the player's own value lands on the eleventh: seven
    // entries are followed by three blank lines.
    for (size_t i = listed; i < size_t(MaxListed); ++i)
        scores += "\n";
    // Rank 10 belongs to the list above and adds no own line; rank 11 does, given a positive value
    // with text.
    if (userScore.rank > MaxListed && userScore.value > 0 && !userScore.formattedValue.empty()) {
        scores += fmt::format(fmt::runtime(ScoreTemplate), ValueText(userScore));
        // The names list the entries, all of them, then the player's own.
        const size_t ownAt = topTenScores.size();
        // Indexed by the full count, not by the lines drawn: with 12 entries the own name is at
        // index 12, though ten are listed.
        const std::string& own = ownAt < userNames.size() ? userNames[ownAt] : userScore.userID;
        if (PlayerName)
            PlayerName->SetText(FitToColumn(PlayerName, GetTruncatedFormattedName(own, userScore.rank)));
        OnShouldHighlightUser.Raise();
    }
    // Set only after the loop, because FitToColumn borrows this column's text for measuring.
    if (LeaderBoardNames) LeaderBoardNames->SetText(names);
    if (Scores) Scores->SetText(scores);
    Show(Texts);
}

void ScoresText::HideAll() {
    for (GameObject* o :
         {HighScoreError, Loading, Texts, SocialLogin, SocialShare, SocialShared, AndroidText})
        if (o) o->SetActive(false);
}

void ScoresText::Show(GameObject* status) {
    // Hiding first leaves only the given object on; a null status leaves them all hidden.
    HideAll();
    if (status) status->SetActive(true);
}

void ScoresText::ShowAndroidText() {
    if (AndroidText) AndroidText->SetActive(true);
}
