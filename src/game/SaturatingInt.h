#pragma once

// Counters and totals that add to stored ints stop at the ends of the int range instead of wrapping
// round: a game count of 2,147,483,647 stays there.
class SaturatingInt {
  public:
    static int Add(int value, long long amount);
};
