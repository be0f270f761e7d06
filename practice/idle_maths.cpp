#include "idle_maths.h"

#include "rng.h"

namespace practice {

std::uint64_t IdleHash(std::uint64_t seed, std::initializer_list<std::uint64_t> names) {
    // Worked out from the game's own generator, so decoration needs no state of its own.
    std::uint64_t h = Rng(seed).Next();
    for (const std::uint64_t name : names) h = Rng(h ^ name).Next();
    return h;
}

int IdleChoice(std::uint64_t seed, std::initializer_list<std::uint64_t> names, int bound) {
    return static_cast<int>(IdleHash(seed, names) % static_cast<std::uint64_t>(bound));
}

double Triangle(std::uint64_t ms, std::uint64_t periodMs) {
    const std::uint64_t t = ms % periodMs;
    const std::uint64_t half = periodMs / 2;
    return static_cast<double>(t < half ? t : periodMs - t) / static_cast<double>(half);
}

}  // namespace practice
