#pragma once
// The troublemaker's chance. Every round draws from a stream of its own, made
// from the seed and the round's number alone, so a run started again at round K
// makes from there the very choices a run that never quit would have made.

#include <cstdint>
#include <vector>

class RoundDice {
public:
    // Seed and round are mixed before they start a stream: streams that merely
    // began a step apart would make neighbouring seeds play alike.
    RoundDice(uint64_t seed, int round) : state_(mix(seed ^ mix(static_cast<uint64_t>(round) + 0x2545F4914F6CDD1Dull))) {}

    // 0 .. n-1; 0 when n is not above 0.
    int below(int n) { return n > 0 ? static_cast<int>(next() % static_cast<uint64_t>(n)) : 0; }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T>
    const T& pick(const std::vector<T>& among) {
        return among[static_cast<size_t>(below(static_cast<int>(among.size())))];
    }

private:
    // splitmix64: the same numbers on every machine and library.
    static uint64_t mix(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t next() { return mix(state_ += 0x9E3779B97F4A7C15ull); }

    uint64_t state_;
};
