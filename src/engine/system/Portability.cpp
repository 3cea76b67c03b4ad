#include "engine/system/Portability.h"

#include <cerrno>
#include <cstdlib>
#include <string>

std::from_chars_result Portability::FromChars(const char* first, const char* last, float& value) {
#if defined(__cpp_lib_to_chars) // a library with every from_chars, floats included
    return std::from_chars(first, last, value);
#else
    return FromCharsByStrtof(first, last, value);
#endif
}

std::from_chars_result Portability::FromCharsByStrtof(const char* first, const char* last, float& value) {
    // strtof reads more than from_chars does: leading blanks, a '+', hexadecimal; refuse those first.
    if (first == last || *first == ' ' || *first == '\t' || *first == '\n' || *first == '+')
        return {first, std::errc::invalid_argument};
    std::string text(first, last);
    std::size_t hex = text.find_first_of("xX");
    if (hex != std::string::npos) text.resize(hex);
    // The game never changes LC_NUMERIC, so the decimal point is '.'.
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = v;
    return {stop, std::errc()};
}
