/*
 * Reads an SVG file with a small tag scanner and cuts standalone pictures out of it. Parse records
 * each element's offsets in the text, its attributes and its parent's index; the constructor then
 * finds the view box and refuses what would draw wrongly. Extract copies stretches of the original
 * text by those offsets. Elements stand in document order, a parent before its children, which
 * NamedGroups and AppendVisible rely on. They are handed out as pointers, so the list must not
 * change once parsing is done.
 */
#include "engine/render/svg_document.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace rm {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool IsNameChar(char c) {
    return !IsSpace(c) && c != '>' && c != '/' && c != '=' && c != '<';
}

std::string Fmt(float value) {
    return fmt::format("{:g}", value);
}

}  // namespace

// Answers the raw text between the quotes, with entities left undecoded, or null when the
// attribute is absent. The pointer lives no longer than the element.
const std::string* SvgDocument::Element::Attribute(std::string_view key) const {
    for (const auto& [name, value] : attributes) {
        if (name == key) return &value;
    }
    return nullptr;
}

bool SvgDocument::Element::IsHidden() const {
    const std::string* hidden = Attribute("data-hidden");
    return hidden && *hidden == "true";
}

SvgDocument::SvgDocument(std::string text, std::string fileName)
    : text(std::move(text)), fileName(std::move(fileName)) {
    // Root and Numbers need the elements that Parse fills in. The parameters have been moved from
    // by now, hence this->fileName in the errors here.
    Parse();
    const Element& root = Root();
    if (root.name != "svg")
        throw std::runtime_error(fmt::format("{}: the outermost element is not <svg>", this->fileName));
    if (root.Attribute("viewBox")) {
        const auto box = Numbers(root, "viewBox", 4);
        // The attribute gives a corner and a size, the Rect two corners: "10 20 100 50" becomes
        // (10, 20) to (110, 70).
        viewBox = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
    } else {
        // Numbers takes no units, so a width of "64px" is refused.
        viewBox = {{0, 0}, {Numbers(root, "width", 1)[0], Numbers(root, "height", 1)[0]}};
    }
    if (viewBox.Width() <= 0 || viewBox.Height() <= 0) {
        throw std::runtime_error(fmt::format("{}: the picture has no size", this->fileName));
    }
    RefuseWhatDrawsWrong();
}

void SvgDocument::RefuseWhatDrawsWrong() const {
    for (const Element& element : elements) {
        if (element.name == "use") {
            throw std::runtime_error(fmt::format("{}: <use> is not drawn; repeat the shape instead", fileName));
        }
        const bool gradient = element.name == "linearGradient" || element.name == "radialGradient";
        const std::string* units = element.Attribute("gradientUnits");
        // A missing attribute is refused as well, because SVG's default is objectBoundingBox.
        if (gradient && (!units || *units != "userSpaceOnUse")) {
            throw std::runtime_error(
                fmt::format("{}: {} is drawn only with gradientUnits=\"userSpaceOnUse\"", fileName, Describe(element)));
        }
    }
}

void SvgDocument::Parse() {
    // Always throws, and the code after each call counts on that: it goes on to use the offset
    // just checked.
    const auto fail = [&](std::size_t at, std::string_view what) {
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(at, text.size()), '\n');
        throw std::runtime_error(fmt::format("{}: line {}: {}", fileName, line, what));
    };
    // The elements still open, innermost last. They are held by index because the elements list
    // moves its contents as it grows.
    std::vector<int> open;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string::npos) {
        // Tested before declarations, since both start with "<!" and a comment may contain a '>'.
        if (text.compare(at, 4, "<!--") == 0) {
            const std::size_t close = text.find("-->", at);
            if (close == std::string::npos) fail(at, "a comment is not closed");
            at = close + 3;
            continue;
        }
        if (text.compare(at, 2, "<?") == 0 || text.compare(at, 2, "<!") == 0) {
            const std::size_t close = text.find('>', at);
            if (close == std::string::npos) fail(at, "a declaration is not closed");
            at = close + 1;
            continue;
        }
        if (text.compare(at, 2, "</") == 0) {
            const std::size_t close = text.find('>', at);
            if (close == std::string::npos) fail(at, "an end tag is not closed");
            std::string name = text.substr(at + 2, close - at - 2);
            while (!name.empty() && IsSpace(name.back())) name.pop_back();
            // An end tag must match the innermost open element, so tags that cross each other fail
            // here.
            if (open.empty() || elements[open.back()].name != name) fail(at, fmt::format("</{}> closes nothing", name));
            elements[open.back()].end = close + 1;
            open.pop_back();
            at = close + 1;
            continue;
        }

        Element element;
        element.begin = at;
        element.parent = open.empty() ? -1 : open.back();
        if (open.empty() && !elements.empty()) fail(at, "there is more than one outermost element");
        std::size_t cursor = at + 1;
        while (cursor < text.size() && IsNameChar(text[cursor])) element.name += text[cursor++];
        if (element.name.empty()) fail(at, "a tag has no name");
        bool closesItself = false;
        while (true) {
            while (cursor < text.size() && IsSpace(text[cursor])) ++cursor;
            if (cursor >= text.size()) fail(at, fmt::format("<{}> is not closed", element.name));
            if (text[cursor] == '>') break;
            if (text.compare(cursor, 2, "/>") == 0) {
                closesItself = true;
                // Steps over the '/', so that the cursor rests on the '>' for both kinds of tag
                // and openEnd is cursor + 1 either way.
                ++cursor;
                break;
            }
            std::string key;
            while (cursor < text.size() && IsNameChar(text[cursor])) key += text[cursor++];
            if (key.empty() || cursor + 1 >= text.size() || text[cursor] != '=' ||
                (text[cursor + 1] != '"' && text[cursor + 1] != '\'')) {
                fail(cursor, fmt::format("a malformed attribute in <{}>", element.name));
            }
            const char quote = text[cursor + 1];
            // The value runs to the next quote of the same kind, so it may hold the other kind,
            // and a '<' or '>' in it is not taken for a tag.
            const std::size_t valueEnd = text.find(quote, cursor + 2);
            if (valueEnd == std::string::npos)
                fail(cursor, fmt::format("an attribute of <{}> is not closed", element.name));
            element.attributes.emplace_back(std::move(key), text.substr(cursor + 2, valueEnd - cursor - 2));
            cursor = valueEnd + 1;
        }
        element.openEnd = cursor + 1;
        // Final for an element that closes itself; otherwise the end tag moves it on.
        element.end = element.openEnd;
        elements.push_back(std::move(element));
        if (!closesItself) open.push_back(static_cast<int>(elements.size()) - 1);
        at = cursor + 1;
    }
    if (!open.empty())
        fail(elements[open.back()].begin, fmt::format("<{}> is never closed", elements[open.back()].name));
    if (elements.empty()) fail(0, "there is no <svg> element");
}

