#pragma once
#include <string>

// The outside services' keys. They are build settings (CMake cache variables of the same names), so a
// release build sets its own without touching the code; none of them is ever logged or written.
class ServiceKeys {
  public:
    static std::string AttributionApiKey();  // 32 upper-case letters and digits
    static std::string ProgressionGameKey(); // the progression SDK's game key
    static std::string ProgressionSecretKey();
};
