#pragma once
// What one of the game's compilers lacks, given to all of them in one place: the browser build's libc++
// keeps the coroutine types under <experimental/coroutine> and has no std::from_chars for floats.
#include <charconv>
#include <system_error>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif

namespace Portability {
// std::from_chars for a float (the C locale's syntax, no leading '+' or blanks): stops at the first
// character that is not part of the number and reports it; errc::invalid_argument when none is.
std::from_chars_result FromChars(const char* first, const char* last, float& value);
// The same read through strtof, which FromChars falls back to where the library has no float from_chars.
std::from_chars_result FromCharsByStrtof(const char* first, const char* last, float& value);
} // namespace Portability
