#include "framework/LifeCycle.h"

#include <map>

#include "framework/Global.h"

namespace {

std::map<StartupSlot, LifeCycleAddConfig::Provider>& Slots() {
    static std::map<StartupSlot, LifeCycleAddConfig::Provider> slots;
    return slots;
}

}  // namespace

LifeCycle<IInit>& LifeCycleConfig::InitList() {
    static LifeCycle<IInit> list;
    return list;
}

LifeCycle<IUpdate>& LifeCycleConfig::UpdateList() {
    static LifeCycle<IUpdate> list;
    return list;
}

const std::vector<std::pair<LifeName, ILifeCycle*>>& LifeCycleConfig::LifeCycles() {
    static const std::vector<std::pair<LifeName, ILifeCycle*>> lists{
        {LifeName::INIT, &InitList()},
        {LifeName::UPDATE, &UpdateList()},
    };
    return lists;
}

std::map<LifeName, std::function<void()>>& LifeCycleConfig::LifeCycleFuns() {
    static std::map<LifeName, std::function<void()>> funs{
        {LifeName::INIT, [] { InitList().Execute([](IInit& member) { member.Init(); }); }},
        {LifeName::UPDATE, [] { UpdateList().Execute(CountFrame); }},
    };
    return funs;
}

void LifeCycleConfig::CountFrame(IUpdate& member) {
    if (member.Times() < member.UpdateTimes()) {
        member.SetTimes(member.Times() + 1);
        return;
    }
    member.SetTimes(0);
    member.UpdateFun();
}

void LifeCycleAddConfig::Register(StartupSlot slot, Provider provider) {
    Slots()[slot] = std::move(provider);
}

void LifeCycleAddConfig::Unregister(StartupSlot slot) {
    Slots().erase(slot);
}

void LifeCycleAddConfig::Init() {
    Objects.clear();
    Add();
}

void LifeCycleAddConfig::Add() {
    // A provider may register further slots; walk a copy.
    const auto slots = Slots();
    for (const auto& [slot, provider] : slots) {
        if (slot == StartupSlot::EFPS && !Global::ShowFPS) continue;
        if (!provider) continue;
        if (std::optional<LifeObject> object = provider()) Objects.push_back(std::move(*object));
    }
}

void LifeCycleManager::Init() {
    LifeCycleAddConfig config;
    config.Init();
    InitObject(config);
    auto& funs = LifeCycleConfig::LifeCycleFuns();
    if (const auto init = funs.find(LifeName::INIT); init != funs.end()) init->second();
}

void LifeCycleManager::InitObject(const LifeCycleAddConfig& config) {
    for (const LifeObject& object : config.Objects)
        for (const auto& [name, list] : LifeCycleConfig::LifeCycles())
            if (list->Add(object)) break;
}

bool LifeCycleManager::Add(LifeName name, const LifeObject& object) {
    for (const auto& [listName, list] : LifeCycleConfig::LifeCycles())
        if (listName == name) return list->Add(object);
    return false;
}

void LifeCycleManager::Remove(LifeName name, const void* identity) {
    for (const auto& [listName, list] : LifeCycleConfig::LifeCycles())
        if (listName == name) list->Remove(identity);
}

void LifeCycleManager::RemoveAll(const void* identity) {
    for (const auto& [listName, list] : LifeCycleConfig::LifeCycles()) list->Remove(identity);
}

void LifeCycleManager::Update() {
    auto& funs = LifeCycleConfig::LifeCycleFuns();
    if (const auto update = funs.find(LifeName::UPDATE); update != funs.end()) update->second();
}

void LifeCycleManager::OnDisable() {
    // Switched off, the life cycle stays off: neither phase is found again.
    LifeCycleConfig::LifeCycleFuns().clear();
}
