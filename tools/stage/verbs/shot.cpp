#include "stage/script/playthrough.h"
#include "stage/verbs/setup.h"

namespace stage {

int shot(const Options& options) {
    // A level has faded in by then.
    constexpr double USUAL_SECONDS = 2;

    Setup setup(options);
    Run run(setup);
    const Verdict verdict = setup.script ? playFreely(run.player(), *setup.script, options.seconds)
                                         : playFreely(run.player(), {}, options.seconds.value_or(USUAL_SECONDS));
    // After a step that failed the picture is wanted most of all.
    run.savePng(options.out);
    std::cerr << verdict.trouble;
    return verdict.trouble.empty() ? 0 : 1;
}

}  // namespace stage
