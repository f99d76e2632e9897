#pragma once
// The phase lists of the life cycle and the start-up object that fills them. LifeCycleManager makes
// the core managers in a fixed order (the start-up list), sorts them into INIT and UPDATE by the
// interfaces they implement, runs INIT at once and UPDATE every frame. Each row adds its own managers
// to the start-up list with LifeCycleAddConfig::Register, at the slot that fixes its place in the order.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "framework/LifeObject.h"
#include "framework/Singletons.h"

/// What an ordered phase list offers, whatever interface its members share.
class ILifeCycle {
public:
    virtual ~ILifeCycle() = default;
    /// True when the object implements the list's interface and was not yet a member.
    virtual bool Add(const LifeObject& object) = 0;
    virtual void Remove(const void* identity) = 0;
};

/// The members of one phase, in the order they joined.
template <class T>
class LifeCycle : public ILifeCycle {
public:
    bool Add(const LifeObject& object) override {
        if (!Get(object) || Contains(object.identity)) return false;
        _objects.push_back(object);
        return true;
    }
    void Remove(const void* identity) override {
        std::erase_if(_objects, [identity](const LifeObject& o) { return o.identity == identity; });
    }
    bool Contains(const void* identity) const {
        for (const LifeObject& o : _objects)
            if (o.identity == identity) return true;
        return false;
    }
    /// Calls `action` on every live member in list order; the length is read again before each step,
    /// so members may join or leave on the way.
    void Execute(const std::function<void(T&)>& action) {
        for (std::size_t i = 0; i < _objects.size(); ++i) {
            const LifeObject member = _objects[i];  // a copy: the action may change the list
            if (member.Alive()) action(*Get(member));
        }
    }
    std::size_t Count() const { return _objects.size(); }

private:
    static T* Get(const LifeObject& object) {
        if constexpr (std::is_same_v<T, IInit>) {
            return object.init;
        } else {
            return object.update;
        }
    }

    std::vector<LifeObject> _objects;
};

/// The process-wide phase tables.
namespace LifeCycleConfig {

LifeCycle<IInit>& InitList();
LifeCycle<IUpdate>& UpdateList();
/// The phase lists in the order objects try them: INIT, then UPDATE.
const std::vector<std::pair<LifeName, ILifeCycle*>>& LifeCycles();
/// The action of each phase; cleared when the life cycle is switched off.
std::map<LifeName, std::function<void()>>& LifeCycleFuns();
/// The frame-counting rule applied to one UPDATE member.
void CountFrame(IUpdate& member);

}  // namespace LifeCycleConfig

/// Places in the start-up list. The order is the creation order of these managers.
enum class StartupSlot {
    WXLogin = 10,
    HttpManager = 20,
    PoolManager = 30,
    UILayerMgr = 40,
    InitCustomAttributes = 50,
    AudioManager = 60,
    GameManager = 70,
    EFPS = 80,  // only made while Global::ShowFPS is set
};

/// The start-up list: the objects handed to the life cycle when it is initialised.
class LifeCycleAddConfig : public IInit {
public:
    /// Makes (or reaches) the object of a slot; nothing leaves the slot out this time.
    using Provider = std::function<std::optional<LifeObject>()>;

    /// Fills the slot's place in the list; a second registration of a slot replaces the first.
    static void Register(StartupSlot slot, Provider provider);
    /// Empties the slot (tests).
    static void Unregister(StartupSlot slot);

    std::vector<LifeObject> Objects;

    void Init() override;
    /// Appends the registered objects in slot order; reaching each one makes it if needed.
    void Add();
};

/// Registers a provider at static initialisation: STARTUP_SLOT(PoolManager, [] { ... });
#define STARTUP_SLOT(slot, ...)                                       \
    [[maybe_unused]] static const bool startupSlot_##slot = [] {      \
        LifeCycleAddConfig::Register(StartupSlot::slot, __VA_ARGS__); \
        return true;                                                  \
    }()

/// The start-up object: created by the launch, it initialises the life cycle and runs UPDATE each frame.
class LifeCycleManager : public AutoSingleton<LifeCycleManager>, public IInit {
public:
    /// Builds the start-up list, sorts it into the phases and runs INIT on every INIT member, old and new.
    void Init() override;
    /// Each object joins the first phase that accepts it (INIT before UPDATE); others are dropped.
    static void InitObject(const LifeCycleAddConfig& config);
    static bool Add(LifeName name, const LifeObject& object);
    static void Remove(LifeName name, const void* identity);
    static void RemoveAll(const void* identity);

protected:
    void Update() override;
    void OnDisable() override;
};
