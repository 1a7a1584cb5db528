/*
 * Turns the text of a script into a tree of steps, one for each line that holds more than a
 * comment. The parser cuts off a line, has Words split it, looks up the verb and reads the
 * arguments that its kind calls for. Steps that open a block then draw further lines from the same
 * cursor until their `end`, so the parent goes on just where the child stopped. A mistake throws
 * SyntaxError, so a caller never gets half a script.
 */
#include "stage/script/script.h"

#include <algorithm>
#include <cctype>

#include "engine/display/input_events.h"
#include "stage/script/phrases.h"

namespace stage {
namespace {

namespace key = engine::key;
using Kind = Step::Kind;

// Verbs must match exactly, in lower case. `end` and `else` are left out because they are not
// steps: readBlock() takes them, and readStep() reports those that belong to no block.
constexpr std::pair<std::string_view, Kind> VERBS[] = {{"click", Kind::Click},
                                                       {"tap", Kind::Click},
                                                       {"doubleclick", Kind::DoubleClick},
                                                       {"doubletap", Kind::DoubleClick},
                                                       {"move", Kind::Move},
                                                       {"press", Kind::Press},
                                                       {"release", Kind::Release},
                                                       {"drag", Kind::Drag},
                                                       {"swipe", Kind::Swipe},
                                                       {"key", Kind::Key},
                                                       {"keydown", Kind::KeyDown},
                                                       {"keyup", Kind::KeyUp},
                                                       {"type", Kind::Type},
                                                       {"wait", Kind::Wait},
                                                       {"until", Kind::Until},
                                                       {"expect", Kind::Expect},
                                                       {"print", Kind::Print},
                                                       {"repeat", Kind::Repeat},
                                                       {"while", Kind::While},
                                                       {"if", Kind::If}};

// The names must stay in lower case, since readKey() lowers the script's word before it looks
// here.
constexpr std::pair<std::string_view, int> KEYS[] = {{"backspace", key::BACKSPACE},
                                                     {"tab", key::TAB},
                                                     {"enter", key::ENTER},
                                                     {"escape", key::ESCAPE},
                                                     {"space", key::SPACE},
                                                     {"end", key::END},
                                                     {"home", key::HOME},
                                                     {"left", key::LEFT},
                                                     {"up", key::UP},
                                                     {"right", key::RIGHT},
                                                     {"down", key::DOWN},
                                                     {"delete", key::DELETE},
                                                     {"back", key::BACK}};

constexpr double DRAG_SECONDS = 0.4;
constexpr double SWIPE_SECONDS = 0.15;
constexpr double UNTIL_SECONDS = 30;
constexpr double WHILE_SECONDS = 180;
constexpr double MAX_SECONDS = 86400;
// The message in readCount() spells this number out, so the two must change together.
constexpr double MAX_REPEATS = 100000;
// Bounds the recursion of readStep() and readBlock(). Each `else if` goes one level deeper too, so
// an outermost `if` can have 31 of them and the next one fails.
constexpr int MAX_DEPTH = 32;

double readSeconds(Words& words) {
    const double seconds = words.takeNumber("a number of seconds");
    // Both ends are allowed. Infinity and NaN do not get this far, because numberOf() refuses
    // them.
    if (seconds < 0 || seconds > MAX_SECONDS) words.fail("the time must be from 0 seconds to a day");
    return seconds;
}

int readCount(Words& words) {
    const double count = words.takeNumber("a count");
    // 0 is a valid count and 2.5 is not. The range check comes before the cast, so the value is
    // sure to fit an int.
    if (count < 0 || count > MAX_REPEATS || count != std::floor(count)) {
        words.fail("the count must be a whole number up to 100000");
    }
    return static_cast<int>(count);
}

int readKey(Words& words) {
    std::string name = words.take("the name of a key");
    // The cast to unsigned char matters: std::tolower is undefined for a negative char, which a
    // byte beyond ASCII may be.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A single letter or digit is its own key code, in upper case: `a` gives 65 and `7` gives 55.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return std::toupper(name[0]);
    const auto code = lookUp(KEYS, name);
    if (!code) words.fail("there is no key '" + name + "'");
    return *code;
}

void readArguments(Words& words, Step& step) {
    switch (step.kind) {
        case Kind::Click:
        case Kind::DoubleClick:
        case Kind::Move: step.target = readTarget(words); break;
        case Kind::Press:
        case Kind::Release:
        case Kind::Print:
            if (!words.atEnd()) step.target = readTarget(words);
            break;
        case Kind::Drag:
            step.target = readTarget(words);
            words.require("to");
            step.destination = readTarget(words);
            step.seconds = words.accept("in") ? readSeconds(words) : DRAG_SECONDS;
            break;
        case Kind::Swipe:
            step.target = readTarget(words);
            words.require("by");
            // Braces evaluate from left to right, so the distance across is read before the one
            // down. Function arguments in parentheses would not promise that order.
            step.stroke = {words.takeNumber("a distance across"), words.takeNumber("a distance down")};
            step.seconds = words.accept("in") ? readSeconds(words) : SWIPE_SECONDS;
            break;
        case Kind::Key:
        case Kind::KeyDown:
        case Kind::KeyUp: step.keyCode = readKey(words); break;
        case Kind::Type: step.text = unquoted(words.take("a text")); break;
        case Kind::Wait: step.seconds = readSeconds(words); break;
        case Kind::Until:
        case Kind::While:
            step.condition = readCondition(words);
            // The default depends on the kind and is set first, so that `within` can replace it.
            step.seconds = step.kind == Kind::Until ? UNTIL_SECONDS : WHILE_SECONDS;
            if (words.accept("within")) step.seconds = readSeconds(words);
            break;
        case Kind::Expect:
        case Kind::If: step.condition = readCondition(words); break;
        case Kind::Repeat: step.count = readCount(words); break;
    }
    // Leftover words are an error for every kind of step, so `wait 1 2` fails instead of losing
    // the 2.
    words.requireEnd();
}

// Holds only a view of the text, which must outlive the parser; what goes into the steps is
// copied.
class Parser {
public:
    Parser(std::string_view text, std::string name) : rest_(text), name_(std::move(name)) {}

