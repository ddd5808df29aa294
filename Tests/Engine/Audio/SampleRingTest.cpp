/*
 * Drives a bounded sample queue first from one thread, through tables of writes and reads, then
 * from two threads at once. In both tests the samples are consecutive numbers from 1, so a lost,
 * repeated or reordered one shows, and a zero can be nothing but the silence that fills a short
 * read.
 */
#include "Engine/Audio/SampleRing.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <thread>

namespace Tests {
namespace {

using Engine::SampleRing;

/// A ring of eight written with the numbers 1, 2, 3... in turn, and read, in the steps of a case.
TEST(SampleRingTest, HandsOnInOrderRefusesWhatItHasNoRoomForAndFillsAnUnderrunWithSilence)
{
    struct Step {
        int Written; ///< Or, when 0, a read of as many samples as are expected.
        bool IsTaken = true;
        std::vector<float> Read = {};
        // Counts short reads, not missing samples: asking for five when three are held adds two
        // zeros but one underrun.
        int Underruns = 0; ///< After a read, so far.
    };
    const struct {
        const char* Name;
        std::vector<Step> Steps;
    } cases[] = {
        {"across the wrap", {{5}, {0, true, {1, 2, 3}}, {6}, {0, true, {4, 5, 6, 7, 8, 9, 10, 11}}}},
        {"full", {{8}, {1, false}, {0, true, {1, 2}}, {3, false}, {2}, {0, true, {3, 4, 5, 6, 7, 8, 9, 10}}}},
        {"more than it holds", {{9, false}, {0, true, {0, 0}, 1}}},
        {"underrun", {{3}, {0, true, {1, 2, 3, 0, 0}, 1}, {0, true, {0}, 2}, {2}, {0, true, {4, 5}, 2}}},
    };
    for (const auto& [name, steps] : cases) {
        SampleRing ring(8);
        float next = 1;
        for (std::size_t index = 0; index < steps.size(); ++index) {
            const Step& step = steps[index];
            SCOPED_TRACE(testing::Message() << name << ", step " << index);
            if (step.Written > 0) {
                std::vector<float> samples(static_cast<std::size_t>(step.Written));
                std::iota(samples.begin(), samples.end(), next);
                ASSERT_EQ(ring.Write(samples), step.IsTaken);
                // A refused write must leave nothing behind, so the numbers go on from the last
                // block taken: in "full" the next two samples after the refusals are 9 and 10.
                if (step.IsTaken)
                    next += static_cast<float>(step.Written);
            } else {
                // No step expects -1, so zeros in the result were put there by Read itself.
                std::vector<float> samples(step.Read.size(), -1.0f);
                ring.Read(samples);
                EXPECT_EQ(samples, step.Read);
                EXPECT_EQ(ring.Underruns(), step.Underruns);
            }
            EXPECT_EQ(ring.Count() + ring.Room(), 8u);
        }
    }
    EXPECT_THROW(SampleRing(0), std::invalid_argument);
}

TEST(SampleRingTest, KeepsTheOrderBetweenAWriterAndAReaderOnThreadsOfTheirOwn)
{
    // Floats hold whole numbers exactly up to 2^24, so counting this far loses nothing.
    constexpr float LAST = 100000;
    SampleRing ring(64);
    std::thread writer([&ring] {
        std::vector<float> block(7);
        for (float next = 1; next <= LAST;) {
            std::iota(block.begin(), block.end(), next);
            if (ring.Write(block))
                next += static_cast<float>(block.size());
            else
                std::this_thread::yield();
        }
    });

    // Whatever the timing, the samples come out in order, with nothing but silence between them.
    std::vector<float> samples(5);
    float expected = 1;
    while (expected <= LAST) {
        ring.Read(samples);
        for (const float sample : samples) {
            if (sample != 0)
                ASSERT_EQ(sample, expected++);
        }
    }
    // 100000 lies in the writer's last block, 99996 to 100002, so once it has been read the writer
    // has nothing left to put in.
    writer.join();
}

} // namespace
} // namespace Tests
