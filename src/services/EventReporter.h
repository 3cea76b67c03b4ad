#pragma once
#include <string>

// Sends a custom event without parameters; a failing analytics service is logged and play goes on.
class EventReporter {
  public:
    static void ReportEvent(const std::string& eventName);
};

// The consent scene has a reporter of its own; it reports exactly as the game's does.
namespace Consent {
using EventReporter = ::EventReporter;
}
