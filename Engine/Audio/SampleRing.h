#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

/// Samples handed on, in order, from the one thread that makes them to the one that plays them, through a ring whose
/// room is allocated when it is made. Neither side allocates, locks or waits: the writer is refused when the ring is
/// full, and the reader gets silence for whatever has not been written yet.
class SampleRing {
public:
    /// Room for this many samples.
    explicit SampleRing(std::size_t capacity);

    /// For the writer: how many samples the ring holds that the reader has not taken, and how many more it has room
    /// for.
    std::size_t Count() const;
    std::size_t Room() const { return _samples.size() - Count(); }

    /// For the writer: all of them, or none when there is not room for all of them.
    [[nodiscard]] bool Write(std::span<const float> samples);

    /// For the reader: the oldest samples not taken yet. What is missing is silence, and counts as one underrun.
    void Read(std::span<float> samples);

    /// Reads that came up short so far. Any thread may ask.
    int Underruns() const { return _underruns.load(std::memory_order_relaxed); }

private:
    std::vector<float> _samples;

    // Counted from the start, and only ever raised, each by its own side: their difference is what the ring holds.
    std::atomic<std::size_t> _written = 0;
    std::atomic<std::size_t> _read = 0;

    std::atomic<int> _underruns = 0;
};

} // namespace Engine
