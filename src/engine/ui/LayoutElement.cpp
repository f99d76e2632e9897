/*
 * Merges what the components of one node say about their size into a single answer per axis, and
 * provides the component that states such sizes by hand. Layout groups pull these answers while
 * they measure and place children. The setters here move nothing themselves: they store values and
 * mark the layout dirty, and the rebuilder does the work later.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
ENGINE_COMPONENT(LayoutElement);

LayoutSizes LayoutUtility::Sizes(const Node& node, int axis) {
    // Per kind of size, the highest priority that has an opinion wins; the largest among equals.
    struct Pick {
        float value = 0;
        // Starts far below ordinary priorities, so the first real answer replaces the default
        // zero.
        int priority = -1000000;
        void Offer(float v, int p) {
            // A negative value does not claim the priority either, so each kind of size is decided
            // separately. An element of priority 1 with only a minimum of 50, beside a group of
            // priority 0 asking for 80 and 120, gives a minimum of 50 and a preferred size of 120.
            if (v < 0) return;
            if (p > priority) {
                priority = p;
                value = v;
            } else if (p == priority) {
                value = std::max(value, v);
            }
        }
    } min, preferred, flexible;
    for (const auto& component : node.Components()) {
        if (!component->ActiveAndEnabled()) continue;
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element) continue;
        const int priority = element->LayoutPriority();
        if (const auto* group = dynamic_cast<const LayoutGroup*>(element)) {
            // A group works its sizes out from its children: once, not once per kind.
            const LayoutSizes sizes = group->Calc(axis);
            min.Offer(sizes.min, priority);
            preferred.Offer(sizes.preferred, priority);
            flexible.Offer(sizes.flexible, priority);
            continue;
        }
        min.Offer(axis == 0 ? element->MinWidth() : element->MinHeight(), priority);
        preferred.Offer(axis == 0 ? element->PreferredWidth() : element->PreferredHeight(), priority);
        flexible.Offer(axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight(), priority);
    }
    // The minimum and the preferred size may come from different components, so a minimum of 100
    // lifts a preferred 60 to 100.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool LayoutUtility::IgnoresLayout(const Node& node) {
    // Priorities play no part here: one active element that ignores layout is enough.
    for (const auto& component : node.Components())
        if (const auto* element = dynamic_cast<const LayoutElement*>(component.get());
            element && element->ActiveAndEnabled() && element->IgnoreLayout())
            return true;
    return false;
}

void LayoutElement::Describe(Fields& f) {
    f("ignoreLayout", ignoreLayout)("minWidth", minWidth)("minHeight", minHeight)(
        "preferredWidth", preferredWidth)("preferredHeight", preferredHeight)("flexibleWidth", flexibleWidth)(
        "flexibleHeight", flexibleHeight)("layoutPriority", layoutPriority);
}

void LayoutElement::Changed() {
    // The mark is dropped while a rebuild is running.
    LayoutRebuilder::MarkDirty(GetNode());
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignoreLayout == value) return;
    ignoreLayout = value;
    Changed();
}

// A negative width or height withdraws the opinion on that axis and leaves it to the node's other
// elements.
void LayoutElement::SetMinSize(float width, float height) {
    minWidth = width;
    minHeight = height;
    Changed();
}

void LayoutElement::SetPreferredSize(float width, float height) {
    preferredWidth = width;
    preferredHeight = height;
    Changed();
}

void LayoutElement::SetFlexibleSize(float width, float height) {
    flexibleWidth = width;
    flexibleHeight = height;
    Changed();
}

}  // namespace engine
