#pragma once
// One kind of purchase for diamonds (calling a customer, speeding one up, raising a skill). The
// server is asked to take the diamonds first; only its yes takes them from the local balance and
// delivers the goods, so that a purchase the server refuses or never hears of costs nothing and
// gives nothing, on either side. At most one request of a kind is under way: a tap while one is
// pending is dropped, and the purchase can be tried again as soon as the request has ended.

#include <functional>
#include <memory>

#include "model/AdEnums.h"

class DiamondPurchase {
public:
    explicit DiamondPurchase(sEventType eventType) : eventType(eventType) {}

    /// Asks the server to take `cost` diamonds; on its yes the local balance loses them and
    /// `deliver` runs. When the server refuses or cannot be reached a tip says why and `refused`
    /// runs. False (and nothing sent) while a request of this purchase is under way.
    bool Buy(int cost, std::function<void()> deliver, std::function<void()> refused = {});
    /// A request of this purchase is under way.
    bool Pending() const { return *pending; }

private:
    sEventType eventType;
    // Shared with the request's callbacks, which may end after the purchase's owner has gone.
    std::shared_ptr<bool> pending = std::make_shared<bool>(false);
};
