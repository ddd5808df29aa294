/*
 * Quit closes the session before reading its errors, so those logged while closing count too, and
 * Boot runs it first, so an earlier game's errors still fail the test.
 */
#include "Tests/Play/PlayTest.h"

namespace Tests {

using namespace Playtest;

PlayTest::~PlayTest()
{
    Quit();
}

void PlayTest::Boot(const SessionOptions& options)
{
    Quit();
    _player.emplace(_session.emplace(options));
}

void PlayTest::BootIntoLevel(const SessionOptions& options)
{
    Boot(options);
    if (!Careful().EnterLevel())
        throw std::runtime_error("No level came into play");
}

void PlayTest::Quit()
{
    if (!_session)
        return;
    _session->Close();
    for (const std::string& error : _session->Errors())
        ADD_FAILURE() << "An error was logged: " << error;
    // The player was built on the session, so it goes first.
    _player.reset();
    _session.reset();
}

} // namespace Tests
