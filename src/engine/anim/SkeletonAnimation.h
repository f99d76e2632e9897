#pragma once
// A skeletal figure in the world: plays a SkeletonData with its AnimationState and draws the slots'
// sprites with the bones' transforms, one canvas unit of the skeleton to 1/100 world unit, as a sprite
// renderer would. The skeleton's origin sits on the node. Without data (or with a file that does not
// load) it stays empty and draws nothing.

#include <memory>
#include <string>

#include "engine/anim/SkeletonInstance.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkeletonAnimation : public Renderer {
public:
    std::string skeleton;   // resource path of the *.skeleton.json file
    std::string animation;  // played on track 0 once the data is there; empty for none
    bool loop = true;
    float timeScale = 1;
    Color color;  // tints every slot

    void Describe(Fields& f) override;

    /// Takes new data and starts `animation` on it; null empties the figure.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    /// Loads the data at `skeleton` unless it is already there. False when there is none.
    bool Initialize();
    bool Valid() const { return instance.Valid(); }
    /// Null while there is no data.
    AnimationState* State() { return instance.State(); }
    Skeleton* GetSkeleton() { return instance.GetSkeleton(); }

    void Render(DrawList& list, const glm::mat3& worldToScreen) override;
    bool Bounds(glm::vec2& min, glm::vec2& max) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    glm::mat3 SkeletonToWorld() const;

    mutable SkeletonInstance instance;
};

}  // namespace engine
