/*
 * Implements the helpers that need no template: flat distances and decimal rounding of vectors,
 * debug drawing of boxes, and searches through the transform tree. Rounding works on decimal text
 * and whole numbers, so ties are decided on the decimal digits and not on the binary value. The
 * component searches share FirstOfType, which skips inactive objects and anything about to be
 * destroyed, while the child and tag searches visit inactive objects too. Missing transforms or
 * objects are mostly logged and answered with an empty result.
 */
#include "core/utils/MyExtensions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/DebugLines.h"

namespace {
// Falls back to the origin so that the AlignWithHeight overloads still return a vector; role tells
// in the log which argument was missing.
glm::vec3 PositionOf(const engine::Transform* transform, const char* role) {
    if (transform) return transform->position();
    engine::Log::Error(std::string("AlignWithHeight: the ") + role + " transform is missing");
    return glm::vec3(0.0f);
}

// value as a decimal of 7 significant digits, rounded to places decimals with ties to the even digit. The
// seven-digit step applies even when no further digit is dropped.
float RoundDecimal(float value, int places) {
    // Infinity and NaN print without an exponent, which the parsing below relies on finding. Zero
    // is returned as it is and keeps its sign.
    if (!std::isfinite(value) || value == 0.0f) return value;
    char text[64];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(std::abs(value)));
    // text is "d.dddddde[+-]XX": seven digits and the power of ten of the first.
    long long digits = 0;
    // Skips the point and stops at the exponent, so "1.234500e+01" gives 1234500.
    for (const char* c = text; *c && *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') digits = digits * 10 + (*c - '0');
    }
    const int exponent = std::atoi(std::strchr(text, 'e') + 1);
    // value = digits * 10^(exponent - 6); keep places decimals: q = digits * 10^(exponent - 6 + places).
    const int shift = exponent - 6 + places;
    // Used as it stands when shift is not negative: all seven digits then fit into the wanted
    // places and nothing is dropped.
    int power = exponent - 6;
    if (shift < 0) {
        // For 12.345 and 2 places the exponent is 1, shift is 1 - 6 + 2 = -3 and three digits are
        // dropped: 1234500 / 1000 gives 1234, rest 500. That is a tie and 1234 is even, so it
        // stays and the result is 12.34; 12.355 goes from the odd 1235 up to 1236, giving 12.36.
        const int drop = -shift;
        long long q = 0;
        // digits is below 10^7, so dropping eight or more digits leaves 0 anyway. The limit also
        // keeps the divisor from overflowing.
        if (drop <= 8) {
            long long divisor = 1;
            for (int i = 0; i < drop; ++i) divisor *= 10;
            q = digits / divisor;
            const long long rest = digits % divisor;
            const long long twice = rest * 2;
            if (twice > divisor || (twice == divisor && (q % 2) != 0)) ++q;
        }
        digits = q;
        power = -places;
    }
    // The decimal digits * 10^power read back as the nearest float.
    std::snprintf(text, sizeof text, "%s%llde%d", value < 0 ? "-" : "", digits, power);
    // Parsing the text avoids the extra rounding error of multiplying by a power of ten in
    // floating point. A negative value that rounds to nothing comes back as -0.
    return std::strtof(text, nullptr);
}

const glm::vec4 kBlue{0, 0, 1, 1};
const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kYellow{1, 0.92156863f, 0.015686275f, 1};
const glm::vec4 kMagenta{1, 0, 1, 1};
const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1};
const glm::vec4 kGreen{0, 1, 0, 1};
const glm::vec4 kCyan{0, 1, 1, 1};

