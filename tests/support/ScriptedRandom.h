#pragma once
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

// Makes the shared generator hand out chosen draws, so a test can put a random choice exactly on
// a threshold. It works on the engine's output words, through the standard Mersenne twister
// recurrence, so it does not depend on how a library turns words into numbers.
class ScriptedRandom {
public:
    // The shared generator's next outputs are `words`; what follows is ordinary pseudo-random output.
    static void Emit(const std::vector<std::uint32_t>& words) {
        if (words.size() > kMaxWords) throw std::invalid_argument("too many scripted words");
        std::array<std::uint32_t, kN> state{};
        std::mt19937 filler(20240611u);
        for (auto& word : state) word = filler();
        // With the two words the twist mixes in set to zero, output i is word i + 397 untwisted.
        for (std::size_t i = 0; i <= words.size(); ++i) state[i] = 0;
        for (std::size_t i = 0; i < words.size(); ++i) state[i + kM] = Untemper(words[i]);
        StateSeed seed{state};
        Random::Generator().seed(seed);
        std::mt19937 check = Random::Generator();
        for (auto word : words)
            if (check() != word) throw std::logic_error("scripted words did not come out as asked");
    }

    // A word that makes `draw` (one draw of the shared generator) give exactly `target`, taking
    // exactly one word; the test fails when there is none.
    static std::uint32_t WordFor(const std::function<double()>& draw, double target) {
        std::uint64_t lo = 0, hi = 0xFFFFFFFFull;
        while (lo < hi) {
            const std::uint64_t mid = lo + (hi - lo) / 2;
            std::uint64_t probe = mid;
            double got = 0.0;
            // A word the library rejects (it then takes another) says nothing: look at the next one.
            while (!DrawOneWord(draw, static_cast<std::uint32_t>(probe), got) && probe < hi) ++probe;
            if (got < target) lo = probe + 1;
            else hi = mid;
        }
        // Every accepted word below lo draws less; the first accepted one from lo on is the answer.
        double got = 0.0;
        while (!DrawOneWord(draw, static_cast<std::uint32_t>(lo), got) && lo < 0xFFFFFFFFull) ++lo;
        EXPECT_EQ(got, target) << "no single word draws exactly this";
        return static_cast<std::uint32_t>(lo);
    }

    // For Random::value() giving exactly v (v must be a multiple of 2^-24 in [0, 1]).
    static std::uint32_t ValueWord(float v) {
        return WordFor([] { return static_cast<double>(Random::value()); }, v);
    }
    // For Random::Range(0, count) giving index.
    static std::uint32_t IndexWord(int index, int count) {
        return WordFor([count] { return static_cast<double>(Random::Range(0, count)); }, index);
    }

private:
    static constexpr std::size_t kN = 624, kM = 397, kMaxWords = kN - kM - 1;

    // A seed sequence that hands the engine its state words as they are.
    struct StateSeed {
        using result_type = std::uint_least32_t;
        const std::array<std::uint32_t, kN>& state;
        template <typename It>
        void generate(It begin, It end) const {
            for (std::size_t i = 0; begin != end; ++begin, ++i) *begin = state[i];
        }
    };

    static bool DrawOneWord(const std::function<double()>& draw, std::uint32_t word, double& got) {
        constexpr std::uint32_t sentinel = 0x9E3779B9u;
        Emit({word, sentinel});
        got = draw();
        return Random::Generator()() == sentinel;
    }

    static std::uint32_t Untemper(std::uint32_t y) {
        y ^= y >> 18;
        y ^= (y << 15) & 0xEFC60000u;
        std::uint32_t x = y;
        for (int i = 0; i < 5; ++i) x = y ^ ((x << 7) & 0x9D2C5680u);
        y = x;
        x = y;
        for (int i = 0; i < 3; ++i) x = y ^ (x >> 11);
        return x;
    }
};
