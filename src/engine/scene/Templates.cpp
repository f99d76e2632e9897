/*
 * Turns JSON templates into detached node trees, and copies existing trees. Building has stages
 * that must keep their order: parse, flatten includes and styles into one plain tree, make nodes
 * and components, resolve references between them, then tell the components that their fields are
 * loaded. Awake comes later still, when the finished tree is adopted under something active. Field
 * access goes through each component's Describe, which is run with one visitor to read values,
 * another to resolve references and a third to pair fields for a copy. Errors travel as exceptions
 * up to the public functions, which log them or return them as text. Parsed files and styles are
 * cached without a lock, so building belongs on one thread.
 */
#include "engine/scene/Templates.h"

#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TextPlace.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"

namespace engine {

/// The template builder's way to the hooks that only it and the copier call.
struct ComponentAccess {
    static void FieldsLoaded(Component& component) { component.OnFieldsLoaded(); }
};

namespace {

using json = nlohmann::ordered_json;

// An error whose message already names its place. Handlers further out pass it on unchanged,
// whereas other exceptions get the place added.
struct Problem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Counts steps through includes and styles; plain nesting of children does not add to it, so a
// deep tree is no problem. A template that includes itself from one of its children is still
// caught, as children inherit the count.
constexpr int maxDepth = 24;  // includes and styles deeper than this are taken for a loop

// A map entry stays where it is when others are added. Resolve depends on this: it holds a
// reference into one file while it reads the next.
std::map<std::string, json, std::less<>> fileCache;
json styleTable;
bool stylesLoaded = false;

json ParseText(std::string_view text, std::string_view file) {
    try {
        // The last two flags ask for exceptions and let the files contain comments.
        return json::parse(text, nullptr, true, true);
    } catch (const json::parse_error& error) {
        throw Problem(
            fmt::format("{}: {}: malformed JSON ({})", file, PlaceInText(text, error.byte), error.what()));
    }
}

// A file that fails to read or parse is not stored, so the next request tries it again. The
// reference returned holds until ClearCache.
const json& ReadFile(const std::string& file) {
    if (const auto found = fileCache.find(file); found != fileCache.end()) return found->second;
    const auto text = Assets::ReadText(file);
    if (!text) throw Problem(fmt::format("{}: cannot be read", file));
    json parsed = ParseText(*text, file);
    if (!parsed.is_object()) throw Problem(fmt::format("{}: the top must be an object", file));
    return fileCache.emplace(file, std::move(parsed)).first->second;
}

std::string TemplateFile(std::string_view path) {
    return fmt::format("assets/{}.node.json", path);
}

const json& Styles() {
    if (stylesLoaded) return styleTable;
    stylesLoaded = true;
    styleTable = json::object();
    std::error_code error;
    const auto folder = Assets::Path("assets/Styles");
    if (!std::filesystem::is_directory(folder, error)) return styleTable;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().string().ends_with(".style.json")) files.push_back(entry.path());
    // Directory order is unspecified. Sorting makes the outcome the same everywhere when two files
    // define one style: the file later in the order wins.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string file = "assets/Styles/" + path.filename().string();
        for (const auto& [name, style] : ReadFile(file).items()) styleTable[name] = style;
    }
    return styleTable;
}