    Script parse() {
        Script script{name_};
        while (auto words = nextLine()) script.steps.push_back(readStep(*words, 0));
        return script;
    }

private:
    /// The next line that holds more than a comment.
    std::optional<Words> nextLine() {
        while (!rest_.empty()) {
            // Without a line break find() gives npos, and the minimum picks the last character
            // instead. For "a\nb" the first line is "a\n" and the second "b". The loop's test
            // keeps size() - 1 from wrapping round on empty text.
            const std::size_t end = std::min(rest_.find('\n'), rest_.size() - 1);
            std::string_view line = rest_.substr(0, end + 1);
            rest_.remove_prefix(line.size());
            if (line.ends_with('\n')) line.remove_suffix(1);
            // The number goes up for blank and comment lines too, so that messages point at the
            // right line of the text.
            Words words(line, name_ + ":" + std::to_string(++line_));
            if (!words.atEnd()) return words;
        }
        return std::nullopt;
    }

    Step readStep(Words& words, int depth) {
        const std::string verb = words.take("a step");
        const auto kind = lookUp(VERBS, verb);
        // A stray `end` gets here, and so does an `else` inside a `repeat` or a second one in the
        // same `if`. fail() does not return, so `kind` has a value from here on.
        if (!kind)
            words.fail(verb == "end" || verb == "else" ? "'" + verb + "' closes nothing"
                                                       : "there is no step '" + verb + "'");
        Step step{*kind, line_, words.joined()};
        readArguments(words, step);
        if (*kind == Kind::Repeat || *kind == Kind::While || *kind == Kind::If) readBlock(words, step, depth + 1);
        return step;
    }

    void readBlock(const Words& opening, Step& step, int depth) {
        // Errors about the block as a whole are raised through `opening`, so they name the line
        // where it began and not the last one read.
        if (depth > MAX_DEPTH) opening.fail("the blocks are nested too deeply");
        std::vector<Step>* steps = &step.body;
        while (auto words = nextLine()) {
            if (words->accept("end")) return words->requireEnd();
            // Only an `if` still filling its body may take `else`. In other cases accept() is not
            // called, the word stays unread, and readStep() rejects it.
            if (step.kind != Kind::If || steps != &step.body || !words->accept("else")) {
                steps->push_back(readStep(*words, depth));
                continue;
            }
            // With `if`, `else if`, `else`, `end`, the second `if` becomes the only step in the
            // first one's `otherwise`. It takes the `else` and the `end` itself, so the first
            // block must return at once and not look for another `end`.
            steps = &step.otherwise;
            // The rungs of an "else if" ladder share one "end".
            if (words->peek() == "if") return steps->push_back(readStep(*words, depth));
            words->requireEnd();
        }
        opening.fail("this block has no 'end'");
    }

    std::string_view rest_;
    std::string name_;
    int line_ = 0;
};

}  // namespace

Script parseScript(std::string_view text, std::string name) {
    return Parser(text, std::move(name)).parse();
}

}  // namespace stage
