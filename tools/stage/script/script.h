#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

/// The scripts of kibbo-stage: what a player does, a step a line. docs/stage.md describes the language.
namespace stage {

/// One name of a dotted path: `name`, `name#id`, `name[n]` or `name[left]`.
struct PathPart {
    enum class Pick { All, Nth, Last, Left, Right, Top, Bottom };

    std::string name;
    std::optional<double> id;
    Pick pick = Pick::All;
    /// For `Pick::Nth`, from 1.
    int number = 0;
};

/// Names objects on the stage: a tag or a name, then the names of what lies inside.
struct Path {
    std::vector<PathPart> parts;
    std::string text;
};

/// Something that can be read: a number or a word as written, a fact of the game, or a property of an object.
struct Term {
    enum class Kind { Number, Word, Entry, Time, Screen, Count, X, Y, Rotation, Frame, Label, State, Text };

    Kind kind = Kind::Number;
    double number = 0;
    std::string word;
    /// Whose property it is; empty for the other kinds.
    Path path;
    /// -1 for a term that is subtracted in a sum.
    double sign = 1;

    bool isWord() const {
        return kind == Kind::Word || kind == Kind::Screen || kind == Kind::Label || kind == Kind::State ||
               kind == Kind::Text;
    }
};

/// A place for the pointer: an object, or else two coordinates in the level's design pixels.
struct Target {
    std::optional<Path> path;
    Term x;
    Term y;
    /// Measured from the object's origin; without one the pointer goes to a spot well inside the object.
    std::optional<engine::Point> offset;
};

/// One question about the game.
struct Test {
    enum class Kind {
        Won,
        Lost,
        Idle,
        Paused,
        Web,
        Phone,
        Exists,
        Gone,
        Visible,
        Hidden,
        Still,
        Near,
        Touches,
        Compare
    };
    enum class Relation { Equal, Unequal, Less, LessOrEqual, Greater, GreaterOrEqual };
    /// Which of the objects that `subject` names must pass.
    enum class Scope { First, Any, Every };

    Kind kind = Kind::Won;
    bool negated = false;
    Scope scope = Scope::First;
    Path subject;
    /// For `Near` and `Touches`.
    Target other;
    double distance = 0;
    /// For `Compare`: two sums, or two words.
    std::vector<Term> left;
    Relation relation = Relation::Equal;
    std::vector<Term> right;
};

/// Holds when all the tests of any one alternative hold.
struct Condition {
    std::vector<std::vector<Test>> alternatives;
};

struct Step {
    enum class Kind {
        Click,
        DoubleClick,
        Move,
        Press,
        Release,
        Drag,
        Swipe,
        Key,
        KeyDown,
        KeyUp,
        Type,
        Wait,
        Until,
        Expect,
        Print,
        Repeat,
        While,
        If
    };

    Kind kind = Kind::Wait;
    int line = 0;
    /// The line as it was written, without its comment.
    std::string source;

    std::optional<Target> target;
    /// Where a drag ends.
    Target destination;
    /// How far a swipe goes, in design pixels.
    engine::Point stroke;
    /// How long a wait or a stroke lasts, or how long `until` and `while` may last.
    double seconds = 0;
    int keyCode = 0;
    std::string text;
    Condition condition;
    int count = 0;
    std::vector<Step> body;
    std::vector<Step> otherwise;
};

struct Script {
    /// What messages call the script: its file, as a rule.
    std::string name;
    std::vector<Step> steps;
};

/// A line that cannot be understood. The message begins "name:line: ".
class SyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `SyntaxError`.
Script parseScript(std::string_view text, std::string name);

}  // namespace stage
