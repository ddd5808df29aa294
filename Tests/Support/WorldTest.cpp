#include "Tests/Support/WorldTest.h"

namespace Tests {

testing::AssertionResult IsNear(Engine::Vec3 actual, Engine::Vec3 expected, float tolerance)
{
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

} // namespace Tests
