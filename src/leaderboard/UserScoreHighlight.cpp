/*
 * Switches the image by events alone: the own-line signal turns it on, a load error or a newly
 * chosen scope turns it off.
 */
#include "leaderboard/UserScoreHighlight.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "leaderboard/CloudHighScore.h"
#include "leaderboard/ScoresText.h"
#include "leaderboard/TimeScopeBtn.h"

void UserScoreHighlight::OnEnable() {
    _subs.Add(ScoresText::OnShouldHighlightUser, [this] { SetImage(true); });
    _subs.Add(CloudHighScore::OnHighScoreError, [this] { SetImage(false); });
    _subs.Add(TimeScopeBtn::OnTimeScopeChange, [this](TimeScope) { SetImage(false); });
}

void UserScoreHighlight::OnDisable() { _subs.Clear(); }

void UserScoreHighlight::SetImage(bool on) {
    // Looked up at each event; without an Image nothing happens.
    if (Image* image = GetComponent<Image>()) image->SetEnabled(on);
}
