#pragma once
// The binding table: which screen classes drive which view template. A screen class declares its
// view path and priority next to its definition,
//
//     BIND_VIEW(GameView, "UI/BASE_UI/GameView", 0);
//
// and the start-up list's InitCustomAttributes enters every declaration into BindUtil before any
// screen opens. When the view manager builds a view it adds one component of each class bound to the
// path, lowest priority first.

#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "framework/LifeObject.h"

/// One declaration: the view path a class drives and its place among the path's classes.
struct BindTemplate {
    std::string Path;
    int Priority = 0;  // lower comes first
};

namespace BindUtil {

using ClassList = std::vector<const engine::ComponentType*>;

/// Enters one class for one path; a class already listed for the path is not added twice.
void Bind(const BindTemplate& data, const engine::ComponentType& type);
/// The classes of a path in ascending priority; null, with an error line, for an unknown path.
const ClassList* GetType(std::string_view path);
/// Orders two classes by priority; a class without one sorts after any that has one.
bool BindPriorityComparer(const engine::ComponentType* a, const engine::ComponentType* b);
/// Empties the table (tests).
void Clear();

/// A declaration waiting for InitCustomAttributes; made by BIND_VIEW at static initialisation.
struct Declaration {
    BindTemplate data;
    const engine::ComponentType& (*type)();
};
bool Declare(BindTemplate data, const engine::ComponentType& (*type)());
const std::vector<Declaration>& Declarations();

}  // namespace BindUtil

/// Enters every declared binding into the table; made by the start-up list right after UILayerMgr.
class InitCustomAttributes : public IInit {
public:
    void Init() override;
};

/// Declares that `Type` (a component) drives the view at `path`.
#define BIND_VIEW(Type, path, priority)                  \
    [[maybe_unused]] static const bool bindView_##Type = \
        ::BindUtil::Declare(::BindTemplate{path, priority}, &::engine::ComponentRegistry::Of<Type>)
