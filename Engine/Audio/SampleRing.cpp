/*
 * Moves floats from one writing thread to one reading thread, with two running totals in place of
 * wrapped positions. Each side loads its own total relaxed, since nobody else changes it, and the
 * other's with acquire, which pairs with the release store that ends the other's work. Full and
 * empty need no flag: the totals then differ by the capacity or by nothing.
 */
#include "Engine/Audio/SampleRing.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

SampleRing::SampleRing(std::size_t capacity) : _samples(capacity)
{
    // Positions are taken modulo the capacity, which has no meaning for zero.
    if (capacity == 0)
        throw std::invalid_argument("A ring of samples needs room for one at least");
}

std::size_t SampleRing::Count() const
{
    // The reader only ever takes more, so the writer never counts more room than there is.
    return _written.load(std::memory_order_relaxed) - _read.load(std::memory_order_acquire);
}

bool SampleRing::Write(std::span<const float> samples)
{
    if (samples.size() > Room())
        return false;

    const std::size_t written = _written.load(std::memory_order_relaxed);
    // In a ring of 8 with 6 written and 3 read, 5 new samples split into 2 at the end and 3 at the
    // start. Without a wrap the second copy is empty.
    const std::size_t start = written % _samples.size();
    const std::size_t first = std::min(samples.size(), _samples.size() - start);
    std::ranges::copy(samples.first(first), _samples.begin() + static_cast<std::ptrdiff_t>(start));
    std::ranges::copy(samples.subspan(first), _samples.begin());
    // Published only once they are all in place.
    _written.store(written + samples.size(), std::memory_order_release);
    return true;
}

void SampleRing::Read(std::span<float> samples)
{
    const std::size_t read = _read.load(std::memory_order_relaxed);
    const std::size_t held = _written.load(std::memory_order_acquire) - read;
    const std::size_t taken = std::min(samples.size(), held);

    const std::size_t start = read % _samples.size();
    const std::size_t first = std::min(taken, _samples.size() - start);
    const auto ring = std::span<const float>(_samples);
    std::ranges::copy(ring.subspan(start, first), samples.begin());
    std::ranges::copy(ring.first(taken - first), samples.begin() + static_cast<std::ptrdiff_t>(first));
    // Copied out before the writer may use their room again.
    _read.store(read + taken, std::memory_order_release);

    if (taken < samples.size()) {
        std::ranges::fill(samples.subspan(taken), 0.0f);
        _underruns.fetch_add(1, std::memory_order_relaxed);
    }
}

} // namespace Engine
