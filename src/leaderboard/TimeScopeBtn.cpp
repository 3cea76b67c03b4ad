/*
 * Ties the scope buttons together through one static event, so that no button needs to know the
 * others. A tap raises the button's scope, and each enabled button, the tapped one included, locks
 * itself until a list is fetched.
 */
#include "leaderboard/TimeScopeBtn.h"

#include "engine/core/CloneMap.h"
#include "engine/system/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "leaderboard/CloudHighScore.h"

namespace {
StaticReset::Entry g_reset([] { TimeScopeBtn::OnTimeScopeChange.Clear(); });
} // namespace

void TimeScopeBtn::OnEnable() {
    if (Button) _subs.Add(Button->onClick, [this] { Select(); });
    _subs.Add(OnTimeScopeChange, [this](::TimeScope chosen) {
        if (Button) Button->SetInteractable(false);
        // The tapped button hears its own event too; its scope matches, so the bar Select()
        // switched on stays.
        if (SelectBar && chosen != TimeScope) SelectBar->SetEnabled(false);
    });
    _subs.Add(CloudHighScore::OnHighScoreFetched,
              [this](const LeaderboardScore&, const std::vector<LeaderboardScore>&,
                     const std::vector<std::string>&) {
                  if (Button) Button->SetInteractable(true);
              });
    // The service's own screen shows the scopes itself.
    _subs.Add(CloudHighScore::OnHighScoreAndroid, [this] { gameObject()->SetActive(false); });
}

// The handlers capture this, so they must not outlast the enabled state.
void TimeScopeBtn::OnDisable() { _subs.Clear(); }

void TimeScopeBtn::Select() {
    if (SelectBar) SelectBar->SetEnabled(true);
    OnTimeScopeChange.Raise(TimeScope);
}

void TimeScopeBtn::RemapReferences(const CloneMap& map) {
    map.Remap(Button);
    map.Remap(SelectBar);
}
