#pragma once
// The currency icons of a reward: they burst out around the reward, hold for a moment, then fly one
// after another along an arc to the counter of their currency on the main screen. Sits on the fly node
// (the template UI/Fly/UICurrencyCollect) that UIAniTools takes from its pool; each flight of a reward
// gets a group node of its own in the fly node's row, and every node involved is pooled.

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/task/Task.h"

class UIAniTools;

// The kinds of currency that fly; the names are also the icons' names. Count is not a currency.
BOOST_DEFINE_ENUM_CLASS(CollectType, Exp, Diamond, Red, Chip, TJHC, PotRed, Count)

/// One currency of a reward; the amount only chooses the number of icons.
struct AniPra {
    CollectType collectType = CollectType::Red;
    int valueCount = 0;
};

/// One flight. Positions are world points (the canvas stands in the world).
struct UIAnimationParams {
    CollectType collectType = CollectType::Red;
    glm::vec2 startPos{0, 0};
    glm::vec2 target{0, 0};
    int maxCount = 0;  // icons
};

class UICurrencyCollect : public engine::Component {
public:
    static constexpr std::string_view iconTemplate = "UI/Fly/CurrencyIcon";
    static constexpr std::string_view groupPool = "parentOfCurrency";

    int maxIcon = 10;                   // icons of the current flight
    int minIcon = 1;                    // lower clamp of the icon count
    int maxCurrency = 10;               // divisor of the icon-count formula
    float range = 20;                   // burst radius, canvas units for a square icon
    float timeToBoom = 0.5f;            // seconds of the burst
    float timeToStop = 1.5f;            // seconds from the burst to the first take-off
    float timeToCollect = 0.8f;         // seconds of one icon's flight
    float timeToSingleCollect = 0.05f;  // seconds between two take-offs
    float arc = 0.22f;                  // sideways bulge of the flight path, a share of its length
    float iconScale = 1;                // an icon's scale at rest, on its sprite's native size
    float popScale = 0.35f;             // share of that scale as it bursts out; it swells to the whole
    float arriveScale = 0.7f;           // and shrinks to this share on its way to the counter

    void Describe(engine::Fields& f) override;

    /// Takes the fly node, the tools that made it and the start point; makes the group template and
    /// looks up the icons once.
    void Init(engine::Node& parentTrans, UIAniTools& tools, glm::vec2 startPos);
    /// Starts a flight (without waiting for it) and tells the tools which currency is flying (207).
    void PlayCollect(const UIAnimationParams& params);
    /// The same without telling anyone.
    void SetType(const UIAnimationParams& params);
    /// Seconds of the three phases: burst, hold and one icon's flight.
    float GetAniTime() const { return timeToBoom + timeToStop + timeToCollect; }
    /// Seconds from the start of a burst of `icons` icons until the last of them has landed: the take-
    /// offs follow one another, so a long row ends after GetAniTime. Holds a little slack for the
    /// frames the waits round up to.
    float LandingTime(int icons) const {
        return timeToStop + static_cast<float>(std::max(icons - 1, 0)) * timeToSingleCollect + timeToCollect +
               landingSlack;
    }
    static constexpr float landingSlack = 0.1f;  // seconds
    /// The icons a burst of `count` uses: clamp(100 / maxCurrency * count, minIcon, count).
    int BurstCount(int count) const;
    /// The icon of a type; PotRed shows the red packet.
    engine::Sprite SpriteOf(CollectType type) const;

private:
    void Start(const UIAnimationParams& params);
    engine::Node& SpawnGroup();
    engine::Task<> Fly(engine::Ref<engine::Node> group, int count, glm::vec2 target, engine::Sprite sprite);
    void FlyIcon(engine::Node& icon, glm::vec2 target, bool last, engine::Ref<engine::Node> group);

    std::map<std::string, engine::Sprite, std::less<>> sprites;
    engine::Ref<engine::Node> parentTrans;
    UIAniTools* m_uIAniTools = nullptr;
    glm::vec2 Parent_StartPos{0, 0};
    glm::vec2 _startPos{0, 0};
    CollectType _collectType = CollectType::Red;
    glm::vec2 target{0, 0};
};
