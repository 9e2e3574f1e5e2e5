/*
 * Turns the named groups of one art file into a tree of scene objects under a root. BuildSpriteRig
 * takes the parts in drawing order from SpriteLibrary, indexes them by name, checks that the
 * parents exist, and then builds each part after its parent by recursion.
 */
#include "engine/render/sprite_rig.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"

namespace rm {
namespace {

std::string GroupName(const Sprite& part) {
    return part.Name().substr(part.Name().find('#') + 1);
}

}  // namespace

SortingGroup& BuildSpriteRig(Builder root, std::string_view file, float pixelsPerUnit) {
    const std::vector<const Sprite*> parts = SpriteLibrary::Groups(file);
    const Sprite& whole = Sprite::Get(file);
    SortingGroup& group = root.Add<SortingGroup>();

    std::map<std::string, const Sprite*> byName;
    for (const Sprite* part : parts) byName[GroupName(*part)] = part;
    for (const Sprite* part : parts) {
        // Checked for all parts first, so that byName.at below finds the parent.
        if (!part->ParentGroup().empty() && !byName.contains(part->ParentGroup())) {
            throw std::runtime_error(fmt::format("art/{}.svg: group {} hangs from {}, which is not in the file", file,
                                                 GroupName(*part), part->ParentGroup()));
        }
    }

    // A part is built once its parent is, which may come later in the file; each keeps its place in drawing order.
    std::map<std::string, Builder> built;
    const auto build = [&](const auto& self, const Sprite& part, int depth) -> Builder {
        const std::string name = GroupName(part);
        if (const auto found = built.find(name); found != built.end()) return found->second;
        // A chain without a loop is no longer than the list. Two parts that hang from each other
        // reach depth 3, above 2, and throw.
        if (depth > static_cast<int>(parts.size())) {
            throw std::runtime_error(fmt::format("art/{}.svg: group {} hangs from itself", file, name));
        }
        const Sprite* parent = part.ParentGroup().empty() ? nullptr : byName.at(part.ParentGroup());
        const Builder above = parent ? self(self, *parent, depth + 1) : root;
        const Vec2 from = parent ? parent->PivotInFile() : whole.PivotInFile();
        // Positions are relative to the parent, so its pivot is taken off: 30 units apart at 100
        // to a world unit gives 0.3.
        const Vec2 offset = (part.PivotInFile() - from) / pixelsPerUnit;
        Builder object = above.Child(name).At(offset.x, offset.y);
        if (part.IsHidden()) object.Inactive();
        auto& renderer = object.Add<SpriteRenderer>();
        renderer.sprite = &part;
        renderer.pixelsPerUnit = pixelsPerUnit;
        renderer.sortingGroup = &group;
        // The place in the list, not the order of building, since a parent listed later is built
        // first.
        renderer.sortingOrder = static_cast<int>(std::ranges::find(parts, &part) - parts.begin());
        built.emplace(name, object);
        return object;
    };
    for (const Sprite* part : parts) build(build, *part, 0);
    return group;
}

}  // namespace rm
