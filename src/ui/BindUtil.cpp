#include "ui/BindUtil.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "framework/LifeCycle.h"
#include "framework/Log.h"

namespace {

std::map<std::string, BindUtil::ClassList, std::less<>>& TemplateAndScriptMap() {
    static std::map<std::string, BindUtil::ClassList, std::less<>> map;
    return map;
}

std::map<std::type_index, int>& PrioritysMap() {
    static std::map<std::type_index, int> map;
    return map;
}

std::vector<BindUtil::Declaration>& PendingDeclarations() {
    static std::vector<BindUtil::Declaration> list;
    return list;
}

}  // namespace

STARTUP_SLOT(InitCustomAttributes,
             [] { return std::optional(LifeObject::Owned(std::make_shared<InitCustomAttributes>())); });

namespace BindUtil {

void Bind(const BindTemplate& data, const engine::ComponentType& type) {
    ClassList& list = TemplateAndScriptMap()[data.Path];
    if (std::ranges::find(list, &type) != list.end()) return;
    list.push_back(&type);
    PrioritysMap()[type.id] = data.Priority;
    std::ranges::stable_sort(list, BindPriorityComparer);
}

const ClassList* GetType(std::string_view path) {
    const auto found = TemplateAndScriptMap().find(path);
    if (found == TemplateAndScriptMap().end()) {
        Log::E(fmt::format("当前数据中未包含路径：{}", path));
        return nullptr;
    }
    return &found->second;
}

bool BindPriorityComparer(const engine::ComponentType* a, const engine::ComponentType* b) {
    const auto& priorities = PrioritysMap();
    const auto pa = priorities.find(a->id);
    const auto pb = priorities.find(b->id);
    if (pa == priorities.end()) return false;
    if (pb == priorities.end()) return true;
    return pa->second < pb->second;
}

void Clear() {
    TemplateAndScriptMap().clear();
    PrioritysMap().clear();
}

bool Declare(BindTemplate data, const engine::ComponentType& (*type)()) {
    PendingDeclarations().push_back({std::move(data), type});
    return true;
}

const std::vector<Declaration>& Declarations() {
    return PendingDeclarations();
}

}  // namespace BindUtil

void InitCustomAttributes::Init() {
    for (const BindUtil::Declaration& declaration : BindUtil::Declarations())
        BindUtil::Bind(declaration.data, declaration.type());
}
