/*
 * Damages a copy of the given bytes, with each choice drawn from one seeded generator. Apply runs
 * its damages in turn on the same copy, so a later one works on what an earlier one left. Calls of
 * Pick from outside advance the same sequence and so change what the next Apply does.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

// Seeded damage to a file's bytes, as a fuzzer makes it: bit flips, a truncation, inserted bytes,
// a duplicated chunk. The same seed gives the same damage, so a failing run can be made again.
class Mutation {
public:
    explicit Mutation(std::uint32_t seed) : random_(seed) {}

    // One to three damages in a row; `done` says which, for the failure message.
    std::string Apply(std::string bytes) {
        const int count = Pick(1, 3);
        for (int i = 0; i < count; ++i) {
            switch (Pick(0, 3)) {
                case 0: FlipBits(bytes); break;
                case 1: Truncate(bytes); break;
                case 2: Insert(bytes); break;
                default: DuplicateChunk(bytes); break;
            }
        }
        return bytes;
    }
    const std::string& done() const { return done_; }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    // The size itself can come up: a cut there keeps everything, an insertion there appends.
    // Callers that index a byte wrap it, so 10 of 10 becomes 0.
    std::size_t At(const std::string& bytes) {
        return std::uniform_int_distribution<std::size_t>(0, bytes.size())(random_);
    }
    void Note(const std::string& what) { done_ += (done_.empty() ? "" : ", ") + what; }

    void FlipBits(std::string& bytes) {
        // Nothing to flip, and the wrap below would divide by zero; no note is added.
        if (bytes.empty()) return;
        const int flips = Pick(1, 16);
        for (int i = 0; i < flips; ++i) {
            const std::size_t at = At(bytes) % bytes.size();
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << Pick(0, 7)));
        }
        Note(std::to_string(flips) + " bit flips");
    }
    void Truncate(std::string& bytes) {
        const std::size_t at = At(bytes);
        bytes.resize(at);
        Note("cut at " + std::to_string(at));
    }
    void Insert(std::string& bytes) {
        const std::size_t at = At(bytes);
        std::string inserted(static_cast<std::size_t>(Pick(1, 64)), '\0');
        for (char& c : inserted) c = static_cast<char>(Pick(0, 255));
        bytes.insert(at, inserted);
        Note(std::to_string(inserted.size()) + " bytes inserted at " + std::to_string(at));
    }
    void DuplicateChunk(std::string& bytes) {
        if (bytes.empty()) return;
        const std::size_t from = At(bytes) % bytes.size();
        // Clamped to the bytes left: from 90 of 100, a pick of 512 gives 10.
        const std::size_t length = std::min<std::size_t>(bytes.size() - from, static_cast<std::size_t>(Pick(1, 512)));
        const std::string chunk = bytes.substr(from, length);
        const int copies = Pick(1, 8);
        std::string repeated;
        for (int i = 0; i < copies; ++i) repeated += chunk;
        const std::size_t to = At(bytes);
        bytes.insert(to, repeated);
        Note(std::to_string(copies) + " copies of " + std::to_string(length) + " bytes at " + std::to_string(to));
    }

    // Distributions differ between standard libraries, so a seed repeats its damage only with the
    // same one.
    std::mt19937 random_;
    // Grows over every Apply of this object.
    std::string done_;
};
