/*
 * Leaves timestamped points behind a moving object and turns them into one strip of triangles in
 * window pixels. The late update expires and adds points; drawing works on a copy, so it leaves
 * the trail as it was. Both rely on the newest point being first.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/time/time.h"

namespace rm {

SortKey TrailRenderer::Key() const {
    return {sortingLayer, sortingOrder, -Object().Position().z};
}

void TrailRenderer::OnEnabled() {
    Drawable::OnEnabled();
    // Points kept from before would be joined to the new position by one long band.
    points.clear();
}

void TrailRenderer::OnLateUpdate() {
    // The oldest point is at the back, so expiry can stop at the first one still young enough.
    const float now = Time::Now();
    while (!points.empty() && now - points.back().born >= time) points.pop_back();
    if (!emitting) return;
    const Vec3 position = Object().Position();
    if (points.empty() || glm::distance(points.front().position, position) >= minVertexDistance) {
        points.push_front({position, now});
    }
}

void TrailRenderer::Draw(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Between drops the ribbon still reaches the object.
    std::vector<Point> points(this->points.begin(), this->points.end());
    const Vec3 head = Object().Position();
    // The extra point is born now, so its age is 0 and it takes the start width and colour. Once
    // emission stops, the ribbon no longer follows the object.
    if (emitting && !points.empty() && points.front().position != head)
        points.insert(points.begin(), {head, Time::Now()});
    if (points.size() < 2) return;
    const AtlasRegion region = sprite ? sprite->Region() : AtlasRegion::White();
    const float now = Time::Now();
    const float scale = camera->PixelsPerWorldUnit();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(points.size() * 2);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 here = camera->WorldToWindow(points[i].position);
        // At either end of the trail the point stands in for its missing neighbour.
        const Vec2 before = camera->WorldToWindow(points[i > 0 ? i - 1 : i].position);
        const Vec2 after = camera->WorldToWindow(points[i + 1 < points.size() ? i + 1 : i].position);
        const Vec2 along = Normalized(after - before);
        const Vec2 across(-along.y, along.x);
        const float age = Clamp01((now - points[i].born) / time);
        const float half = LerpUnclamped(startWidth, endWidth, age) * scale / 2;
        const Rgba8 color = ToRgba8(LerpUnclamped(startColor, endColor, age));
        // Spread by point count, not by distance: the second of five points lies a quarter of the
        // way along the sprite. The size check above keeps the divisor from being zero.
        const float u = LerpUnclamped(region.uvMin.x, region.uvMax.x, float(i) / (points.size() - 1));
        const Vec2 left = here + across * half, right = here - across * half;
        vertices.push_back({left.x, left.y, color, u, region.uvMin.y});
        vertices.push_back({right.x, right.y, color, u, region.uvMax.y});
        if (i == 0) continue;
        // Joins this point's two vertices to the previous two: i = 1 gives base 0 and the
        // triangles 0 1 2 and 1 3 2.
        const auto base = static_cast<std::uint32_t>(2 * i - 2);
        for (const std::uint32_t corner : {0u, 1u, 2u, 1u, 3u, 2u}) indices.push_back(base + corner);
    }
    list.AddTriangles(region.page, vertices, indices, blend);
}

}  // namespace rm
