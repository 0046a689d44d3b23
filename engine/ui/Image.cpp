/*
 * Paints an image as textured quads in one of three ways: nine patches, a partial fill or a single
 * quad. Paint works in the element's local space and applies the screen transform to each corner
 * just before handing it to the painter. UVAt turns fractions of the rectangle into atlas
 * coordinates for all three ways.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/ComponentType.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

namespace {
const auto reg = RegisterComponent<Image>("Image")
                     .Base<Graphic>()
                     .Field("sprite", &Image::sprite)
                     .Field("type", &Image::type)
                     .Field("fillMethod", &Image::fillMethod)
                     .Field("fillAmount", &Image::fillAmount)
                     .Field("fillClockwise", &Image::fillClockwise);

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) {
    return a + (b - a) * t;
}

// Sprite atlas coordinates run top row first (v grows downwards), local space runs y up.
glm::vec2 UVAt(const Sprite* sprite, glm::vec2 t, glm::vec2 white) {
    // With no packed sprite every corner gets the same coordinate, so the quad has one flat
    // colour.
    if (!sprite || !sprite->packed) return white;
    // The v axis is flipped: with v running from 0.2 to 0.6, t.y 0 gives 0.6, 0.25 gives 0.5 and 1
    // gives 0.2.
    return {sprite->uvMin.x + (sprite->uvMax.x - sprite->uvMin.x) * t.x,
            sprite->uvMax.y + (sprite->uvMin.y - sprite->uvMax.y) * t.y};
}

// One quad of the local rectangle part [lo, hi], given as fractions t of the whole rectangle and texture.
void LocalQuad(UIPainter& painter, const Affine2& m, const Rect& r, glm::vec2 lo, glm::vec2 hi, glm::vec2 tlo,
               glm::vec2 thi, const Sprite* sprite, Color color) {
    (void)r;
    glm::vec2 white = painter.WhiteUV();
    // Corners run lower left, upper left, upper right, lower right; the coordinates below must
    // keep this order.
    std::array<glm::vec2, 4> corners{Apply(m, lo), Apply(m, {lo.x, hi.y}), Apply(m, hi),
                                     Apply(m, {hi.x, lo.y})};
    std::array<glm::vec2, 4> uvs{UVAt(sprite, tlo, white), UVAt(sprite, {tlo.x, thi.y}, white),
                                 UVAt(sprite, thi, white), UVAt(sprite, {thi.x, tlo.y}, white)};
    painter.Quad(corners, uvs, color);
}
}  // namespace

void Image::Paint(UIPainter& painter, float alpha) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = color * tint;
    c.a *= alpha;
    if (c.a <= 0) return;
    const Affine2 m = rt->LocalToScreen();
    const Rect r = rt->rect();
    const Sprite* s = sprite.get();
    // Without a sprite of positive size, a sliced image falls through to the single quad at the
    // end, which also avoids dividing by zero below.
    if (type == Type::Sliced && s && s->size.x > 0 && s->size.y > 0) {
        // Nine patches: margins keep their size (shrunk evenly when the rectangle is smaller than both).
        glm::vec2 lo(s->border.x, s->border.y), hi(s->border.z, s->border.w);
        glm::vec2 total = lo + hi;
        // Margins of 20 and 20 in a width of 30 shrink by 0.75 to 15 each, leaving no middle. The
        // total is tested above zero to avoid dividing by it.
        glm::vec2 shrink(total.x > r.size.x && total.x > 0 ? r.size.x / total.x : 1,
                         total.y > r.size.y && total.y > 0 ? r.size.y / total.y : 1);
        float xs[4] = {r.min().x, r.min().x + lo.x * shrink.x, r.max().x - hi.x * shrink.x, r.max().x};
        float ys[4] = {r.min().y, r.min().y + lo.y * shrink.y, r.max().y - hi.y * shrink.y, r.max().y};
        // Texture fractions use the unshrunk margins, so a narrow rectangle squeezes the whole
        // border art instead of cropping it.
        float us[4] = {0, lo.x / s->size.x, 1 - hi.x / s->size.x, 1};
        float vs[4] = {0, lo.y / s->size.y, 1 - hi.y / s->size.y, 1};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                // Drops patches without area, such as the middle column once the margins meet.
                if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
                LocalQuad(painter, m, r, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]},
                          {us[x + 1], vs[y + 1]}, s, c);
            }
        return;
    }
    if (type == Type::Filled) {
        float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0) return;
        if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
            glm::vec2 t(1, 1);
            if (fillMethod == FillMethod::Horizontal)
                t.x = amount;
            else
                t.y = amount;
            // The same fraction cuts the rectangle and the texture, so a partial fill reveals the
            // sprite without stretching it. Filling starts at the left or the bottom.
            LocalQuad(painter, m, r, r.min(), Lerp(r.min(), r.max(), t), {0, 0}, t, s, c);
            return;
        }
        // Radial sweep from twelve o'clock, as fan segments (each a quad with a repeated corner).
        const int segments = std::max(1, static_cast<int>(std::ceil(48 * amount)));
        const glm::vec2 center = r.center();
        const glm::vec2 half = r.size * 0.5f;
        glm::vec2 white = painter.WhiteUV();
        auto pointAt = [&](float f) {
            float angle = glm::half_pi<float>() + (fillClockwise ? -1.0f : 1.0f) * f * glm::two_pi<float>();
            glm::vec2 d(std::cos(angle), std::sin(angle));
            // Scaling the larger component to 1 moves the point from the circle to the square: at
            // 45 degrees k is about 1.41, which lands on the corner.
            float k = 1.0f / std::max(std::fabs(d.x), std::fabs(d.y));  // out to the rectangle's edge
            return center + d * k * half;
        };
        auto uvOf = [&](glm::vec2 p) {
            // The small floor keeps a rectangle of zero width or height from dividing by zero.
            return UVAt(s, (p - r.min()) / glm::max(r.size, glm::vec2(1e-6f)), white);
        };
        for (int i = 0; i < segments; ++i) {
            glm::vec2 a = pointAt(amount * i / segments), b = pointAt(amount * (i + 1) / segments);
            painter.Quad({Apply(m, center), Apply(m, a), Apply(m, b), Apply(m, b)},
                         {uvOf(center), uvOf(a), uvOf(b), uvOf(b)}, c);
        }
        return;
    }
    LocalQuad(painter, m, r, r.min(), r.max(), {0, 0}, {1, 1}, s, c);
}

}  // namespace engine::ui
