#pragma once

#include "Engine/Core/Random.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Game::Scripts::Common::Extensions::inline IEnumerableExtensions {

/// Elements whose order is drawn anew by every walk over them, and by every ToVector.
template <class T>
class Shuffled {
public:
    explicit Shuffled(std::vector<T> elements) : _elements(std::move(elements)), _walk(_elements) {}

    std::vector<T> ToVector() const
    {
        std::vector<std::pair<float, std::size_t>> keys; // The index keeps equal keys in their order.
        for (std::size_t index = 0; index < _elements.size(); ++index)
            keys.emplace_back(Engine::Random::Value(), index);
        std::sort(keys.begin(), keys.end());

        std::vector<T> order;
        for (const auto& key : keys)
            order.push_back(_elements[key.second]);
        return order;
    }

    /// Refills the same storage, so an end() taken earlier stays good.
    auto begin()
    {
        std::ranges::move(ToVector(), _walk.begin());
        return _walk.cbegin();
    }

    auto end() { return _walk.cend(); }

private:
    std::vector<T> _elements;
    std::vector<T> _walk;
};

/// Draws nothing until the result is walked.
template <class T>
Shuffled<T> Shuffle(std::vector<T> sequence)
{
    return Shuffled<T>(std::move(sequence));
}

/// In place, with a generator of its own that is seeded from the world's.
template <class T>
void ShuffleList(std::vector<T>& list)
{
    if (list.size() < 2)
        return;
    Engine::RandomGenerator generator(Engine::Random::Seed());
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
        std::swap(list[last], list[generator.Range(0, last + 1)]);
}

} // namespace Game::Scripts::Common::Extensions::inline IEnumerableExtensions
