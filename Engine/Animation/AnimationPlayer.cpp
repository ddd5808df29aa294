/*
 * Advances the enabled players by the frame's time, and later in the frame poses again those that
 * asked for it since. Both passes walk the same set, which OnEnable joins and OnDisable leaves.
 */
#include "Engine/Animation/AnimationPlayer.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentSet.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Engine {

class AnimationSystem final : public System, public ComponentSet<AnimationPlayer> {
public:
    static constexpr Phase PHASE = Phase::Animation;

    void Step() override
    {
        ForEach([](AnimationPlayer& player) { Advance(player, Time::Delta()); });
    }

    void PoseLatecomers() const
    {
        // A pose may activate further players. States that lead to each other without end must not hang the frame.
        constexpr int MAX_ROUNDS = 4;
        for (int round = 0; round < MAX_ROUNDS && std::ranges::any_of(Members(), &AnimationPlayer::_needsPose);
             ++round) {
            ForEach([](AnimationPlayer& player) {
                // Advancing by 0 writes the pose without moving time on.
                if (player._needsPose)
                    Advance(player, 0);
            });
        }
    }

private:
    static void Advance(AnimationPlayer& player, float seconds)
    {
        // Cleared before the call, so that a request made during Advance survives it and is served
        // by a later round or pass.
        player._needsPose = false;
        Log::Guard([&] { player.Advance(seconds); });
    }
};

namespace {

class LatePoseSystem final : public System {
public:
    static constexpr Phase PHASE = Phase::LatePoses;

    void Step() override { World::Get<AnimationSystem>().PoseLatecomers(); }
};

} // namespace

void AnimationPlayer::OnEnable()
{
    World::Get<AnimationSystem>().Add(*this);
    World::Get<LatePoseSystem>();
    RequestPose();
}

void AnimationPlayer::OnDisable()
{
    World::Get<AnimationSystem>().Remove(*this);
}

} // namespace Engine
