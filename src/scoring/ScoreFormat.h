#pragma once
#include <string>

// Numbers as the game-over captions write them.
class ScoreFormat {
  public:
    // Thousands separators, no decimals, English style: 12345 -> "12,345", -1234567 -> "-1,234,567".
    static std::string Thousands(long long value);
};
