/*
 * Checks the names of a type and its enum values in both directions.
 */
#include "Engine/Core/Names.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Engine;

// Neither 3, in the gap, nor -1 has an enumerator, so NameOf gives their digits.
enum class Sparse { ReadOnly = 2, Booster_2 = 5 };

TEST(NamesTest, NamesComeWithoutScopeAndNumbersStandInForMissingOnes)
{
    EXPECT_EQ(TypeName<Sparse>(), "Sparse");
    EXPECT_EQ(NamesOf<Sparse>(), (std::vector<std::string>{"ReadOnly", "Booster_2"}));
    EXPECT_EQ(NameOf(Sparse{3}), "3");
    EXPECT_EQ(NameOf(Sparse{-1}), "-1");
    EXPECT_EQ(ParseEnum<Sparse>("Booster_2"), Sparse::Booster_2);
    EXPECT_EQ(ParseEnum<Sparse>(""), std::nullopt);
}

} // namespace
} // namespace Tests
