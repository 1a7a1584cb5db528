/*
 * Checks parseScript() from two sides: texts that must be refused with a given message, and some
 * three thousand damaged copies of a valid script that may be read or refused with a SyntaxError.
 * Any other exception, or a crash, fails the second test.
 */
#include "stage/script/script.h"

#include <gmock/gmock.h>

#include "engine/time/random.h"

namespace stage {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Script, ALineThatCannotBeUnderstoodIsNamedWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"# first\n\njump", "s:3: there is no step 'jump'"},
        {"click", "s:1: expected a target"},
        {"click 10", "s:1: expected a value"},
        {"click 10 exit", "s:1: expected a number, not 'exit'"},
        {"click exit 10 20", "s:1: expected the end of the line, not '10'"},
        {"click exit +10", "s:1: expected the second number"},
        {"click lift#one", "s:1: 'lift#one' is not a name"},
        {"click lift[0]", "s:1: expected a number from 1"},
        {"click lift.", "s:1: '' is not a name"},
        {"wait -1", "s:1: the time must be"},
        {"wait nan", "s:1: expected a number of seconds"},
        {"key hyper", "s:1: there is no key 'hyper'"},
        {"type \"open", "s:1: the quotes are not closed"},
        {"until lift", "s:1: expected exists, gone"},
        {"until lift.x 3", "s:1: expected one of ="},
        {"until lift.label > 3", "s:1: 'lift.label' is a word"},
        {"until every won", "s:1: any and every need an object"},
        {"repeat 1.5\nend", "s:1: the count must be"},
        {"wait 1\nrepeat 2\nif won\nend", "s:2: this block has no 'end'"},
        {"repeat 2\nelse\nend", "s:2: 'else' closes nothing"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([text = text] { parseScript(text, "s"); }, ThrowsMessage<SyntaxError>(StartsWith(message))) << text;
    }
}

TEST(Script, AMutatedTextIsReadOrRefusedButNeverCrashes) {
    // One 'while' encloses everything up to the last 'end', hence the single step expected below.
    // The text must itself be valid, or the mutations would start from something already refused.
    const std::string sound =
        "while not any a#2[left].b.x >= c.y - 3 or d near 1 2 by 9 within 5 # why\r\n"
        " if e.text = \"f g\"\n swipe h +1 -2 by 3 4 in 1\n else if idle\n drag 1 2 to i\n else\n key r\n end\nend";
    ASSERT_EQ(parseScript(sound, "s").steps.size(), 1U);
    // The fixed seed gives the same mutations on each run, so a failure can be repeated.
    engine::Random random(1);
    const auto place = [&] { return static_cast<std::size_t>(random.fraction() * double(sound.size())); };
    for (int round = 0; round < 3000; ++round) {
        std::string text = sound;
        // One to three characters change in a round. Mostly they are copied from elsewhere in the
        // script, which keeps the text close to valid; in each seventh round they become the
        // character of the round's number, control characters included.
        for (int change = 0; change <= round % 3; ++change) text[place()] = round % 7 ? sound[place()] : char(round);
        try {
            // Odd rounds parse the whole text, even ones a beginning of random length, so that
            // blocks, quotes and conditions also end halfway.
            parseScript(text.substr(0, round % 2 ? text.size() : place()), "s");
        } catch (const SyntaxError&) {
        }
    }
}

}  // namespace
}  // namespace stage
