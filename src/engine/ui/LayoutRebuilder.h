#pragma once
// Runs the layouts of the UI once a frame, in the engine's layout stage, and only where something
// changed: a layout marks itself dirty when one of its fields or children changes, and a layout whose
// own rectangle was resized (its parent moved its edges) is noticed here. A dirty layout is rebuilt
// from the topmost layout group it sits in: widths first, top down, then heights, so that a text's
// height can follow the width it was given.

#include <cstddef>
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class Node;

/// A component that sets sizes or places children: layout groups and size fitters.
class LayoutController : public Component {
public:
    /// Does its work along one axis (0 across, 1 up).
    virtual void SetLayout(int axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsLoaded() override { SetDirty(); }
    /// Asks for this layout (and the layouts that depend on it) to run at the next layout stage.
    void SetDirty();

private:
    friend struct LayoutRebuild;
    std::uint32_t seenRect = ~0u;  // the node's rectangle version at the last rebuild
    std::uint64_t builtPass = 0;
};

namespace LayoutRebuilder {

/// Something about `node` that layouts read has changed (its layout sizes, its controllers).
void MarkDirty(Node& node);
/// The layout stage's work: rebuilds what is dirty.
void Run();
/// Lays out the tree of `node` at once (code that needs the sizes before the frame's layout).
void RebuildNow(Node& node);
/// Layout trees rebuilt so far (for tests and the FPS overlay).
std::size_t RebuildCount();

}  // namespace LayoutRebuilder

}  // namespace engine
