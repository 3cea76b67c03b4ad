#include "leaderboard/CloudHighScore.h"

#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] {
    CloudHighScore::OnHighScoreFetched.Clear();
    CloudHighScore::OnHighScoreError.Clear();
    CloudHighScore::OnHighScoreAndroid.Clear();
});
} // namespace
