#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/text/text_mesh.h"

namespace rm {

/// A text in the world, such as a damage number: set inside a box of `size` world units around its object's
/// position (the pivot picks the point), and sorted among the world's sprites. The camera gives the mapping from
/// world to window each frame through `SetWorldToWindow`.
class WorldText final : public Drawable {
public:
    TextStyle style = [] {
        TextStyle label;
        label.fontSize = 0.5f;
        label.wrap = false;
        label.horizontal = HorizontalAlignment::Center;
        label.vertical = VerticalAlignment::Middle;
        return label;
    }();
    Color color;
    Vec2 size{4, 1};
    Vec2 pivot{0.5f};
    int sortingLayer = 0;
    int sortingOrder = 0;

    const std::string& Content() const { return content; }
    void SetText(std::string value) { content = std::move(value); }

    static void SetWorldToWindow(const Mat4& matrix) { worldToWindow = matrix; }

    SortKey Key() const override;
    void Draw(DrawList& list) override;

private:
    static inline Mat4 worldToWindow{1};

    std::string content;
    TextMesh mesh;
};

}  // namespace rm
