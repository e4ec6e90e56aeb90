#pragma once

#include <optional>
#include "game/model/Prelude.h"
#include "kestrun/display/button/SpriteButton.h"
#include "orvel/async/Future.h"
#include "platform/display/Image.h"
#include "platform/display/SlicedImage.h"
#include "platform/text/TextField.h"

namespace game {

/// A box with a tail that points at a speaker, and perhaps a line in its middle. The box never grows with the line.
class SpeechBalloon : public Sprite {
public:
    void refreshText(const std::string& text, int fontSize = 12, std::uint32_t color = 0xFFFFFF);

    const double bgWidth;
    const double bgHeight;
    Ref<Image> tail;

protected:
    SpeechBalloon(double width, double height, TexturePtr tailTexture);

    Ref<Scale9Image> _background;
    /// Null until there is a text.
    Ref<TextField> _text;
};

/// For a speaker below it.
class Fukidashi : public SpeechBalloon {
public:
    Fukidashi(double width, double height, const std::optional<std::string>& text = {}, int fontSize = 12,
              std::uint32_t color = 0xFFFFFF);

    /// Fades box and tail away, and leaves the text.
    Future<> removeBg();
    /// Lets the text bob.
    void startFloat();
    void stopFloat();
};

/// For a speaker to its left.
class FukidashiLeft : public SpeechBalloon {
public:
    FukidashiLeft(double width, double height, const std::optional<std::string>& text = {}, int fontSize = 12,
                  std::uint32_t color = 0xFFFFFF, bool nativeFont = false);

    void refreshText(const std::string& text, int fontSize = 12, std::uint32_t color = 0xFFFFFF);
    /// Changes between white and yellow that many times, and stays yellow.
    Future<> flash(int count);

    /// The text is first made in the device font, and black.
    bool isNativeFont;

private:
    void tint(std::uint32_t color);
};

class FukidashiButton : public SpriteButton {
public:
    /// With the arguments of FukidashiLeft.
    explicit FukidashiButton(auto... balloon) : SpriteButton(make<FukidashiLeft>(std::move(balloon)...)) {}

    const Ref<FukidashiLeft> body = as<FukidashiLeft>(upSprite());
};

}  // namespace game
