#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace rm {

/// An SVG file read just far enough to find its groups and their settings, and to cut one group out as a document
/// of its own. Errors name the file; `<use>` and gradients that are not in user space count as errors, because the
/// rasteriser would draw them wrongly without a word.
class SvgDocument {
public:
    struct Element {
        std::string name;
        std::vector<std::pair<std::string, std::string>> attributes;
        std::size_t begin = 0;    ///< Where its start tag opens.
        std::size_t openEnd = 0;  ///< Just past its start tag.
        std::size_t end = 0;      ///< Just past its end tag, or its start tag when it closes itself.
        int parent = -1;

        const std::string* Attribute(std::string_view key) const;
        bool IsHidden() const;
    };

    SvgDocument(std::string text, std::string fileName);

    const std::string& FileName() const { return fileName; }
    /// The root's view box, in the file's units with y down.
    Rect ViewBox() const { return viewBox; }
    const Element& Root() const { return elements.front(); }
    /// The group with this id, or null.
    const Element* FindGroup(std::string_view id) const;
    /// The groups with an id, in drawing order.
    std::vector<const Element*> NamedGroups() const;

    /// A standalone document that shows `group` (or, when null, the whole file) through `view`, in the file's units
    /// with y down. It keeps the definitions gradients need and the settings its enclosing groups pass down, and
    /// leaves out hidden groups that were not asked for.
    std::string Extract(const Element* group, Rect view) const;

    /// Reads "x y" or "a b c d" numbers; throws naming the file and attribute when they are not that many.
    std::vector<float> Numbers(const Element& element, std::string_view key, std::size_t count) const;

private:
    void Parse();
    /// The rasteriser ignores some things silently; an author hears of them here instead.
    void RefuseWhatDrawsWrong() const;
    std::string Describe(const Element& element) const;
    /// Copies the text between the two offsets without the hidden groups in it, other than `keep`.
    void AppendVisible(std::string& out, std::size_t from, std::size_t to, const Element* keep) const;

    std::string text;
    std::string fileName;
    std::vector<Element> elements;
    Rect viewBox;
};

}  // namespace rm
