#pragma once
// A small seeded random generator whose sequence is the same on every compiler and
// platform, so a seed replays the same game natively and under Windows.

#include <cstdint>

namespace practice {

class Rng {
  public:
    explicit Rng(std::uint64_t seed);

    std::uint64_t Next();
    // Uniform in [0, bound); bound must be positive.
    int Below(int bound);

  private:
    std::uint64_t state_[4];
};

}  // namespace practice
