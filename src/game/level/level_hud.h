#pragma once

#include <vector>

#include "game/frame/base.h"

namespace kibbo {

class SoundController;
class WorkZone;

/// The controls over a level, and its pause: a row of buttons in the web layout, a menu that slides in on a phone.
class LevelHud : public Object {
public:
    /// Adds the controls to the level.
    explicit LevelHud(WorkZone& level);

    void setPause(bool paused, bool initial = false);

    Ref<DisplayObject> actions_btn;

private:
    DisplayObject* addButton(std::string_view clipClass, bool right, double row, double column);
    void addButtons();
    void addSponsorLogo();
    void setShowTips();
    void blocksHeroes(DisplayObject* control);

    void showPausePanel(bool paused);
    void addPauseMenu();
    void slidePauseMenu(bool paused);

    void showActions(bool open);
    void onClick(const MouseEvent& event);
    void startAction(const std::string& action);
    void skipComic();
    static void openWalkthrough();

    WorkZone& level_;
    Ref<DisplayObject> pause_btn, continue_btn, close_btn, replay_btn, help_btn, dont_help_btn;
    Ref<DisplayObject> skip_level_btn, skip_comix_btn, moregames_btn, ads_btn;
    std::vector<DisplayObject*> actionButtons_;  // each named after its action
    Ref<SoundController> soundPanel_mc;
    Ref<MovieClip> pauseMenu_mc;
    bool help_visible = true;
    bool skip_level_visible = true;
    bool isShowActs = false;
    bool paused_ = false;
};

}  // namespace kibbo
