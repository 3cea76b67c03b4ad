#include "scoresapi/PlayerName.h"

#include "scoresapi/ScoresApi.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace {
bool Dropped(utf8proc_int32_t c) {
    if (utf8proc_category(c) == UTF8PROC_CATEGORY_CC) return true;
    // Embeddings, overrides and isolates: they would turn the text of the lines around the name.
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F ||
           c == 0x061C;
}
bool Blank(utf8proc_int32_t c) { return utf8proc_category(c) == UTF8PROC_CATEGORY_ZS; }
} // namespace

std::optional<std::string> CleanPlayerName(std::string_view utf8) {
    if (utf8.size() > ScoresApi::MaxNameBytes) return std::nullopt;
    utf8proc_uint8_t* normalised = nullptr;
    utf8proc_ssize_t n =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()), utf8proc_ssize_t(utf8.size()),
                     &normalised, utf8proc_option_t(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    if (n < 0) return std::nullopt; // not UTF-8 (or out of memory)
    std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(normalised, &std::free);

    std::string out;
    std::string pendingBlanks; // kept only when something follows them
    size_t pendingUnits = 0;   // blanks are all in the basic plane: one unit each
    size_t units = 0;
    for (utf8proc_ssize_t i = 0; i < n;) {
        utf8proc_int32_t c = 0;
        utf8proc_ssize_t len = utf8proc_iterate(normalised + i, n - i, &c);
        if (len <= 0) return std::nullopt;
        std::string_view bytes(reinterpret_cast<const char*>(normalised + i), size_t(len));
        i += len;
        if (Dropped(c)) continue;
        if (Blank(c)) {
            if (!out.empty()) {
                pendingBlanks += bytes;
                ++pendingUnits;
            }
            continue;
        }
        size_t add = pendingUnits + (c > 0xFFFF ? 2 : 1);
        if (units + add > ScoresApi::MaxNameUnits) break;
        units += add;
        out += pendingBlanks;
        pendingBlanks.clear();
        pendingUnits = 0;
        out += bytes;
    }
    if (out.empty()) return std::nullopt;
    return out;
}