// The case of the first letter tells the two kinds of key apart: "Image" would name a component,
// "pos" belongs to the node.
bool IsComponentKey(const std::string& key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

/// Lays `over` onto `base`: node keys replace, components merge field by field (null removes), children
/// merge by name and new ones come after the inherited ones. Both are already resolved.
void Merge(json& base, const json& over) {
    for (const auto& [key, value] : over.items()) {
        if (key == "children") {
            // Indexing creates a null entry when the base has no children, which the next line
            // turns into an empty list.
            json& children = base["children"];
            if (!children.is_array()) children = json::array();
            // Only inherited children take part, each at most once, so that siblings of one name in
            // the same list stay apart.
            const std::size_t inherited = children.size();
            std::vector<bool> taken(inherited, false);
            for (const auto& child : value) {
                // The value `inherited` stands for no match, and it also ends the search loop
                // after the first hit. Two inherited "Item" nodes and three new ones thus pair up
                // in order, and the third is appended.
                std::size_t match = inherited;
                if (child.contains("name"))
                    for (std::size_t i = 0; i < inherited && match == inherited; ++i)
                        if (!taken[i] && children[i].value("name", "") == child["name"]) match = i;
                if (match < inherited) {
                    taken[match] = true;
                    Merge(children[match], child);
                } else {
                    children.push_back(child);
                }
            }
        } else if (IsComponentKey(key)) {
            if (value.is_null()) {
                base.erase(key);
            } else if (base.contains(key) && base[key].is_object() && value.is_object()) {
                for (const auto& [field, fieldValue] : value.items()) {
                    if (fieldValue.is_null()) {
                        base[key].erase(field);
                    } else {
                        base[key][field] = fieldValue;
                    }
                }
            } else {
                // With no component of that name to merge into, the object is taken over whole.
                base[key] = value;
            }
        } else {
            base[key] = value;
        }
    }
}

// Flattens one node so that no include or style is left in it. Later layers win: a size of 100
// from the include, 120 from a style and 80 on the node itself ends as 80.
json Resolve(const json& node, const std::string& file, const std::string& place, int depth) {
    if (depth > maxDepth) throw Problem(fmt::format("{}: {}: includes or styles form a loop", file, place));
    if (!node.is_object()) throw Problem(fmt::format("{}: {}: a node must be an object", file, place));
    json result = json::object();
    if (const auto include = node.find("include"); include != node.end()) {
        if (!include->is_string())
            throw Problem(fmt::format("{}: {}: include must be a resource path", file, place));
        const std::string included = TemplateFile(include->get<std::string>());
        result = Resolve(ReadFile(included), included, place, depth + 1);
        // The included root's name would otherwise show through when the including node gives
        // none, and would affect matching children by name.
        result.erase("name");
    }
    if (const auto style = node.find("style"); style != node.end()) {
        // A single style and a list of styles are treated alike; in a list, a later style
        // overrides an earlier one.
        const json names = style->is_array() ? *style : json::array({*style});
        for (const auto& name : names) {
            const json& styles = Styles();
            if (!name.is_string() || !styles.contains(name.get<std::string>()))
                throw Problem(fmt::format("{}: {}: unknown style {}", file, place, name.dump()));
            // A style is resolved as a node would be, so it can name further styles or an include.
            // The contains test above matters here, since a const json must not be indexed by a
            // missing key.
            json styled = Resolve(styles[name.get<std::string>()], "style " + name.get<std::string>(), place,
                                  depth + 1);
            styled.erase("name");
            Merge(result, styled);
        }
    }
    json own = json::object();
    for (const auto& [key, value] : node.items()) {
        // Both have been used up by now, and the builder would reject them as unknown keys.
        if (key == "include" || key == "style") continue;
        if (key == "children") {
            if (!value.is_array()) throw Problem(fmt::format("{}: {}: children must be a list", file, place));
            json children = json::array();
            // Children are resolved before the merge, because Merge expects both of its sides to
            // be flattened.
            for (const auto& child : value)
                children.push_back(Resolve(child, file, place + "/" + child.value("name", "?"), depth));
            own[key] = std::move(children);
        } else {
            own[key] = value;
        }
    }
    Merge(result, own);
    return result;
}

// A lone number fills both axes, so a scale of 2 means [2, 2]. The exception carries no place; the
// caller adds it.
glm::vec2 Vec2(const json& value) {
    if (value.is_number()) return glm::vec2(value.get<float>());
    if (!value.is_array() || value.size() != 2) throw std::invalid_argument("expected a number or [x, y]");
    return {value[0].get<float>(), value[1].get<float>()};
}

// Gives the minimum and maximum anchor as fractions of the parent's rectangle, with y pointing up:
// "top" is y 1, and "stretch-top" spans x from 0 to 1 at y 1.
std::pair<glm::vec2, glm::vec2> Anchor(const json& value) {
    if (value.is_array()) {
        if (value.size() != 4)
            throw std::invalid_argument("anchor must be a name or [minX, minY, maxX, maxY]");
        return {{value[0].get<float>(), value[1].get<float>()},
                {value[2].get<float>(), value[3].get<float>()}};
    }
    static const std::map<std::string, std::pair<glm::vec2, glm::vec2>, std::less<>> named{
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
        {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
        {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
        {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
    };
    const auto found = named.find(value.get<std::string>());
    if (found == named.end()) throw std::invalid_argument("unknown anchor " + value.dump());
    return found->second;
}

/// A reference waiting for the whole tree: which field of which component, and the path written.
struct PendingRef {
    Component* component;
    std::string field;
    json value;
};

/// Sets the fields of one component from its JSON object.
class FieldReader : public Fields {
public:
    // The object is kept by reference and has to outlive the reader.
    FieldReader(const json& object, Component& component, std::vector<PendingRef>& pending, std::string where)
        : object(object), component(component), pending(pending), where(std::move(where)) {}

    // Names that were both described by the component and present in the JSON. BuildNode compares
    // the keys with this set to report misspelt fields.
    std::set<std::string> used;

protected:
    void Visit(const char* name, FieldRef field) override {
        const auto found = object.find(name);
        // A field missing from the JSON keeps the value that the component's constructor gave it.
        if (found == object.end()) return;
        used.insert(name);
        const json& value = *found;
        try {
            // The variant's alternative selects the Set overload. For plain types the template
            // below applies; an exact non-template overload is preferred to it.
            std::visit([&](auto target) { Set(name, target, value); }, field);
        } catch (const Problem&) {
            throw;
        } catch (const std::exception& error) {
            throw Problem(fmt::format("{}.{}: {}", where, name, error.what()));
        }
    }

private:
    template <class T>
    void Set(const char*, T* target, const json& value) {
        *target = value.get<T>();
    }
    void Set(const char*, glm::vec2* target, const json& value) { *target = Vec2(value); }
    void Set(const char*, glm::vec3* target, const json& value) {
        if (!value.is_array() || value.size() != 3) throw std::invalid_argument("expected [x, y, z]");
        *target = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    }
    void Set(const char*, Color* target, const json& value) {
        const auto color = Color::Parse(value.get<std::string>());
        if (!color) throw std::invalid_argument("colour must be #RRGGBB or #RRGGBBAA, not " + value.dump());
        *target = *color;
    }
    void Set(const char* name, Ref<Node>*, const json& value) { Defer(name, value); }
    void Set(const char* name, std::vector<Ref<Node>>*, const json& value) { Defer(name, value); }
    void Set(const char* name, Sprite* target, const json& value) {
        // Null clears the sprite, whereas a name that is not found is an error.
        if (value.is_null()) {
            *target = {};
            return;
        }
        *target = Sprites::Find(value.get<std::string>());
        if (!*target) throw Problem(fmt::format("{}.{}: unknown sprite {}", where, name, value.dump()));
    }
    void Set(const char* name, EnumField target, const json& value) {
        const std::string text = value.get<std::string>();
        // Enums are written by name; the number paired with the name is what gets stored.
        for (const auto& [valueName, number] : target.names)
            if (text == valueName) return target.set(target.target, number);
        throw Problem(fmt::format("{}.{}: unknown value {}", where, name, value.dump()));
    }
    void Set(const char* name, ComponentField, const json& value) { Defer(name, value); }
    void Set(const char* name, ComponentListField, const json& value) { Defer(name, value); }

    // A path may lead to a node that comes later in the file, so references wait until the whole
    // tree stands.
    void Defer(const char* name, const json& value) { pending.push_back({&component, name, value}); }

    const json& object;
    Component& component;
    std::vector<PendingRef>& pending;
    std::string where;
};

/// Resolves the deferred references of one component once its tree is whole.
class RefResolver : public Fields {
public:
    RefResolver(const PendingRef& ref, std::string where) : ref(ref), where(std::move(where)) {}

protected:
    void Visit(const char* name, FieldRef field) override {
        // Describe visits every field the component describes, but one resolver serves one pending
        // reference and passes over the rest.
        if (ref.field != name) return;
        std::visit([&](auto target) { Set(target); }, field);
    }

private:
    // Paths start at the node that holds the component and follow Node::Find: "" is that node
    // itself and "../x" a sibling. Null is a valid way to write no reference, but a path that
    // leads nowhere is an error.
    Node* NodeAt(const json& path) const {
        if (path.is_null()) return nullptr;
        if (!path.is_string())
            throw Problem(fmt::format("{}.{}: a reference must be a path", where, ref.field));
        Node* found = ref.component->GetNode().Find(path.get<std::string>());
        if (!found) throw Problem(fmt::format("{}.{}: no node at {}", where, ref.field, path.dump()));
        return found;
    }
    Component* ComponentAt(const json& path, const auto& accepts) const {
        Node* node = NodeAt(path);
        if (!node) return nullptr;
        // Takes the first component that the field accepts, so when a node has several of a
        // fitting type, their order decides.
        for (const auto& component : node->Components())
            if (accepts(component.get())) return component.get();
        throw Problem(
            fmt::format("{}.{}: {} has no component of the field's type", where, ref.field, path.dump()));
    }

    void Set(Ref<Node>* target) { *target = NodeAt(ref.value); }
    void Set(std::vector<Ref<Node>>* target) {
        // Drops whatever the constructor put there. A null value iterates as empty and leaves the
        // list empty.
        target->clear();
        for (const auto& path : ref.value) target->emplace_back(NodeAt(path));
    }
    void Set(ComponentField field) {
        // The field's setter doubles as the type test: its result tells whether the candidate fits
        // the field.
        Component* found = ComponentAt(ref.value, [&](Component* c) { return field.set(field.target, c); });
        // Needed for a null path, where no candidate is tried and nothing has been set yet.
        field.set(field.target, found);
    }
    void Set(ComponentListField field) {
        // Sized first because the setter below writes by index.
        field.resize(field.target, ref.value.size());
        for (std::size_t i = 0; i < ref.value.size(); ++i) {
            Component* found =
                ComponentAt(ref.value[i], [&](Component* c) { return field.set(field.target, i, c); });
            field.set(field.target, i, found);
        }
    }
    // Plain values are not deferred, so nothing is left to do for them, but std::visit needs a
    // callable overload for each alternative.
    template <class T>
    void Set(T) {}

    const PendingRef& ref;
    std::string where;
};

// The node keys that BuildNode understands. A new one must be added here as well, or files that
// use it are rejected.
const std::set<std::string, std::less<>> nodeKeys{"name",  "active", "layer", "anchor", "pos",     "size",
                                                  "pivot", "inset",  "scale", "angle",  "children"};

// Builds one tree. The lists of pending references and built components are not reset, so every
// tree gets a Builder of its own.
class Builder {
public:
    explicit Builder(std::string file) : file(std::move(file)) {}

    std::unique_ptr<Node> Build(const json& resolved, const std::string& name) {
        auto root = BuildNode(resolved, name, name);
        // Runs once all nodes exist. An exception here destroys the unfinished tree, as `root`
        // still owns it.
        for (const PendingRef& ref : pending) {
            RefResolver resolver(ref, fmt::format("{}: {} {}", file, ref.component->GetNode().Path(),
                                                  ref.component->TypeName()));
            ref.component->Describe(resolver);
        }
        // Comes after the references, so that the hook sees complete fields on its own component
        // and on the others in the tree.
        for (Component* component : built) ComponentAccess::FieldsLoaded(*component);
        return root;
    }

private:
    std::unique_ptr<Node> BuildNode(const json& data, const std::string& name, const std::string& place) {
        auto node = std::make_unique<Node>(name);
        const std::string where = fmt::format("{}: {}", file, place);
        // Checked before anything is applied, so that a misspelt key is reported rather than
        // ignored.
        for (const auto& [key, value] : data.items())
            if (!IsComponentKey(key) && !nodeKeys.contains(key))
                throw Problem(fmt::format("{}: unknown key \"{}\"", where, key));
        try {
            // The node is in no scene yet, so this stores the flag without waking or idling
            // anything.
            if (data.contains("active")) node->SetActive(data["active"].get<bool>());
            if (data.contains("layer")) {
                const auto layer = Layers::FromName(data["layer"].get<std::string>());
                if (!layer) throw std::invalid_argument("unknown layer " + data["layer"].dump());
                node->SetLayer(*layer);
            }
            // Has to come before the inset, whose position is worked out from the pivot.
            if (data.contains("pivot")) node->SetPivot(Vec2(data["pivot"]));
            if (data.contains("anchor")) {
                const auto [min, max] = Anchor(data["anchor"]);
                node->SetAnchors(min, max);
            }
            if (data.contains("inset")) {
                const json& inset = data["inset"];
                const glm::vec4 m = inset.is_number()
                                        ? glm::vec4(inset.get<float>())
                                        : glm::vec4(inset.at(0).get<float>(), inset.at(1).get<float>(),
                                                    inset.at(2).get<float>(), inset.at(3).get<float>());
                // left, top, right, bottom margins inside the parent
                node->SetAnchors({0, 0}, {1, 1});
                node->SetSizeDelta({-(m.x + m.z), -(m.y + m.w)});
                const glm::vec2 p = node->Pivot();
                // Margins 10, 20, 30, 40 with a centred pivot give a size delta of (-40, -60) and
                // a position of (-10, 10). In a parent of 200 by 200 the node spans x from 10 to
                // 170 and y from 40 to 180.
                node->SetPosition({m.x * (1 - p.x) - m.z * p.x, m.w * (1 - p.y) - m.y * p.y});
            }
            // Margins inside the parent give the whole rectangle: a size (from a style, say) would
            // grow the stretched rectangle past its parent.
            if (data.contains("size") && !data.contains("inset")) node->SetSizeDelta(Vec2(data["size"]));
            // Added to the present position, so with an inset it shifts the rectangle from where
            // the margins put it.
            if (data.contains("pos")) node->SetPosition(node->Position() + Vec2(data["pos"]));
            if (data.contains("scale")) node->SetScale(Vec2(data["scale"]));
            if (data.contains("angle")) node->SetAngle(data["angle"].get<float>());
        } catch (const Problem&) {
            throw;
        } catch (const std::exception& error) {
            throw Problem(fmt::format("{}: {}", where, error.what()));
        }

        for (const auto& [key, value] : data.items()) {
            if (!IsComponentKey(key)) continue;
            const ComponentType* type = ComponentRegistry::Find(key);
            // A type can be registered without a maker, as when its constructor needs arguments; a
            // template cannot create such a component.
            if (!type || !type->make) throw Problem(fmt::format("{}: unknown component {}", where, key));
            if (!value.is_object())
                throw Problem(fmt::format("{}: {} must be an object of fields", where, key));
            // As the node is inactive, Awake does not run here. That is what lets a component find
            // its fields filled in when it wakes.
            Component& component = node->AddComponentByType(*type);
            built.push_back(&component);
            FieldReader reader(value, component, pending, fmt::format("{} {}", where, key));
            component.Describe(reader);
            for (const auto& [field, fieldValue] : value.items()) {
                // Handled for every component here, so Describe need not list it.
                if (field == "enabled") {
                    component.SetEnabled(fieldValue.get<bool>());
                } else if (!reader.used.contains(field)) {
                    throw Problem(fmt::format("{} {}: unknown field \"{}\"", where, key, field));
                }
            }
        }

        if (const auto children = data.find("children"); children != data.end()) {
            std::map<std::string, int> seen;
            for (const auto& child : *children) {
                const std::string childName = child.value("name", "Node");
                // Zero for the first child of a name, so the second "Item" is reported as
                // "Item[1]", the form that Find reads.
                const int count = seen[childName]++;
                const std::string childPlace = count ? fmt::format("{}/{}[{}]", place, childName, count)
                                                     : fmt::format("{}/{}", place, childName);
                // Adopting tells the components already on this node that their children changed.
                // Their OnChildrenChanged therefore runs before references are resolved and before
                // Awake.
                node->Adopt(BuildNode(child, childName, childPlace));
            }
        }
        return node;
    }

    std::string file;
    std::vector<PendingRef> pending;
    std::vector<Component*> built;
};

std::string LastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The root is named by the caller; a "name" at the top of the file is accepted but has no effect.
// The flattened JSON lives here for the whole build, as the field readers refer into it.
std::unique_ptr<Node> BuildResolved(const json& data, const std::string& file, const std::string& rootName) {
    const json resolved = Resolve(data, file, rootName, 0);
    return Builder(file).Build(resolved, rootName);
}

// --- Copies ---------------------------------------------------------------------------------------------

/// Lists a component's fields in Describe order, so that two components of one type can be paired.
class FieldList : public Fields {
public:
    std::vector<FieldRef> fields;

protected:
    void Visit(const char*, FieldRef field) override { fields.push_back(field); }
};

// Leads from each original to its counterpart. What is not in the maps comes back unchanged, so a
// reference out of the copied subtree still points to the same outside node, and null stays null.
struct CopyMaps {
    std::map<const Node*, Node*> nodes;
    std::map<const Component*, Component*> components;

    Node* MapNode(Node* n) const {
        const auto found = nodes.find(n);
        return found == nodes.end() ? n : found->second;
    }
    Component* MapComponent(Component* c) const {
        const auto found = components.find(c);
        return found == components.end() ? c : found->second;
    }
};

// Makes the nodes and components but leaves the fields for later: a field may refer to a part of
// the tree that has no counterpart yet.
std::unique_ptr<Node> CopyTree(const Node& source, CopyMaps& maps,
                               std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto copy = std::make_unique<Node>(source.Name());
    copy->SetActive(source.ActiveSelf());
    copy->SetLayer(source.Layer());
    copy->SetAnchors(source.AnchorMin(), source.AnchorMax());
    copy->SetPivot(source.Pivot());
    copy->SetSizeDelta(source.SizeDelta());
    copy->SetPosition(source.Position());
    copy->SetScale(source.Scale());
    copy->SetAngle(source.Angle());
    maps.nodes[&source] = copy.get();
    for (const auto& component : source.Components()) {
        // Looks up the object's dynamic type, so the copy is of the same derived class as the
        // original.
        const ComponentType* type = ComponentRegistry::Find(std::type_index(typeid(*component)));
        if (!type || !type->make) {
            LogWarning("Copy of {}: {} cannot be made without arguments and is left out", source.Path(),
                       component->TypeName());
            continue;
        }
        Component& made = copy->AddComponentByType(*type);
        made.SetEnabled(component->Enabled());
        maps.components[component.get()] = &made;
        pairs.emplace_back(component.get(), &made);
    }
    for (const auto& child : source.Children())
        if (!child->Destroying()) copy->Adopt(CopyTree(*child, maps, pairs));
    return copy;
}

void CopyField(const FieldRef& from, const FieldRef& to, const CopyMaps& maps) {
    std::visit(
        [&](auto source) {
            using T = decltype(source);
            // Both fields come from the same place in Describe, so they hold the same alternative;
            // std::get would throw if they did not.
            auto target = std::get<T>(to);
            if constexpr (std::is_same_v<T, Ref<Node>*>) {
                *target = maps.MapNode(source->Get());
            } else if constexpr (std::is_same_v<T, std::vector<Ref<Node>>*>) {
                target->clear();
                for (const auto& ref : *source) target->emplace_back(maps.MapNode(ref.Get()));
            } else if constexpr (std::is_same_v<T, EnumField>) {
                // Enums and component references go through their accessors, whereas plain values
                // in the last branch are assigned directly.
                target.set(target.target, source.get(source.target));
            } else if constexpr (std::is_same_v<T, ComponentField>) {
                target.set(target.target, maps.MapComponent(source.get(source.target)));
            } else if constexpr (std::is_same_v<T, ComponentListField>) {
                const std::size_t n = source.size(source.target);
                target.resize(target.target, n);
                for (std::size_t i = 0; i < n; ++i)
                    target.set(target.target, i, maps.MapComponent(source.get(source.target, i)));
            } else {
                *target = *source;
            }
        },
        from);
}

// Runs a build step and turns an exception into a log line and an empty result: a null pointer or
// an empty optional, depending on what the step returns.
template <class Run>
auto Reporting(Run run) -> decltype(run()) {
    try {
        return run();
    } catch (const Problem& problem) {
        // This handler must stand first, because Problem is itself a std::exception and would
        // otherwise get the general prefix.
        LogError("{}", problem.what());
    } catch (const std::exception& error) {
        LogError("Template: {}", error.what());
    }
    return {};
}

}  // namespace

std::unique_ptr<Node> Templates::Build(std::string_view path) {
    return Reporting([&] {
        const std::string file = TemplateFile(path);
        return BuildResolved(ReadFile(file), file, LastSegment(path));
    });
}

// The tree is complete before it is adopted, so under an active parent its components wake here
// with their fields set. On failure the parent is left untouched.
Node* Templates::Instantiate(std::string_view path, Node& parent) {
    auto built = Build(path);
    return built ? &parent.Adopt(std::move(built)) : nullptr;
}

// The file name serves the error messages; nothing is read from it. Includes and styles in the
// text still come from the asset folders.
std::unique_ptr<Node> Templates::BuildFromText(std::string_view text, std::string_view file,
                                               std::string_view rootName) {
    return Reporting(
        [&] { return BuildResolved(ParseText(text, file), std::string(file), std::string(rootName)); });
}

namespace {

// The optional separates a failed build from a scene without roots, which yields an empty list.
// One bad root fails the whole scene, and the roots built before it are destroyed.
std::optional<std::vector<std::unique_ptr<Node>>> SceneRoots(const json& data, const std::string& file,
                                                             std::string_view name) {
    return Reporting([&] {
        const json resolved = Resolve(data, file, std::string(name), 0);
        std::vector<std::unique_ptr<Node>> roots;
        if (const auto children = resolved.find("children"); children != resolved.end())
            for (const auto& child : *children) {
                const std::string rootName = child.value("name", "Node");
                // Each root is built on its own and detached, so a reference path cannot lead from
                // one root to another: ".." above a root finds nothing and is an error.
                roots.push_back(Builder(file).Build(child, rootName));
            }
        return std::optional(std::move(roots));
    });
}

std::string SceneFile(std::string_view name) {
    return fmt::format("assets/Scenes/{}.scene.json", name);
}

}  // namespace

std::optional<std::vector<std::unique_ptr<Node>>> Templates::BuildScene(std::string_view name) {
    const std::string file = SceneFile(name);
    // Passes a pointer into the cache instead of a copy of the whole document; null then means
    // that an error has been logged.
    const json* data = Reporting([&] { return &ReadFile(file); });
    if (!data) return std::nullopt;
    return SceneRoots(*data, file, name);
}

std::optional<std::vector<std::unique_ptr<Node>>> Templates::BuildSceneFromText(std::string_view text,
                                                                                std::string_view name) {
    const std::string file = SceneFile(name);
    // Parsed afresh and not put into the cache, unlike the files it includes.
    const std::optional<json> data = Reporting([&] { return std::optional(ParseText(text, file)); });
    if (!data) return std::nullopt;
    return SceneRoots(*data, file, name);
}

bool Templates::Exists(std::string_view path) {
    return std::filesystem::exists(Assets::Path(TemplateFile(path)));
}

std::unique_ptr<Node> Templates::Copy(const Node& original) {
    CopyMaps maps;
    std::vector<std::pair<const Component*, Component*>> pairs;
    auto copy = CopyTree(original, maps, pairs);
    // A second pass, when the maps are complete, so that references between any two parts of the
    // tree reach the copies.
    for (const auto& [source, target] : pairs) {
        FieldList from, to;
        // Describe is not const because it hands out writable pointers; through the source's
        // fields CopyField just reads.
        const_cast<Component*>(source)->Describe(from);
        target->Describe(to);
        for (std::size_t i = 0; i < from.fields.size() && i < to.fields.size(); ++i)
            CopyField(from.fields[i], to.fields[i], maps);
    }
    // Waits for the last field of the last component, as Build does, so the hook can follow
    // references to other copies.
    for (const auto& [source, target] : pairs) ComponentAccess::FieldsLoaded(*target);
    return copy;
}

Node& Templates::Clone(const Node& original, Node& parent) {
    return parent.Adopt(Copy(original));
}

// Really builds the tree and throws it away. The first error ends the build, so the list has at
// most one entry, and nothing is woken since the tree stays detached.
std::vector<std::string> Templates::Check(std::string_view path) {
    try {
        const std::string file = TemplateFile(path);
        BuildResolved(ReadFile(file), file, LastSegment(path));
    } catch (const std::exception& problem) {
        return {problem.what()};
    }
    return {};
}

std::vector<std::string> Templates::CheckScene(std::string_view name) {
    try {
        const std::string file = fmt::format("assets/Scenes/{}.scene.json", name);
        const json resolved = Resolve(ReadFile(file), file, std::string(name), 0);
        // Builds root by root as SceneRoots does, but lets the exception through so that its text
        // can be returned instead of logged.
        if (const auto children = resolved.find("children"); children != resolved.end())
            for (const auto& child : *children) Builder(file).Build(child, child.value("name", "Node"));
    } catch (const std::exception& problem) {
        return {problem.what()};
    }
    return {};
}

// Lets changed files be read again. It must not run during a build, which holds references into
// both caches.
void Templates::ClearCache() {
    fileCache.clear();
    styleTable = json::object();
    stylesLoaded = false;
}

}  // namespace engine
