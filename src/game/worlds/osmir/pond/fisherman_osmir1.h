#pragma once

#include "game/characters/character_other.h"
#include "game/frame/sound_fabric.h"

namespace kibbo {

/// The fisherman, who stays as long as there are fish to be had. Food over his net lets him catch them all, and food
/// by his float one at a time. To go home he lets the bridge down.
class FishermanOsmir1 : public CharacterOther {
public:
    explicit FishermanOsmir1(std::string_view tag);

    bool showAnimation(std::string_view label, KibboAnim* player = nullptr) override;

    int kCatched = 0;
    bool isDone = false;  ///< he has begun to leave

protected:
    void setEventListeners(bool on) override;
    void onEndAnim() override;

private:
    void armFloatSounds(bool on);
    void onFood(TextEvent& event);
    void catchAll();
    void catchOne();
    void finishFishing();
    void leave(std::string_view label, std::string_view voice);
    void haulIn();
    void dropBridge();
    void walk(bool on);

    SoundHandle walkingLoop_;
};

}  // namespace kibbo
