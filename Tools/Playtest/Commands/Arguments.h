#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Playtest {

/// A mistake on the command line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Both ends included.
struct SeedRange {
    std::uint64_t First = 1;
    std::uint64_t Last = 1;
};

/// The words after a command, which takes what it knows and then calls Finish. All throw UsageError.
class Arguments final {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    /// Each gives nothing when the option is not there.
    std::optional<std::string> TakeText(std::string_view option);
    std::optional<int> TakeCount(std::string_view option);
    std::optional<Engine::Vec2Int> TakeSize(std::string_view option);

    /// Whether the option, which has no value, is there.
    bool TakeFlag(std::string_view option);

    /// `--seeds A..B`, which must be there.
    SeedRange TakeSeeds();

    /// The first word left, once the options have been taken.
    std::string TakeOperand(std::string_view name);

    /// Refuses whatever has not been taken.
    void Finish() const;

private:
    std::vector<std::string> _words;
};

} // namespace Playtest
