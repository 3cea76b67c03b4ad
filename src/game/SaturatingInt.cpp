/*
 * Tests the room left before adding, so the long long sum cannot overflow either.
 */
#include "game/SaturatingInt.h"

#include <climits>

int SaturatingInt::Add(int value, long long amount) {
    if (amount > 0 && value > INT_MAX - amount) return INT_MAX;
    if (amount < 0 && value < INT_MIN - amount) return INT_MIN;
    return int(value + amount);
}
