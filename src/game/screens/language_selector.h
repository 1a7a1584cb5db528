#pragma once

#include <functional>
#include <string>

#include "game/frame/base.h"

namespace kibbo {

/// A flag that steps through the languages of the text table. Its owner adds it to itself, so that it listens for as
/// long as the owner is shown.
class LanguageSelector : public Base {
public:
    using OnSetLang = std::function<void(const std::string& language)>;

    /// `flag` has a frame labelled with each language; `picture` shows the owner's caption in the scripts that the
    /// lettering lacks, likewise labelled. The current language is applied at once.
    LanguageSelector(MovieClip* flag, OnSetLang onSetLang, MovieClip* picture = nullptr);

    /// Whether the current language is shown as text, and not by the picture.
    bool usualVis() const { return usualVis_; }
    void setUsualVis(bool asText);

    std::function<void(bool asText)> onChangeUsualVis;

protected:
    void setEventListeners(bool on) override;

private:
    void onFlagClick();
    void apply(const std::string& language);

    const Ref<MovieClip> flag_mc;
    const Ref<MovieClip> other_langs_mc;
    const OnSetLang onSetLang_;
    bool usualVis_ = true;
    bool firstClick_ = true;
};

}  // namespace kibbo
