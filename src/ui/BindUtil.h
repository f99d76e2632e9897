#pragma once
// The binding table: which screen classes drive which view template. A screen class declares its
// view path and priority next to its definition,
//
//     BIND_VIEW(GameView, "UI/BASE_UI/GameView", 0);
//
// and the start-up list's InitCustomAttributes enters every declaration into BindUtil before any
// screen opens. When the view manager builds a view it adds one component of each class bound to the
// path, lowest priority first. BindUIUtil is a second table of the same kind, kept apart from the
// view manager's, for bindings that are not views' own.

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

/// One table from view paths to the classes bound to them, each path's list in ascending priority.
class BindTable {
public:
    using ClassList = std::vector<const engine::ComponentType*>;

    /// Enters one class for one path; a class already listed for the path is not added twice.
    void Bind(const BindTemplate& data, const engine::ComponentType& type);
    /// The classes of a path in ascending priority; null, with an error line, for an unknown path.
    const ClassList* GetType(std::string_view path) const;
    /// Orders two classes by priority; a class without one sorts after any that has one.
    bool BindPriorityComparer(const engine::ComponentType* a, const engine::ComponentType* b) const;
    void Clear();

private:
    std::map<std::string, ClassList, std::less<>> _templateAndScriptMap;
    std::map<std::type_index, int> _prioritysMap;
};

namespace BindUtil {

using ClassList = BindTable::ClassList;

/// The view manager's table.
BindTable& Table();
void Bind(const BindTemplate& data, const engine::ComponentType& type);
const ClassList* GetType(std::string_view path);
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

/// The second table: the same operations over a table of its own.
namespace BindUIUtil {

BindTable& Table();
void Bind(const BindTemplate& data, const engine::ComponentType& type);
const BindTable::ClassList* GetType(std::string_view path);
bool BindPriorityComparer(const engine::ComponentType* a, const engine::ComponentType* b);
void Clear();

}  // namespace BindUIUtil

/// Enters every declared binding into the table; made by the start-up list right after UILayerMgr.
class InitCustomAttributes : public IInit {
public:
    void Init() override;
};

/// Declares that `Type` (a component) drives the view at `path`.
#define BIND_VIEW(Type, path, priority)                  \
    [[maybe_unused]] static const bool bindView_##Type = \
        ::BindUtil::Declare(::BindTemplate{path, priority}, &::engine::ComponentRegistry::Of<Type>)
