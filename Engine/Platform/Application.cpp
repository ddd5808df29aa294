#include "Engine/Platform/Application.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/Content.h"
#include "Engine/Haptics/Haptics.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/DeviceMotor.h"
#include "Engine/Platform/FramePacer.h"
#include "Engine/Platform/InputEvents.h"
#include "Engine/Platform/SoundCard.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/GpuBacklog.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneLoad.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/InputField.h"

#include <SDL2/SDL.h>
#include <malloc.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <random>

namespace Engine {
namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

/// Set by a signal handler, on whichever thread that runs.
std::atomic<bool> isAskedToEnd = false;

std::filesystem::path FindPreferencesFile(const std::string& identifier)
{
    const SdlMemory<char> folder(SDL_GetPrefPath("", identifier.c_str()), SDL_free);
    if (folder)
        return std::filesystem::path(folder.get()) / "preferences";

    Log::Error("No folder for the preferences, so progress will not be saved: {}", SDL_GetError());
    return {};
}

/// The first of the user's languages that the game speaks.
std::string FindLanguage(const Content& content)
{
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        if (content.HasData(std::string("Languages/") + locale->language))
            return locale->language;
    }
    return WorldOptions{}.Language;
}

WorldOptions RealWorld(const ApplicationOptions& options, const std::shared_ptr<Content>& content)
{
    return {
        .Files = content,
        .Seed = std::random_device{}(),
        .StartTime = std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now()),
        .PreferencesFile = FindPreferencesFile(options.Identifier),
        .Language = FindLanguage(*content),
        .LoadsWaitForWorkers = false,
    };
}

/// A world with its window and devices. The world is made last, so that it ends while they are still there.
class Application {
public:
    explicit Application(const ApplicationOptions& options)
        : _content(options.Files ? options.Files : std::make_shared<Content>(FindContentFolder())),
          _window(options.Title), _world(RealWorld(options, _content))
    {
        if (const auto icon = _content->FindFile(options.Icon, ".png"))
            _window.SetIcon(Picture::LoadPng(*icon));
        World::Get<GpuBacklog>().LeaveOut(options.Icon);
        FollowWindow();
        SceneLoad::Now(options.FirstScene);
    }

    void Run()
    {
        RunFrame(0);
        Renderer::Finish();
        Log::Info("{}", FIRST_PICTURE_MESSAGE);
        // The game's clock starts with the first picture, and so runs while the devices are looked for.
        _pacer.Restart();

        // The workers set about what the game will show while the first scene waits and the devices are looked for,
        // and the atlas is made whole while they parse the data.
        SceneLoad::PrepareAhead();
        _renderer.CompleteAtlas();
        // Looking for these takes long enough to be worth doing behind a picture.
        _soundCard = SoundCard::Open();
        Haptics::SetMotor(&_motor.emplace());

        while (!isAskedToEnd) {
            if (_window.IsMinimised())
                SleepWhileMinimised();
            else
                PaceFrame(World::Get<Screen>().TargetFrameRate);
        }
    }

private:
    /// The time that the frame would sleep goes to handing over what the load's workers have made.
    void PaceFrame(int framesPerSecond)
    {
        SceneLoad::HandOverUntil(_pacer.Due(framesPerSecond));
        RunFrame(_pacer.WaitForFrame(framesPerSecond));
    }

    void RunFrame(double seconds)
    {
        ReadEvents();
        FollowWindow();

        _world.Step(seconds);
        if (_soundCard)
            _soundCard->Update();

        _window.SetOrientation(World::Get<Screen>().WantedOrientation);
        _window.OfferKeyboard(bool(World::Get<KeyboardFocus>().Holder));
        _renderer.Draw(_viewport.FramebufferSize);
        _window.Present();
    }

    void SleepWhileMinimised()
    {
        constexpr int SIGNAL_CHECK_MILLISECONDS = 200;

        if (_soundCard)
            _soundCard->SetPaused(true);
        while (_window.IsMinimised() && !isAskedToEnd) {
            SDL_WaitEventTimeout(nullptr, SIGNAL_CHECK_MILLISECONDS);
            ReadEvents();
        }
        if (_soundCard)
            _soundCard->SetPaused(false);
        _pacer.Restart();
    }

    void ReadEvents()
    {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                isAskedToEnd = true;
            else if (event.type == SDL_LOCALECHANGED)
                Log::Guard([&] { Localization::SetLanguage(FindLanguage(*_content)); });
            else if (event.type == SDL_AUDIODEVICEADDED || event.type == SDL_AUDIODEVICEREMOVED) {
                if (_soundCard)
                    _soundCard->Follow(event.adevice);
            } else
                ReportInput(event, _viewport);
        }
    }

    void FollowWindow()
    {
        _viewport = _window.GetViewport();
        World::Get<Screen>().Size = _viewport.ScreenSize();
    }

    std::shared_ptr<Content> _content;
    Window _window;
    Renderer _renderer;
    std::unique_ptr<SoundCard> _soundCard;
    std::optional<DeviceMotor> _motor;
    World _world;

    Viewport _viewport;
    FramePacer _pacer;
};

} // namespace

std::filesystem::path FindContentFolder()
{
    const SdlMemory<char> home(SDL_GetBasePath(), SDL_free);
    std::filesystem::path folder = std::filesystem::path(home ? home.get() : ".") / "content";
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("The content folder is missing: " + folder.string());
    return folder;
}

void SetUpProcess()
{
    // The load's workers decode pictures that the main thread frees. Left to itself, the allocator would take the
    // first large block that is freed as a sign to keep the later ones in each worker's heap, where tens of megabytes
    // would stay, and the load's peak would rise by as much; so every block of a megabyte or more is mapped, and
    // unmapped when it is freed. The frames' own blocks, up to about 200 kB, stay below that: mapping them would cost
    // every frame system calls.
    constexpr int MAPPED_BYTES = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, MAPPED_BYTES);

    // The sound is mixed on OpenAL's loopback device and played through SDL, so none of OpenAL's own outputs is used.
    // Looking for them at its first call would start a sound server's client, with threads and memory of its own, and
    // take a JACK server's lock, which a process killed meanwhile leaves held for every later start. Set while no other
    // thread runs, since they may read the environment; a setting of the player's own is kept.
    setenv("ALSOFT_DRIVERS", "null", 0);
}

int RunApplication(const ApplicationOptions& options)
{
    SetUpProcess();
    isAskedToEnd = false;
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { isAskedToEnd = true; });

    try {
        Application(options).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace Engine
