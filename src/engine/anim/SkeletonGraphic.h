#pragma once
// A skeletal figure on a canvas: the same playing and drawing as SkeletonAnimation, in canvas units,
// with the skeleton's origin on the node's pivot and drawn in the canvas's order.

#include <memory>
#include <string>

#include "engine/anim/SkeletonInstance.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic {
public:
    std::string skeleton;   // resource path of the *.skeleton.json file
    std::string animation;  // played on track 0 once the data is there; empty for none
    bool loop = true;
    float timeScale = 1;

    void Describe(Fields& f) override;

    /// Takes new data and starts `animation` on it; null empties the figure.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    /// Loads the data at `skeleton` unless it is already there. False when there is none.
    bool Initialize();
    bool Valid() const { return instance.Valid(); }
    AnimationState* State() { return instance.State(); }
    Skeleton* GetSkeleton() { return instance.GetSkeleton(); }

    void Render(DrawList& list, const glm::mat3& localToScreen, float alpha) override;

protected:
    void Awake() override;
    void Update() override;

private:
    SkeletonInstance instance;
};

}  // namespace engine
