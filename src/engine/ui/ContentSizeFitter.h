#pragma once
// Sizes its own node to what the node asks for: the preferred (or minimum) size of the layout group or
// text on it. The anchors stay; the node grows around its pivot.

#include <boost/describe/enum.hpp>

#include "engine/scene/Fields.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(FitMode, Unconstrained, MinSize, PreferredSize)

class ContentSizeFitter : public LayoutController {
public:
    void Describe(Fields& f) override { f("horizontalFit", horizontalFit)("verticalFit", verticalFit); }
    void SetLayout(int axis) override;
    void SetFit(FitMode horizontal, FitMode vertical);

private:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
