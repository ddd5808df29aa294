/*
 * Holds the integer preferences in memory while a world lives and saves them through
 * PreferencesFile. The free functions reach one world system, which loads its map when it is made
 * and answers from that map alone. Set and Clear only mark a real change; Step then writes the
 * whole map once, and the destructor writes what is still unsaved.
 */
#include "Engine/Preferences/Preferences.h"

#include "Engine/Core/Log.h"
#include "Engine/Preferences/PreferencesFile.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

class PreferenceStore final : public System {
public:
    static constexpr Phase PHASE = Phase::Preferences;

    PreferenceStore() : _file(World::Current().Options().PreferencesFile)
    {
        if (!_file.empty())
            _values = PreferencesFile::Read(_file);
    }

    ~PreferenceStore() override
    {
        if (_hasChanged || _lastSaveFailed)
            Save();
    }

    int Get(std::string_view key, int fallback) const
    {
        const auto found = _values.find(key);
        return found == _values.end() ? fallback : found->second;
    }

    void Set(std::string_view key, int value)
    {
        const auto [entry, isNew] = _values.try_emplace(std::string(key), value);
        // try_emplace leaves an existing value alone, so the old one can still be compared here:
        // setting 3 over 3 causes no save.
        _hasChanged |= isNew || entry->second != value;
        entry->second = value;
    }

    void Clear()
    {
        _hasChanged |= !_values.empty();
        _values.clear();
    }

    void Step() override
    {
        if (_hasChanged)
            Save();
    }

private:
    void Save()
    {
        // Cleared before writing, so a failed save is not repeated every frame; the next change or
        // the destructor tries again.
        _hasChanged = false;
        if (_file.empty())
            return;

        const std::error_code failure = PreferencesFile::Write(_file, _values);
        // Logs only the first of several failures in a row.
        if (failure && !_lastSaveFailed)
            Log::Error("Cannot save {}: {}", _file.string(), failure.message());
        _lastSaveFailed = bool(failure);
    }

    std::filesystem::path _file;
    PreferenceValues _values;
    bool _hasChanged = false;
    bool _lastSaveFailed = false;
};

} // namespace

int Preferences::Get(std::string_view key, int fallback)
{
    return World::Get<PreferenceStore>().Get(key, fallback);
}

void Preferences::Set(std::string_view key, int value)
{
    World::Get<PreferenceStore>().Set(key, value);
}

void Preferences::Clear()
{
    World::Get<PreferenceStore>().Clear();
}

} // namespace Engine
