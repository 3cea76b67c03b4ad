#pragma once
#include <cstdint>
#include <type_traits>
#include <typeinfo>

class Component;

// dynamic_cast<T*> for the look-ups, which test every component they pass: a failed dynamic_cast compares
// type names as strings, so the answer is remembered per concrete class. A class's answer never changes,
// so nothing ever drops it; a slot shared by two classes just asks again.
template <class T> T* ComponentCast(Component* c) {
    if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c); // an interface beside Component: a cross-cast
    } else {
        struct Verdict {
            const std::type_info* type = nullptr;
            bool is = false;
        };
        static Verdict s_verdicts[64];
        const std::type_info* type = &typeid(*c);
        Verdict& v = s_verdicts[(reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 58];
        if (v.type != type) v = {type, dynamic_cast<T*>(c) != nullptr};
        return v.is ? static_cast<T*>(c) : nullptr;
    }
}
