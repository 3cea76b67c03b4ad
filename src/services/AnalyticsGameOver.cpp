#include "services/AnalyticsGameOver.h"

#include "scoring/Score.h"
#include "services/EventReporter.h"
#include "services/ProgressionReporter.h"

void AnalyticsGameOver::OnEnable() {
    _subs.Add(Score::OnGameOver, [](int finalscore, bool) {
        EventReporter::ReportEvent("gameOver");
        ProgressionReporter::HandleGameOver(finalscore);
    });
}

void AnalyticsGameOver::OnDisable() { _subs.Clear(); }
