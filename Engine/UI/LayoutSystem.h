#pragma once

#include "Engine/Scene/ComponentSet.h"
#include "Engine/Scene/System.h"

namespace Engine {

class Canvas;
class LayoutGroup;

/// Ends each frame by fitting the canvases to the screen and lining up the running layout groups.
class LayoutSystem final : public System {
public:
    static constexpr Phase PHASE = Phase::Layout;

    /// Takes groups listed from the outside in. Lengths are fitted from the inside out first, since a group's own
    /// length counts in the group around it.
    static void LayOut(const std::vector<LayoutGroup*>& groups);

    ComponentSet<Canvas> Canvases;

    void Add(LayoutGroup& group);
    void Remove(LayoutGroup& group);

    void Step() override;

private:
    std::vector<LayoutGroup*> _groups; ///< By how deep each lay when it was enabled.
};

} // namespace Engine
