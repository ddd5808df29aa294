#include "Engine/Scene/PieceWorkers.h"

#include "Engine/Core/PageAllocator.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace Engine {

PieceWorkers::PieceWorkers(std::shared_ptr<const std::vector<Preparation::Piece>> plan)
    : _plan(std::move(plan)), _hasWorked(std::make_unique<std::atomic<bool>[]>(_plan->size())),
      _isTaken(_plan->size(), false), _made(_plan->size(), 0),
      _piecesToMake(std::ranges::count_if(*_plan, [](const Preparation::Piece& piece) { return piece.Bytes > 0; }))
{
    for (int worker = Count(); worker > 0; --worker)
        _threads.emplace_back([this] { Run(); });
}

PieceWorkers::~PieceWorkers()
{
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _canStart.notify_all();
    _threads.clear();
    Pages::KeepNone();
}

bool PieceWorkers::HasWorked(std::size_t piece) const
{
    return _hasWorked[piece].load(std::memory_order_acquire);
}

void PieceWorkers::WaitFor(std::size_t piece)
{
    std::unique_lock lock(_mutex);
    _isMainWaiting = true;
    _worked.wait(lock, [&] { return HasWorked(piece); });
    _isMainWaiting = false;
}

bool PieceWorkers::WaitFor(std::size_t piece, std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(_mutex);
    _isMainWaiting = true;
    const bool hasWorked = _worked.wait_until(lock, deadline, [&] { return HasWorked(piece); });
    _isMainWaiting = false;
    return hasWorked;
}

void PieceWorkers::Release(std::size_t piece)
{
    if ((*_plan)[piece].Bytes == 0)
        return;
    const std::scoped_lock lock(_mutex);
    const std::size_t bytes = std::exchange(_made[piece], 0);
    if (bytes == 0)
        return;
    _bytesAhead -= std::min(_bytesAhead, bytes);
    KeepPages();
    if (_workersWaitingForRoom > 0)
        _canStart.notify_all();
}

void PieceWorkers::HoldRoom(std::size_t bytes)
{
    const std::scoped_lock lock(_mutex);
    const bool isFreed = bytes < _bytesHeld;
    _bytesHeld = bytes;
    KeepPages();
    if (isFreed && _workersWaitingForRoom > 0)
        _canStart.notify_all();
}

int PieceWorkers::Count()
{
    // Each worker keeps a heap of its own for the rest of the run, and three of them already decode the pictures about
    // as fast as the main thread hands them over. On two cores, the main thread spends much of the load waiting for the
    // next piece, and a second worker takes up the core meanwhile.
    constexpr int LEAST = 2;
    constexpr int MOST = 3;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int count = sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 2;
    return std::clamp(count - 1, LEAST, MOST);
}

void PieceWorkers::Run()
{
    // Below the main thread, so that on a busy machine the frames of the bar keep their pace.
    constexpr int NICENESS = 5;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), NICENESS);
    pthread_setname_np(pthread_self(), "preparation");

    std::unique_lock lock(_mutex);
    while (true) {
        std::optional<std::size_t> piece;
        while (!_isStopping && _next < _plan->size() && !(piece = NextToTake())) {
            ++_workersWaitingForRoom;
            _canStart.wait(lock);
            --_workersWaitingForRoom;
        }
        if (_isStopping || !piece)
            return;
        Work(*piece, lock);
    }
}

bool PieceWorkers::WorkHere(double mostCost)
{
    std::unique_lock lock(_mutex);
    const std::optional<std::size_t> piece = NextToTake();
    if (!piece || (*_plan)[*piece].WorkCost > mostCost)
        return false;
    Work(*piece, lock);
    return true;
}

std::optional<std::size_t> PieceWorkers::NextToTake()
{
    if (_next == _plan->size())
        return std::nullopt;
    const Preparation::Piece& next = (*_plan)[_next];
    const std::size_t bytes = _bytesAhead + _bytesHeld;
    if (bytes == 0 || bytes + next.Bytes + next.WorkingBytes <= BYTES_AHEAD)
        return _next;
    // Every piece before this cursor is taken or makes bytes, and it only moves on.
    _nextWithoutBytes = std::max(_nextWithoutBytes, _next + 1);
    while (_nextWithoutBytes < _plan->size() && (_isTaken[_nextWithoutBytes] || (*_plan)[_nextWithoutBytes].Bytes > 0))
        ++_nextWithoutBytes;
    if (_nextWithoutBytes == _plan->size())
        return std::nullopt;
    return _nextWithoutBytes;
}

void PieceWorkers::Work(std::size_t piece, std::unique_lock<std::mutex>& lock)
{
    _isTaken[piece] = true;
    while (_next < _plan->size() && _isTaken[_next])
        ++_next;
    const Preparation::Piece& taken = (*_plan)[piece];
    _bytesAhead += taken.Bytes + taken.WorkingBytes;
    KeepPages();
    lock.unlock();
    std::size_t made = 0;
    if (taken.Work) {
        try {
            made = std::min(taken.Work(), taken.Bytes);
        } catch (const std::exception&) {
            // The piece's Finish finds nothing made, and its use meets the fault again.
        }
    }
    lock.lock();
    _made[piece] = made;
    if (taken.Bytes > 0)
        --_piecesToMake;
    const std::size_t freed = taken.WorkingBytes + (taken.Bytes - made);
    _bytesAhead -= freed;
    KeepPages();
    if (freed > 0 && _workersWaitingForRoom > 0)
        _canStart.notify_all();
    _hasWorked[piece].store(true, std::memory_order_release);
    if (_isMainWaiting)
        _worked.notify_one();
}

void PieceWorkers::KeepPages() const
{
    if (_piecesToMake == 0) {
        Pages::KeepNone();
        return;
    }
    const std::size_t bytes = _bytesAhead + _bytesHeld;
    Pages::KeepUpTo(BYTES_AHEAD - std::min(bytes, BYTES_AHEAD));
}

} // namespace Engine