const SvgDocument::Element* SvgDocument::FindGroup(std::string_view id) const {
    for (const Element& element : elements) {
        const std::string* own = element.Attribute("id");
        // With a repeated id the first group wins.
        if (element.name == "g" && own && *own == id) return &element;
    }
    return nullptr;
}

std::vector<const SvgDocument::Element*> SvgDocument::NamedGroups() const {
    std::vector<const Element*> groups;
    for (const Element& element : elements) {
        if (element.name == "g" && element.Attribute("id")) groups.push_back(&element);
    }
    return groups;
}

std::vector<float> SvgDocument::Numbers(const Element& element, std::string_view key, std::size_t count) const {
    const std::string* value = element.Attribute(key);
    if (!value) throw std::runtime_error(fmt::format("{}: {} has no {}", fileName, Describe(element), key));
    std::vector<float> numbers;
    const char* cursor = value->data();
    const char* const end = value->data() + value->size();
    // Spaces and commas separate numbers, and a minus sign also starts a new one: "10-5" reads as
    // 10 and -5.
    while (cursor < end) {
        if (IsSpace(*cursor) || *cursor == ',') {
            ++cursor;
            continue;
        }
        float number = 0;
        const auto [next, error] = std::from_chars(cursor, end, number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        cursor = next;
    }
    // Stopping early leaves the cursor short of the end, so "1 2x" is refused even when two
    // numbers are wanted.
    if (numbers.size() != count || cursor < end) {
        throw std::runtime_error(
            fmt::format("{}: {} {}=\"{}\" should be {} numbers", fileName, Describe(element), key, *value, count));
    }
    return numbers;
}

std::string SvgDocument::Describe(const Element& element) const {
    const std::string* id = element.Attribute("id");
    return id ? fmt::format("group {}", *id) : fmt::format("<{}>", element.name);
}

// Copies the text between two offsets, leaving out hidden elements whole, except `keep`. For 100
// to 200 with a hidden element at 120 to 150, it copies 100 to 120 and 150 to 200. Hidden elements
// nested in a skipped one begin before the new `from`, so they are passed over.
void SvgDocument::AppendVisible(std::string& out, std::size_t from, std::size_t to, const Element* keep) const {
    for (const Element& inner : elements) {
        if (inner.begin < from || inner.end > to || &inner == keep || !inner.IsHidden()) continue;
        out.append(text, from, inner.begin - from);
        from = inner.end;
    }
    out.append(text, from, to - from);
}

std::string SvgDocument::Extract(const Element* group, Rect view) const {
    const Element& root = Root();
    std::string out = "<svg";
    for (const auto& [key, value] : root.attributes) {
        if (key != "width" && key != "height" && key != "viewBox") out += fmt::format(" {}=\"{}\"", key, value);
    }
    const Vec2 size = view.Size();
    out += fmt::format(" width=\"{}\" height=\"{}\" viewBox=\"{} {} {} {}\">", Fmt(size.x), Fmt(size.y),
                       Fmt(view.min.x), Fmt(view.min.y), Fmt(size.x), Fmt(size.y));
    if (!group) {
        // Only the root's content: its own tags were rewritten above.
        AppendVisible(out, root.openEnd, text.rfind("</", root.end), nullptr);
        return out + "</svg>";
    }

    // Gradients may be defined anywhere outside the group; the group's own come with it.
    for (const Element& element : elements) {
        const bool insideGroup = element.begin >= group->begin && element.end <= group->end;
        // A defs directly inside another comes along with the outer one and would otherwise be
        // copied twice.
        const bool insideDefs = element.parent >= 0 && elements[element.parent].name == "defs";
        if (element.name == "defs" && !insideGroup && !insideDefs)
            out.append(text, element.begin, element.end - element.begin);
    }
    std::vector<const Element*> ancestors;
    // The enclosing elements' opening tags carry transforms and styles that the group inherits.
    // The loop stops before index 0, the root, whose tag is already written. The list runs from
    // the nearest outwards, so it is read backwards to open the tags and forwards to close them.
    for (int parent = group->parent; parent > 0; parent = elements[parent].parent)
        ancestors.push_back(&elements[parent]);
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        out.append(text, (*it)->begin, (*it)->openEnd - (*it)->begin);
    }
    // The group is passed as `keep`, so a part that is itself hidden can still be drawn when asked
    // for by name.
    AppendVisible(out, group->begin, group->end, group);
    for (const Element* ancestor : ancestors) out += fmt::format("</{}>", ancestor->name);
    return out + "</svg>";
}

}  // namespace rm
