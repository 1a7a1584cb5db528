#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/frame/base.h"

namespace kibbo {

/// One entry on the web map. Its clip has a child for each state, `up_mc`, `over_mc` and `down_mc`; each has three
/// looks, a frame for each, and the numbers in `nums_mc`. Each state may add a `lock_mc`, and the clip a `current_mc`.
class BtnLevel : public Base {
public:
    enum class State { up, over, down };

    explicit BtnLevel(std::string_view clipClass);

    void showNum(bool locked);
    /// Paints the number, by default in the colour that says whether it is the current entry or a locked one.
    void showCurrent(bool current, bool locked = false, std::optional<std::uint32_t> colour = {});
    void setState(State state);

    bool isOpen() const { return buttonMode(); }

    int num = 0;                    ///< the frame of the entry's picture; 0 while it has none
    std::optional<int> displayNum;  ///< the number to show in place of `num`

protected:
    void setEventListeners(bool on) override;

private:
    MovieClip* const i_mc;
    const std::array<MovieClip*, 3> states;
};

}  // namespace kibbo
