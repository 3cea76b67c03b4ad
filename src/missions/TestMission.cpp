/*
 * Watches no event of its own; a missed ball ends its listening.
 */
#include "missions/TestMission.h"

namespace MissionListeners {

void TestMission::BallMissHandler() { DoneListening(false); }

} // namespace MissionListeners