// The twelve edges of a box: bottom and top faces, then the four upright edges.
void EmitEdges(const engine::Bounds& b, float duration, bool gizmo) {
    // Without a sink there is nobody to draw the lines, so the box is not even measured.
    auto& sink = engine::DebugLineSink();
    if (!sink) return;
    const glm::vec3 lo = b.min(), hi = b.max();
    auto line = [&](glm::vec3 from, glm::vec3 to, const glm::vec4& color) {
        sink(engine::DebugLine{from, to, gizmo ? kYellow : color, duration, gizmo});
    };
    // Each pass closes one horizontal face with four lines, so two passes give eight edges and the
    // uprights make twelve.
    for (float y : {lo.y, hi.y}) {
        line({lo.x, y, lo.z}, {hi.x, y, lo.z}, kBlue);
        line({hi.x, y, lo.z}, {hi.x, y, hi.z}, kRed);
        line({hi.x, y, hi.z}, {lo.x, y, hi.z}, kYellow);
        line({lo.x, y, hi.z}, {lo.x, y, lo.z}, kMagenta);
    }
    line({lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, kWhite);
    line({hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, kGrey);
    line({hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, kGreen);
    line({lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, kCyan);
}
}  // namespace

// (0, 5, 0) and (3, -2, 4) are 5 apart: the height difference of 7 does not count.
float MyExtensions::FlatDistance(const glm::vec3& one, const glm::vec3& two) {
    const float dx = one.x - two.x;
    const float dz = one.z - two.z;
    return std::sqrt(dx * dx + dz * dz);
}

glm::vec3 MyExtensions::AlignWithHeight(const glm::vec3& position, const glm::vec3& toAlign) {
    return {position.x, toAlign.y, position.z};
}
glm::vec3 MyExtensions::AlignWithHeight(const engine::Transform* position, const glm::vec3& toAlign) {
    return AlignWithHeight(PositionOf(position, "position"), toAlign);
}
glm::vec3 MyExtensions::AlignWithHeight(const glm::vec3& position, const engine::Transform* toAlign) {
    return AlignWithHeight(position, PositionOf(toAlign, "height"));
}
glm::vec3 MyExtensions::AlignWithHeight(const engine::Transform* position, const engine::Transform* toAlign) {
    return AlignWithHeight(PositionOf(position, "position"), PositionOf(toAlign, "height"));
}

glm::vec3 MyExtensions::RoundToPlaces(const glm::vec3& value, int precision) {
    if (precision < 0 || precision > 28) {
        engine::Log::Error("RoundToPlaces: precision " + std::to_string(precision) + " is outside 0..28");
        return value;
    }
    return {RoundDecimal(value.x, precision), RoundDecimal(value.y, precision),
            RoundDecimal(value.z, precision)};
}

void MyExtensions::DrawDebug(const engine::Bounds& b, float howLong) {
    EmitEdges(b, howLong, false);
}

// The duration of 0 goes with the gizmo flag, which also makes EmitEdges replace the edge colours.
void MyExtensions::DrawGizmos(const engine::Bounds& b) {
    EmitEdges(b, 0.0f, true);
}

// Direct children only; GetAllChildren goes deeper.
std::vector<engine::Transform*> MyExtensions::GetChildren(const engine::Transform* target) {
    if (!target) {
        engine::Log::Error("GetChildren: the target transform is missing");
        return {};
    }
    return target->children();
}

std::vector<engine::Transform*> MyExtensions::GetAllChildren(const engine::Transform* target) {
    std::vector<engine::Transform*> all;
    if (!target) {
        engine::Log::Error("GetAllChildren: the target transform is missing");
        return all;
    }
    // A root with children A and B, where A has a child A1, gives A1, A, B. The root itself is not
    // in the list.
    for (engine::Transform* child : target->children()) {
        std::vector<engine::Transform*> below = GetAllChildren(child);
        all.insert(all.end(), below.begin(), below.end());
        all.push_back(child);
    }
    return all;
}

namespace {
// Adds the transform before going into its children, which puts parents first. The starting
// transform is tested too.
void CollectTagged(engine::Transform& at, const std::string& tag,
                   std::vector<engine::Ref<engine::Transform>>& found) {
    if (at.gameObject()->CompareTag(tag)) found.emplace_back(&at);
    for (engine::Transform* child : at.children()) CollectTagged(*child, tag, found);
}
}  // namespace

std::vector<engine::Ref<engine::Transform>> MyExtensions::FindTransformsWithTag(engine::Transform& root,
                                                                                const std::string& tag) {
    std::vector<engine::Ref<engine::Transform>> found;
    CollectTagged(root, tag, found);
    return found;
}

bool MyExtensions::IsOfType(const engine::Component* component, const engine::ComponentType& type) {
    if (!component) return false;
    // Climbs from the component's own type through its bases. Types are compared by address, so
    // both sides must refer to the same registered ComponentType object.
    for (const engine::ComponentType* t = &component->type(); t; t = t->base) {
        if (t == &type) return true;
    }
    return false;
}

namespace {
// Depth first: the object's own components come before those of its children, and the first child
// branch with a match wins.
engine::Component* FirstOfType(const engine::GameObject* object, const engine::ComponentType& type,
                               bool children) {
    // Returning here cuts off the whole branch, so nothing below an inactive object is found.
    if (!object || object->destroyPending() || !object->activeInHierarchy()) return nullptr;
    for (const auto& component : object->components()) {
        if (!component->destroyPending() && MyExtensions::IsOfType(component.get(), type))
            return component.get();
    }
    if (!children) return nullptr;
    for (const engine::Transform* child : object->transform().children()) {
        if (engine::Component* found = FirstOfType(child->gameObject(), type, true)) return found;
    }
    return nullptr;
}

// Starts at the object itself and passes false for children, so each ancestor is tested without
// its other descendants. The object must not be null.
engine::Component* FirstInParents(const engine::GameObject* object, const engine::ComponentType& type) {
    for (const engine::Transform* t = &object->transform(); t; t = t->parent()) {
        if (engine::Component* found = FirstOfType(t->gameObject(), type, false)) return found;
    }
    return nullptr;
}
}  // namespace

// At each level the object and all its ancestors are tried first, so even a distant ancestor wins
// over a sibling. Only then come the siblings' subtrees, and after them the parent takes the
// target's place. The descendants of the original target are not searched, and a null target gives
// null without a log.
engine::Component* MyExtensions::GetComponentInParentChildren(const engine::GameObject* target,
                                                              const engine::ComponentType& type) {
    while (target) {
        engine::Component* found = FirstInParents(target, type);
        const engine::Transform* parent = target->transform().parent();
        // A root has no parent and thus no siblings to look through, so the search ends there even
        // without a match.
        if (found || !parent) return found;
        for (const engine::Transform* sibling : parent->children()) {
            // The branch the climb came from is left out.
            if (sibling->gameObject() == target) continue;
            if (engine::Component* inSibling = FirstOfType(sibling->gameObject(), type, true))
                return inSibling;
        }
        target = parent->gameObject();
    }
    return nullptr;
}

engine::Component* MyExtensions::GetAnyComponentInChildren(
    const engine::GameObject* target, const std::vector<const engine::ComponentType*>& oneOf) {
    if (!target) {
        engine::Log::Error("GetAnyComponentInChildren: the target object is missing");
        return nullptr;
    }
    // The order of types outranks the distance: a match for the first type deep in the tree wins
    // over the second type on the target itself. Null types are skipped.
    for (const engine::ComponentType* type : oneOf) {
        if (!type) continue;
        if (engine::Component* found = FirstOfType(target, *type, true)) return found;
    }
    return nullptr;
}

// Shared by the templates in the header, IndexAtLooped and PickUpRandom, which log through it
// before they return T{}.
void MyExtensions::LogEmpty(const char* operation) {
    engine::Log::Error(std::string(operation) + ": the collection is empty");
}
