#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The JSON bodies of the scores API, written and read strictly: a body is an object with exactly the
// listed members (optional ones may be left out), of exactly the listed types, and each value in range.
// A Read... function gives nothing and says why in `error` when the text is anything else.
namespace ScoresMessages {
struct RegisterRequest {
    std::string name;
};
struct ReportRequest {
    std::string player;
    int64_t value = 0;
    std::optional<std::string> name; // a new display name, if it changed
    std::optional<std::string> proof; // the game that reached the value, for the server to play again
};
struct RegisterAnswer {
    std::string player;
    std::string token;
    std::string name;
};
struct PlayerAnswer {
    std::string player;
    std::string name;
};
struct BoardEntry {
    std::string player;
    std::string name;
    int64_t value = 0;
    int64_t rank = 0;      // 1 is best
    int64_t dateTicks = 0; // when the value was reached: UTC ticks of 100 ns since 0001-01-01
    bool verified = true;  // false: the server could not play the value's game again
};
struct BoardAnswer {
    std::vector<BoardEntry> entries; // best first
    std::optional<BoardEntry> own;   // the asking player's entry, wherever it ranks
};

std::string Write(const RegisterRequest& m);
std::string Write(const ReportRequest& m);
std::string Write(const RegisterAnswer& m);
std::string Write(const PlayerAnswer& m);
std::string Write(const BoardAnswer& m);
std::string WriteError(std::string_view text);
std::string WriteAccepted(bool verified);

std::optional<RegisterRequest> ReadRegisterRequest(std::string_view body, std::string& error);
std::optional<ReportRequest> ReadReportRequest(std::string_view body, std::string& error);
std::optional<RegisterAnswer> ReadRegisterAnswer(std::string_view body, std::string& error);
std::optional<PlayerAnswer> ReadPlayerAnswer(std::string_view body, std::string& error);
std::optional<BoardAnswer> ReadBoardAnswer(std::string_view body, std::string& error);
bool ReadAccepted(std::string_view body, std::string& error);
// The text of an error body, or empty.
std::string ReadError(std::string_view body);
} // namespace ScoresMessages
