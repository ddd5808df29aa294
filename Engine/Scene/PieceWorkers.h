#pragma once

#include "Engine/Scene/Preparation.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Engine {

/// Does the Work of a plan's pieces on threads of its own, in the plan's order, while the main thread hands over the
/// pieces whose Work has ended. The workers run ahead only as far as the bytes that are made and not yet handed over,
/// those that Work under way may make, and those that it holds while it runs, allow, so that decoding many pictures at
/// once does not raise the peak of memory; while the next piece waits for room, they take up the next of those that
/// make no bytes. The preparation under way owns it; destroying it waits for the Work that has begun.
class PieceWorkers {
public:
    /// What may be made and not yet handed over, or held by Work under way, unless it is a single piece. Pictures are
    /// uploaded and freed as they are handed over, so this is about all that the load holds at once besides what it
    /// keeps: room for the largest picture and a few beside it, but not for the two largest at once, which would raise
    /// the peak of memory.
    static constexpr std::size_t BYTES_AHEAD = std::size_t{22} << 20;

    explicit PieceWorkers(std::shared_ptr<const std::vector<Preparation::Piece>> plan);
    PieceWorkers(const PieceWorkers&) = delete;
    PieceWorkers& operator=(const PieceWorkers&) = delete;
    ~PieceWorkers();

    /// The cores that this process may run on, less the main thread's, but at least two and no more than three.
    static int Count();

    bool HasWorked(std::size_t piece) const;
    void WaitFor(std::size_t piece);
    /// The same, until the deadline at most; says whether the piece's Work has ended.
    bool WaitFor(std::size_t piece, std::chrono::steady_clock::time_point deadline);

    /// Does here the Work of the next piece that no worker has begun, if it has room and its Work's estimated cost is
    /// at most the given microseconds; says whether it did.
    bool WorkHere(double mostCost);

    /// Once the piece is handed over, the bytes that its Work made let the workers run further ahead.
    void Release(std::size_t piece);

    /// Keeps room for bytes that are held besides, until it is given back with 0.
    void HoldRoom(std::size_t bytes);

private:
    void Run();
    /// With the lock held: the next piece in order if there is room for it, or else the next that makes no bytes.
    std::optional<std::size_t> NextToTake();
    /// With the lock held, and then released while the piece's Work runs.
    void Work(std::size_t piece, std::unique_lock<std::mutex>& lock);
    /// With the lock held: the pages that are freed may be kept for the workers' next blocks, as many as they have room
    /// to make, and none once every piece that makes bytes has done its Work.
    void KeepPages() const;

    std::shared_ptr<const std::vector<Preparation::Piece>> _plan;
    std::unique_ptr<std::atomic<bool>[]> _hasWorked; ///< Read without the lock, so that the main thread never waits.
    std::mutex _mutex;
    std::condition_variable _canStart; ///< For the workers.
    std::condition_variable _worked;   ///< For the main thread.
    std::vector<bool> _isTaken;
    std::vector<std::size_t> _made;    ///< By each piece whose Work has ended, until it is handed over.
    std::size_t _next = 0;             ///< The first piece that is not taken.
    std::size_t _nextWithoutBytes = 0; ///< No piece between _next and this makes no bytes and is not taken.
    std::size_t _bytesAhead = 0;
    std::size_t _bytesHeld = 0;   ///< Besides the pieces'.
    std::ptrdiff_t _piecesToMake; ///< That make bytes, and have not done their Work.
    int _workersWaitingForRoom = 0;
    bool _isMainWaiting = false;
    bool _isStopping = false;
    std::vector<std::jthread> _threads; ///< Last, so that the threads end before the rest goes.
};

} // namespace Engine
