#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Names of enumeration values as text. The names are stored in the settings store, so their spelling
// is part of the stored format. Each enumeration (values 0..N-1) specialises EnumNames with its names
// in value order.
template <class E> struct EnumNames;

template <class E>
concept NamedEnum = requires {
    EnumNames<E>::Names;
};

template <NamedEnum E> constexpr int EnumCount() { return int(EnumNames<E>::Names.size()); }

template <NamedEnum E> constexpr bool IsDefined(E value) {
    int i = int(value);
    return i >= 0 && i < EnumCount<E>();
}

// The value's name; empty for a value outside the enumeration.
template <NamedEnum E> constexpr std::string_view EnumName(E value) {
    return IsDefined(value) ? EnumNames<E>::Names[size_t(int(value))] : std::string_view();
}

// The value's name; a value outside the enumeration prints as its number.
template <NamedEnum E> std::string ToString(E value) {
    return IsDefined(value) ? std::string(EnumName(value)) : std::to_string(int(value));
}

// The value with exactly this name (case matters); nothing for any other text, numbers included.
template <NamedEnum E> constexpr std::optional<E> ParseEnum(std::string_view text) {
    for (int i = 0; i < EnumCount<E>(); ++i)
        if (EnumNames<E>::Names[size_t(i)] == text) return E(i);
    return std::nullopt;
}

// Every value in enumeration order.
template <NamedEnum E> constexpr auto EnumValues() {
    std::array<E, EnumNames<E>::Names.size()> values{};
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = E(int(i));
    return values;
}
