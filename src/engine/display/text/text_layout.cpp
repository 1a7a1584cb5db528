/*
 * Joins the spans into one text, cuts it into lines and gives each line a box, a baseline and runs
 * of a single style. The constructor does all of this: it picks the end of each line, measures the
 * runs, stacks the lines downwards and aligns them last, when the longest width is known. The
 * queries afterwards translate between byte offsets and points, using the same measure() as the
 * breaking did, so carets and line breaks agree.
 */
#include "engine/display/text/text_layout.h"

#include "engine/display/text/utf8.h"

namespace engine {
namespace {

// As shares of the font's size. They are ours and not the font's, so that lines lie alike on every platform.
constexpr double LINE_HEIGHT = 1.2;
// From the top of the line to its baseline: at size 10 a line is 12 high and its baseline lies at
// 9.3.
constexpr double ASCENT = 0.93;
constexpr double ESTIMATED_ADVANCE = 0.5;

double widthOf(const std::vector<TextLayout::Run>& runs) {
    return runs.empty() ? 0 : runs.back().x + runs.back().width;
}

}  // namespace

TextLayout::TextLayout(const std::vector<TextSpan>& spans, const TextFormat& format, std::optional<double> width,
                       bool wrap, Painter* painter)
    : painter_(painter) {
    for (const TextSpan& span : spans) text_ += span.text;
    // The comparison includes the size, so that empty text still gets one line and "a\n" a second,
    // empty one. The other methods rely on there being a last line.
    for (std::size_t begin = 0; begin <= text_.size();) {
        const std::size_t paragraphEnd = std::min(text_.find('\n', begin), text_.size());
        const std::size_t end = wrap && width ? endOfFit(spans, begin, paragraphEnd, *width) : paragraphEnd;
        addLine(runsOf(spans, begin, end), begin, end, format.size);
        // The line feed or blank at the break belongs to neither line. A word that was cut has no
        // such byte to skip, so the next line begins right at `end`.
        begin = end == paragraphEnd || text_[end] == ' ' ? end + 1 : end;
    }

    constexpr std::array SHARE_OF_SLACK{0.0, 0.5, 1.0};
    // In a width of 100, a centred line of 60 starts at 20. A line wider than the space starts at
    // 0, whatever its alignment.
    for (Line& line : lines_)
        line.box.x = std::max(width.value_or(width_) - line.box.width, 0.0) * SHARE_OF_SLACK[std::size_t(format.align)];
}

double TextLayout::measure(std::string_view text, const Font& font) const {
    if (painter_) return painter_->textWidth(text, font);
    const auto characters =
        std::count_if(text.begin(), text.end(), [](char byte) { return !continuesCharacter(byte); });
    return double(characters) * font.size * ESTIMATED_ADVANCE;
}

std::vector<TextLayout::Run> TextLayout::runsOf(const std::vector<TextSpan>& spans, std::size_t begin,
                                                std::size_t end) const {
    std::vector<Run> runs;
    std::size_t spanBegin = 0;
    for (const TextSpan& span : spans) {
        // The part of the span within the range: with spans "ab" and "cde", the range 1 to 4 gives
        // "b" at 1 and "cd" at 2.
        const std::size_t from = std::max(begin, spanBegin), to = std::min(end, spanBegin + span.text.size());
        spanBegin += span.text.size();
        if (from >= to) continue;
        const std::string text = text_.substr(from, to - from);
        runs.push_back({{text, span.style}, from, widthOf(runs), measure(text, span.style.font)});
    }
    return runs;
}

std::size_t TextLayout::endOfFit(const std::vector<TextSpan>& spans, std::size_t begin, std::size_t end,
                                 double width) const {
    const auto fits = [&](std::size_t to) { return widthOf(runsOf(spans, begin, to)) <= width; };
    if (begin == end || fits(end)) return end;

    // The search starts one byte late, so that a blank at the start cannot yield an empty line. At
    // least one character is taken below even if it is too wide; otherwise the constructor's loop
    // would not advance.
    std::size_t best = begin;
    for (std::size_t blank = text_.find(' ', begin + 1); blank < end && fits(blank); blank = text_.find(' ', blank + 1))
        best = blank;
    if (best > begin) return best;

    // Not even one word fits, so it is cut.
    best = nextCharacter(text_, begin);
    while (best < end && fits(nextCharacter(text_, best))) best = nextCharacter(text_, best);
    return best;
}

void TextLayout::addLine(std::vector<Run> runs, std::size_t begin, std::size_t end, double usualSize) {
    // An empty line has no run to take its height from and uses the format's size.
    double size = runs.empty() ? usualSize : 0;
    for (const Run& run : runs) size = std::max(size, run.span.style.font.size);
    const Rect box{0, lines_.empty() ? 0 : height(), widthOf(runs), size * LINE_HEIGHT};
    width_ = std::max(width_, box.width);
    lines_.push_back({std::move(runs), begin, end, box, box.y + size * ASCENT});
}

// Searched from the back, so an offset shared by a cut line's end and the next line's begin
// belongs to the next line.
const TextLayout::Line& TextLayout::lineOf(std::size_t offset) const {
    return *std::find_if(lines_.rbegin(), lines_.rend(), [offset](const Line& line) { return line.begin <= offset; });
}

// Offsets outside the line give its left or right edge; addSelection counts on this for lines that
// the selection does not touch.
double TextLayout::xOf(const Line& line, std::size_t offset) const {
    if (offset <= line.begin) return line.box.x;
    for (const Run& run : line.runs)
        if (offset < run.begin + run.span.text.size())
            return line.box.x + run.x + measure(run.span.text.substr(0, offset - run.begin), run.span.style.font);
    return line.box.right();
}

std::size_t TextLayout::offsetAt(Point point) const {
    // The last line is left out of the search, and so serves as the answer for points below the
    // text.
    const Line& line = *std::find_if(lines_.begin(), lines_.end() - 1,
                                     [point](const Line& each) { return point.y < each.box.bottom(); });
    std::size_t offset = line.begin;
    for (double x = line.box.x; offset < line.end; offset = nextCharacter(text_, offset)) {
        const double nextX = xOf(line, nextCharacter(text_, offset));
        // The middle of a character decides: with characters 10 wide from 0, a point at 14 passes
        // 5 but not 15, which gives the second place.
        if (point.x < (x + nextX) / 2) break;
        x = nextX;
    }
    return offset;
}

const TextLayout::Run* TextLayout::runAt(Point point) const {
    for (const Line& line : lines_) {
        if (!line.box.contains(point)) continue;
        for (const Run& run : line.runs)
            if (point.x <= line.box.x + run.x + run.width) return &run;
    }
    return nullptr;
}

}  // namespace engine
