/*
 * Collects class-to-path declarations in a pending list, then InitCustomAttributes::Init enters
 * them into the BindUtil table, where GetType looks them up. BindUtil and BindUIUtil forward to
 * separate BindTable instances, and Init fills the first alone.
 */
#include "ui/BindUtil.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "framework/LifeCycle.h"
#include "framework/Log.h"

namespace {

std::vector<BindUtil::Declaration>& PendingDeclarations() {
    // A function-local static is built on first use, so Declare can be called from another file's
    // static initialisers, whatever their order.
    static std::vector<BindUtil::Declaration> list;
    return list;
}

}  // namespace

STARTUP_SLOT(InitCustomAttributes,
             [] { return std::optional(LifeObject::Owned(std::make_shared<InitCustomAttributes>())); });

void BindTable::Bind(const BindTemplate& data, const engine::ComponentType& type) {
    ClassList& list = _templateAndScriptMap[data.Path];
    // A repeat for the same path leaves both the list and the priority untouched.
    if (std::ranges::find(list, &type) != list.end()) return;
    list.push_back(&type);
    _prioritysMap[type.id] = data.Priority;
    // The priority must be stored before this, because the comparer reads it. Stability keeps ties
    // in binding order: A with 5, B with 0, then C with 5 gives B, A, C.
    std::ranges::stable_sort(list,
                             [this](const auto* a, const auto* b) { return BindPriorityComparer(a, b); });
}

const BindTable::ClassList* BindTable::GetType(std::string_view path) const {
    const auto found = _templateAndScriptMap.find(path);
    if (found == _templateAndScriptMap.end()) {
        Log::E(fmt::format("当前数据中未包含路径：{}", path));
        return nullptr;
    }
    // Points into the map, so it stays valid while other paths are added, until Clear.
    return &found->second;
}

bool BindTable::BindPriorityComparer(const engine::ComponentType* a, const engine::ComponentType* b) const {
    const auto pa = _prioritysMap.find(a->id);
    const auto pb = _prioritysMap.find(b->id);
    // Two classes without a priority compare false both ways and count as equal, which the sort
    // requires.
    if (pa == _prioritysMap.end()) return false;
    if (pb == _prioritysMap.end()) return true;
    return pa->second < pb->second;
}

void BindTable::Clear() {
    _templateAndScriptMap.clear();
    _prioritysMap.clear();
}

namespace BindUtil {

BindTable& Table() {
    static BindTable table;
    return table;
}

void Bind(const BindTemplate& data, const engine::ComponentType& type) {
    Table().Bind(data, type);
}

const ClassList* GetType(std::string_view path) {
    return Table().GetType(path);
}

bool BindPriorityComparer(const engine::ComponentType* a, const engine::ComponentType* b) {
    return Table().BindPriorityComparer(a, b);
}

void Clear() {
    Table().Clear();
}

bool Declare(BindTemplate data, const engine::ComponentType& (*type)()) {
    PendingDeclarations().push_back({std::move(data), type});
    return true;
}

const std::vector<Declaration>& Declarations() {
    return PendingDeclarations();
}

}  // namespace BindUtil

namespace BindUIUtil {

BindTable& Table() {
    static BindTable table;
    return table;
}

void Bind(const BindTemplate& data, const engine::ComponentType& type) {
    Table().Bind(data, type);
}

const BindTable::ClassList* GetType(std::string_view path) {
    return Table().GetType(path);
}

bool BindPriorityComparer(const engine::ComponentType* a, const engine::ComponentType* b) {
    return Table().BindPriorityComparer(a, b);
}

void Clear() {
    Table().Clear();
}

}  // namespace BindUIUtil

void InitCustomAttributes::Init() {
    // Each type function is called here, not at declaration, so the lookup waits until Init. The
    // pending list is kept, so running Init again after Clear refills the table.
    for (const BindUtil::Declaration& declaration : BindUtil::Declarations())
        BindUtil::Bind(declaration.data, declaration.type());
}
