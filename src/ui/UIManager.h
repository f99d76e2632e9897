#pragma once
// Placeholder for the view manager, with only the calls that the pop-up and auto-open code make, so
// that this part builds before the view manager itself is in. It opens nothing. The real view manager
// replaces this file whole.

#include <any>
#include <string_view>

#include "engine/scene/Node.h"
#include "framework/Singletons.h"

class UIManager : public NormalSingleton<UIManager> {
public:
    engine::Node* ShowView(std::string_view /*path*/, std::any /*data*/) { return nullptr; }
    void HideView(std::string_view /*path*/, std::any /*data*/) {}
    bool Ison() const { return ison; }
    void SetIson(bool value) { ison = value; }

private:
    bool ison = true;
};
