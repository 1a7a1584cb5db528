#pragma once

#include "game/mechanisms/pickups/special_action.h"

namespace kibbo {

/// The fish that leaps in the gorge's river. It can be caught only in the air, which the labels of its clip tell.
class FishOsmir7 : public SpecialAction {
public:
    explicit FishOsmir7(std::string_view tag);

protected:
    void onEF() override;
    bool whenTook(CharacterHero* hero) override;

private:
    void onLabel(std::string_view label);
    void showThrowLesson();

    const Ref<MovieClip> in_mc;
    bool catchable_ = false;
};

}  // namespace kibbo
