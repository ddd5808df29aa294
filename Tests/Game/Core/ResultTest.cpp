/*
 * Checks that a result holds either a value or an error, that reading the absent side throws, and
 * that comparison and hashing follow the side and its content.
 */
#include "Game/Scripts/Core/Result.h"

#include "Engine/Core/Ref.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Game::Scripts::Core;

TEST(ResultTest, OnlyTheSideThatIsThereCanBeRead)
{
    const auto value = Result<Unit>::FromValue(Unit::Default());
    EXPECT_TRUE(value.IsValue());
    EXPECT_NO_THROW(value.Value());
    EXPECT_THROW(value.Error(), std::logic_error);

    // An empty message is still an error, so the side cannot be judged by the text.
    const auto error = Result<Unit>::FromError("");
    EXPECT_TRUE(error.IsError());
    EXPECT_EQ(error.Error(), "");
    EXPECT_THROW(error.Value(), std::logic_error);

    EXPECT_EQ(Result<bool>::Cancelled().Error(), "OperationCanceledException");
}

TEST(ResultTest, EqualityAndHashGoBySideAndContent)
{
    using Flag = Result<bool>;
    const std::vector results{Flag::FromValue(false), Flag::FromValue(true), Flag::FromError(""), Flag::FromError("x")};
    for (const Flag& left : results) {
        // The four results all differ, so equality may hold just where both references name the
        // same element.
        for (const Flag& right : results)
            EXPECT_EQ(left == right, &left == &right);
    }

    EXPECT_FALSE(Flag::FromError("x").Equals(Result<Unit>::FromError("x")));
    EXPECT_EQ(Flag::FromError("x").GetHashCode(), std::hash<std::string>{}("x"));
    EXPECT_EQ(Result<Engine::Ref<Engine::Object>>::FromValue(nullptr).GetHashCode(), 0U);
}

} // namespace
} // namespace Tests
