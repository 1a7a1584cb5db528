#pragma once

#include <optional>

#include "engine/display/text/markup.h"

namespace engine {

/// Styled text broken into lines, with its upper left corner at the origin. Offsets count bytes of the whole text.
class TextLayout {
public:
    /// A piece of a line in one style.
    struct Run {
        TextSpan span;
        std::size_t begin = 0;
        double x = 0;
        double width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        std::size_t begin = 0;
        std::size_t end = 0;  ///< before the line feed or the blank at which it was broken
        Rect box;
        double baseline = 0;
    };

    /// Lines are aligned within `width` (none: the longest line's), and with `wrap` broken to fit it.
    /// Without a painter, as in a run that draws nothing, widths are estimated.
    TextLayout(const std::vector<TextSpan>& spans, const TextFormat& format, std::optional<double> width, bool wrap,
               Painter* painter);

    /// Never empty.
    const std::vector<Line>& lines() const { return lines_; }
    double width() const { return width_; }
    double height() const { return lines_.back().box.bottom(); }

    const Line& lineOf(std::size_t offset) const;

    /// Where a caret stands at an offset within the line.
    double xOf(const Line& line, std::size_t offset) const;

    /// The place for a caret that is nearest to a point.
    std::size_t offsetAt(Point point) const;

    /// Null where there is no text.
    const Run* runAt(Point point) const;

private:
    double measure(std::string_view text, const Font& font) const;
    std::vector<Run> runsOf(const std::vector<TextSpan>& spans, std::size_t begin, std::size_t end) const;
    std::size_t endOfFit(const std::vector<TextSpan>& spans, std::size_t begin, std::size_t end, double width) const;
    void addLine(std::vector<Run> runs, std::size_t begin, std::size_t end, double usualSize);

    Painter* painter_;
    std::string text_;
    std::vector<Line> lines_;
    double width_ = 0;
};

}  // namespace engine
