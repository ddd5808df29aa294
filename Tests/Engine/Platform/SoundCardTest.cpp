#include "Engine/Platform/SoundCard.h"

#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/WorldTest.h"

#include "Engine/Audio/AudioSource.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <thread>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#define HAS_SANITIZER_ALLOCATOR 1
#endif
#endif

namespace {

/// Counts allocations made on any thread but the one that asks, while it asks.
struct AllocationCounter {
    std::atomic<bool> IsCounting = false;
    std::atomic<std::thread::id> Asker;
    std::atomic<int> Count = 0;

    void Note()
    {
        if (IsCounting && std::this_thread::get_id() != Asker.load())
            ++Count;
    }
};

AllocationCounter allocations;

// A sanitizer tells of every allocation, the C libraries' too; without one, the program's own operator new does.
#ifdef HAS_SANITIZER_ALLOCATOR
const int HOOKED = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, std::size_t) { allocations.Note(); }, [](const volatile void*) {});
#endif

} // namespace

#ifndef HAS_SANITIZER_ALLOCATOR
void* operator new(std::size_t size)
{
    allocations.Note();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#endif

namespace Tests {
namespace {

using namespace Engine;

constexpr std::string_view TUNE = "Sounds/Music/PeachPicnic";
constexpr std::string_view JINGLE = "Sounds/Clips/Victory";
constexpr int RATE = AudioOutput::RATE;

/// The card plays through SDL's own drivers, here or nowhere, in real time.
class SoundCardTest : public WorldTest {
protected:
    SoundCardTest() { UseDriver("disk", Folder / "heard"); }

    ~SoundCardTest() override
    {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    static void UseDriver(const char* driver, const std::filesystem::path& file)
    {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }

    void Play(std::string_view clip)
    {
        Spawn(fmt::format("components: {{AudioSource: {{clip: {}, group: Sounds/Mixer/Effects, loop: true}}}}", clip))
            .Get<AudioSource>()
            .Play();
    }

    /// Steps the world along with the clock on the wall, as the window's loop does.
    void RunFor(SoundCard& card, double seconds)
    {
        const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
        while (SDL_GetTicks64() < end) {
            Step();
            card.Update();
            SDL_Delay(static_cast<Uint32>(FRAME_SECONDS * 1000));
        }
    }

    /// What the file driver has written so far: two channels of floats.
    std::vector<float> Heard(const std::string& name = "heard") const
    {
        std::ifstream file(Folder / name, std::ios::binary);
        std::vector<float> samples;
        for (float sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);)
            samples.push_back(sample);
        return samples;
    }

    TemporaryFolder Folder;
};

float Peak(std::span<const float> samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Where the first run of at least a tenth of a second of silence after the first sound begins and ends, in samples.
std::pair<std::size_t, std::size_t> FindPause(const std::vector<float>& samples)
{
    constexpr std::size_t LEAST = 2 * RATE / 10;
    std::size_t start = 0;
    while (start < samples.size() && std::abs(samples[start]) < 0.01f)
        ++start;
    for (std::size_t i = start; i < samples.size(); ++i) {
        if (samples[i] != 0) {
            start = i + 1;
        } else if (i + 1 - start >= LEAST) {
            std::size_t end = i;
            while (end < samples.size() && samples[end] == 0)
                ++end;
            return {start, end};
        }
    }
    return {samples.size(), samples.size()};
}

TEST_F(SoundCardTest, PlaysAtItsOwnRateAndFadesOutAndInWhenItPausesAndResumes)
{
    Play(TUNE);
    std::unique_ptr<SoundCard> card = SoundCard::Open();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->IsPlaying());
    EXPECT_EQ(card->Rate(), RATE);

    RunFor(*card, 0.5);
    card->SetPaused(true);
    RunFor(*card, 0.3);
    card->SetPaused(false);
    RunFor(*card, 0.5);
    card.reset();

    // The tune stops and comes back, each time over a few milliseconds, so that neither edge ticks.
    const std::vector<float> heard = Heard();
    const auto [silence, sound] = FindPause(heard);
    ASSERT_LT(sound, heard.size()) << "no pause";
    const std::size_t millisecond = 2 * RATE / 1000, window = 20 * millisecond;
    ASSERT_GE(silence, window);
    ASSERT_LE(sound + window, heard.size());
    const std::span all(heard);
    EXPECT_GT(Peak(all.subspan(silence - window, window)), 0.02f);
    EXPECT_LT(Peak(all.subspan(silence - millisecond, millisecond)), Peak(all.subspan(silence - window, window)) / 4);
    EXPECT_GT(Peak(all.subspan(sound, window)), 0.02f);
    EXPECT_LT(Peak(all.subspan(sound, millisecond)), Peak(all.subspan(sound, window)) / 4);
}

TEST_F(SoundCardTest, LeavesTheGameSilentWhenNoDeviceCanBeOpened)
{
    const struct {
        const char* Driver;
        std::filesystem::path File;
    } cases[] = {{"no-such-driver", Folder / "heard"}, {"disk", Folder / "no-such-folder" / "heard"}};
    for (const auto& refused : cases) {
        UseDriver(refused.Driver, refused.File);
        EXPECT_FALSE(SoundCard::Open()) << refused.Driver << " " << refused.File;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the drivers were left running";
    }
    EXPECT_EQ(CountLogged("No sound device: playing silently"), 2);
}

TEST_F(SoundCardTest, GoesOnOnTheDefaultDeviceWhenItsOwnIsGone)
{
    // A device that takes nothing is gone at its first write.
    UseDriver("disk", "/dev/full");
    Play(TUNE);
    std::unique_ptr<SoundCard> card = SoundCard::Open();
    ASSERT_TRUE(card);
    UseDriver("disk", Folder / "next");

    const Uint64 end = SDL_GetTicks64() + 2000;
    bool wasLost = false;
    while (SDL_GetTicks64() < end && Heard("next").size() < 2 * RATE / 4) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_AUDIODEVICEADDED || event.type == SDL_AUDIODEVICEREMOVED) {
                wasLost = wasLost || event.type == SDL_AUDIODEVICEREMOVED;
                card->Follow(event.adevice);
            }
        }
        RunFor(*card, FRAME_SECONDS);
    }
    EXPECT_TRUE(wasLost);
    EXPECT_TRUE(card->IsPlaying());
    card.reset();
    EXPECT_GT(Peak(Heard("next")), 0.05f);
}

TEST_F(SoundCardTest, NeitherItsMixingNorItsDevicesThreadAllocatesWhileManySoundsPlay)
{
    // Enough copies of a loud jingle to keep the limiter busy.
    for (int copy = 0; copy < 6; ++copy)
        Play(JINGLE);
    std::unique_ptr<SoundCard> card = SoundCard::Open();
    ASSERT_TRUE(card);
    RunFor(*card, 0.3);

    allocations.Asker = std::this_thread::get_id();
    allocations.Count = 0;
    allocations.IsCounting = true;
    RunFor(*card, 0.5);
    allocations.IsCounting = false;
    card.reset();

    EXPECT_EQ(allocations.Count, 0);
    EXPECT_GT(Peak(Heard()), 0.5f) << "too quiet to have kept the limiter busy";

    // And the count would have seen one.
    allocations.IsCounting = true;
    std::thread([] {
        // Kept in sight of the optimiser, which may otherwise leave it out.
        int* volatile memory = new int(1);
        delete memory;
    }).join();
    allocations.IsCounting = false;
    EXPECT_GT(allocations.Count, 0);
}

} // namespace
} // namespace Tests
