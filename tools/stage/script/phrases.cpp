/*
 * Turns the words of a script line into targets and conditions, by recursive descent with one word
 * of lookahead. `readCondition` splits a line at `or` and `and`, `readTest` chooses between a test
 * of the game, a comparison and a test of an object, and the path functions cut object names into
 * parts. The tables map the words of the language to their meanings. All readers share one `Words`
 * and consume from it as they go, so their order of calls is the grammar; bad input ends in its
 * `fail` or `failWanting`.
 */
#include "stage/script/phrases.h"

#include <algorithm>
#include <cctype>

namespace stage {
namespace {

template <class Meaning>
using Row = std::pair<std::string_view, Meaning>;

constexpr Row<PathPart::Pick> PICKS[] = {{"last", PathPart::Pick::Last},
                                         {"left", PathPart::Pick::Left},
                                         {"right", PathPart::Pick::Right},
                                         {"top", PathPart::Pick::Top},
                                         {"bottom", PathPart::Pick::Bottom}};
// These stand alone, whereas the properties below follow the last dot of a path.
constexpr Row<Term::Kind> FACTS[] = {
    {"entry", Term::Kind::Entry}, {"time", Term::Kind::Time}, {"screen", Term::Kind::Screen}};
constexpr Row<Term::Kind> PROPERTIES[] = {{"count", Term::Kind::Count}, {"x", Term::Kind::X},
                                          {"y", Term::Kind::Y},         {"rotation", Term::Kind::Rotation},
                                          {"frame", Term::Kind::Frame}, {"label", Term::Kind::Label},
                                          {"state", Term::Kind::State}, {"text", Term::Kind::Text}};
constexpr Row<Test::Kind> GAME_TESTS[] = {{"won", Test::Kind::Won},   {"lost", Test::Kind::Lost},
                                          {"idle", Test::Kind::Idle}, {"paused", Test::Kind::Paused},
                                          {"web", Test::Kind::Web},   {"phone", Test::Kind::Phone}};
constexpr Row<Test::Kind> OBJECT_TESTS[] = {{"exists", Test::Kind::Exists},   {"gone", Test::Kind::Gone},
                                            {"visible", Test::Kind::Visible}, {"hidden", Test::Kind::Hidden},
                                            {"still", Test::Kind::Still},     {"near", Test::Kind::Near},
                                            {"touches", Test::Kind::Touches}};
constexpr Row<Test::Relation> RELATIONS[] = {{"=", Test::Relation::Equal},          {"==", Test::Relation::Equal},
                                             {"!=", Test::Relation::Unequal},       {"<", Test::Relation::Less},
                                             {"<=", Test::Relation::LessOrEqual},   {">", Test::Relation::Greater},
                                             {">=", Test::Relation::GreaterOrEqual}};

/// Design pixels within which `near` holds unless the script says otherwise.
constexpr double NEAR = 20;
// Keeps the cast to `int` in `parsePick` within range.
constexpr double MAX_PICK = 1e6;

// The parameter is an `unsigned char` because `isalnum` is undefined for negative values, which a
// plain `char` may hold.
bool isName(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

void parsePick(const std::string& text, PathPart& part, const Words& words) {
    const auto number = numberOf(text);
    // A number out of range falls through to the words and, matching none of them, ends in the
    // error. A fraction is cut off: 2.7 picks the second.
    if (number && *number >= 1 && *number <= MAX_PICK) {
        part.pick = PathPart::Pick::Nth;
        part.number = static_cast<int>(*number);
    } else if (const auto pick = lookUp(PICKS, text)) {
        part.pick = *pick;
    } else {
        words.fail("expected a number from 1, last, left, right, top or bottom, not '" + text + "'");
    }
}

// Strips the part from its end: `gem#2[left]` first loses its pick, then its id 2, and leaves the
// name `gem`. The pick has to go first so that what follows the hash is the bare id.
PathPart parsePart(std::string text, const Words& words) {
    PathPart part;
    if (const std::size_t open = text.find('['); open != std::string::npos && text.ends_with(']')) {
        parsePick(text.substr(open + 1, text.size() - open - 2), part, words);
        text.erase(open);
    }
    if (const std::size_t hash = text.find('#'); hash != std::string::npos) {
        part.id = numberOf(text.substr(hash + 1));
        // If no number follows the hash, it stays in the text and the name check below rejects it.
        if (part.id) text.erase(hash);
    }
    if (!isName(text)) words.fail("'" + text + "' is not a name");
    part.name = text;
    return part;
}

Path parsePath(const std::string& text, const Words& words) {
    Path path{{}, text};
    // The bound is `<=` so that an empty last part is still parsed and refused, as in `door.` or
    // an empty text. For `a.b` the starts are 0 and 2, and the next one, 4, ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        path.parts.push_back(parsePart(text.substr(start, end - start), words));
        start = end + 1;
    }
    return path;
}

// Looks behind the last dot alone, so `door.handle.x` is the x of `door.handle`. A last part
// spelled like a property is taken for one wherever this is asked.
std::optional<Term::Kind> propertyOf(const std::string& word) {
    const std::size_t dot = word.rfind('.');
    return dot == std::string::npos ? std::nullopt : lookUp(PROPERTIES, word.substr(dot + 1));
}

/// Whether the word stands for something to read, rather than for an object or for itself.
bool isTerm(const std::string& word) {
    return numberOf(word) || lookUp(FACTS, word) || propertyOf(word);
}

// A sign attached to its number marks an offset in `readTarget` and a further summand in
// `readSum`.
bool isSigned(const std::string& word) {
    return numberOf(word) && (word[0] == '+' || word[0] == '-');
}

Term readTerm(Words& words) {
    const std::string word = words.take("a value");
    if (const auto number = numberOf(word)) return {Term::Kind::Number, *number, word};
    if (const auto fact = lookUp(FACTS, word)) return {*fact, 0, word};
    if (const auto property = propertyOf(word)) {
        // The path is all that precedes the last dot: `hero#2.x` reads X of `hero#2`. The full
        // word is kept as well, for messages and for `readComparison`.
        return {*property, 0, word, parsePath(word.substr(0, word.rfind('.')), words)};
    }
    return {Term::Kind::Word, 0, unquoted(word)};
}

Term readNumericTerm(Words& words) {
    const Term term = readTerm(words);
    if (term.isWord()) words.fail("expected a number, not '" + term.word + "'");
    return term;
}

std::vector<Term> readSum(Words& words, Term first) {
    std::vector<Term> sum{std::move(first)};
    while (true) {
        // A lone minus is a word of its own and sets the sign, while `-5` carries its sign in the
        // number. So `hero.x - 5` and `hero.x -5` both subtract 5, and `hero.x - -5` adds it.
        const bool minus = words.accept("-");
        if (!minus && !words.accept("+") && !isSigned(words.peek())) return sum;
        sum.push_back(readNumericTerm(words));
        sum.back().sign = minus ? -1 : 1;
    }
}

void readComparison(Words& words, Test& test) {
    const Term first = readTerm(words);
    test.kind = Test::Kind::Compare;
    // The first term's object becomes the subject, which lets `any`, `every` and `Judge::explain`
    // work on comparisons too.
    test.subject = first.path;
    test.left = first.isWord() ? std::vector{first} : readSum(words, first);

    // The relation is looked at before it is taken, so that on failure the wrong word is still the
    // next one.
    const auto relation = lookUp(RELATIONS, words.peek());
    if (!relation) words.failWanting("one of = != < <= > >=");
    words.take("");
    test.relation = *relation;
    if (!first.isWord()) {
        test.right = readSum(words, readNumericTerm(words));
        return;
    }
    if (*relation != Test::Relation::Equal && *relation != Test::Relation::Unequal) {
        words.fail("'" + first.word + "' is a word: compare it with = or !=");
    }
    test.right = {readTerm(words)};
    // Beside a word, anything that reads as a number, fact or numeric property is meant literally:
    // in `sign.text = 12` the right side becomes the word "12", not the number.
    if (!test.right[0].isWord()) test.right[0].kind = Term::Kind::Word;
}

void readObjectTest(Words& words, Test& test) {
    test.subject = parsePath(words.take("a condition"), words);
    const auto kind = lookUp(OBJECT_TESTS, words.peek());
    if (!kind)
        words.failWanting("exists, gone, visible, hidden, still, near or touches after '" + test.subject.text + "'");
    words.take("");
    test.kind = *kind;
    // `touches` needs an object with bounds, while `near` also accepts a point or an offset, as in
    // `hero near door +10 -5 by 30`.
    if (test.kind == Test::Kind::Touches) test.other.path = parsePath(words.take("an object"), words);
    if (test.kind == Test::Kind::Near) {
        test.other = readTarget(words);
        test.distance = words.accept("by") ? words.takeNumber("a distance") : NEAR;
    }
}

Test readTest(Words& words) {
    Test test;
    test.negated = words.accept("not");
    if (words.accept("any")) {
        test.scope = Test::Scope::Any;
    } else if (words.accept("every")) {
        test.scope = Test::Scope::Every;
    }

    // Words about the game are tried first, then terms, and what is left must name an object.
    if (const auto kind = lookUp(GAME_TESTS, words.peek())) {
        words.take("");
        test.kind = *kind;
    } else if (isTerm(words.peek())) {
        readComparison(words, test);
    } else {
        readObjectTest(words, test);
    }
    // This can be checked only now that the subject is known. It turns away `every won` and `any
    // time > 5`, which have no object to range over.
    if (test.scope != Test::Scope::First && test.subject.parts.empty()) words.fail("any and every need an object");
    return test;
}

}  // namespace

// Relies on a word that opens with a quote also ending in one, since both ends are cut.
std::string unquoted(const std::string& word) {
    return word.starts_with('"') ? word.substr(1, word.size() - 2) : word;
}

Target readTarget(Words& words) {
    Target target;
    if (isTerm(words.peek())) {
        // Each coordinate is a single term, not a sum: in `100 -20` a sum would swallow the second
        // number and leave no y.
        target.x = readNumericTerm(words);
        target.y = readNumericTerm(words);
    } else {
        target.path = parsePath(words.take("a target"), words);
    }
    // An offset follows only if the next word is signed, and then needs both numbers: `door +5 -3`
    // lies 5 right of the door's origin and 3 off in y.
    if (isSigned(words.peek())) {
        const double dx = words.takeNumber("");
        target.offset = engine::Point{dx, words.takeNumber("the second number of the offset")};
    }
    return target;
}

// `and` binds tighter than `or`: `a or b and c` becomes the alternatives {a} and {b, c}. Each
// alternative gets at least one test, which matters because `Judge::holds` would accept an empty
// one.
Condition readCondition(Words& words) {
    Condition condition;
    do {
        std::vector<Test>& tests = condition.alternatives.emplace_back();
        do {
            tests.push_back(readTest(words));
        } while (words.accept("and"));
    } while (words.accept("or"));
    return condition;
}

}  // namespace stage
