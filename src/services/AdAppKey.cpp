/*
 * Reads the key from the environment and checks its form; an unset key becomes an empty one, which
 * IsValid rejects by length.
 */
#include "services/AdAppKey.h"

#include <cstdlib>

AdAppKey AdAppKey::FromConfiguration() {
    const char* v = std::getenv(EnvironmentVariable);
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return AdAppKey(v ? std::string(v) : std::string());
}

bool AdAppKey::IsValid() const {
    if (_value.size() != 8) return false;
    for (char c : _value) {
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    return true;
}
