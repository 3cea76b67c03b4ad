#pragma once
#include <optional>
#include <string>
#include <string_view>

// A player's name as the boards keep it: Unicode NFC, no control characters (nor the invisible marks that
// turn the direction of the text after them), no blanks at either end, at most ScoresApi::MaxNameUnits
// UTF-16 units, never splitting a character. Nothing when the text is not UTF-8, too long to be a name
// as sent, or nothing is left.
std::optional<std::string> CleanPlayerName(std::string_view utf8);
