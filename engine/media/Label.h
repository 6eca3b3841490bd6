#pragma once
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Texture.h"

namespace eng {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };
// What a boxed label does with text taller than its box.
enum class LabelOverflow {
    None,          // drawn past the box
    Clamp,         // cut at the box
    Shrink,        // the font shrinks until the text fits
    ResizeHeight,  // the box's height follows the text
};

struct FontConfig {
    std::string fontFilePath;
    float fontSize = 12;
    bool operator==(const FontConfig&) const = default;
};

// Text drawn from a TrueType font into a texture, re-rendered when the text or
// its settings change. Anchor at the centre. Without a box the label is as
// large as its text; with one, lines break at the box's width and the text is
// aligned inside it. The glyphs are white: the node colour and the text
// colour tint them.
class Label : public Node {
public:
    using Ptr = std::shared_ptr<Label>;

    Label();
    std::string typeName() const override { return "Label"; }

    static Ptr createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                             Size dimensions = {}, TextHAlignment h = TextHAlignment::Left,
                             TextVAlignment v = TextVAlignment::Top);
    // maxLineWidth > 0 breaks lines at that width when there is no box.
    static Ptr createWithTTF(const FontConfig& config, const std::string& text,
                             TextHAlignment h = TextHAlignment::Left, int maxLineWidth = 0);
    // fontName is a font file when one is there; otherwise the fallback font serves.
    static Ptr createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                    Size dimensions = {}, TextHAlignment h = TextHAlignment::Left,
                                    TextVAlignment v = TextVAlignment::Top);
    static void setSystemFontFallback(const std::string& fontFile);
    static std::string getSystemFontFallback();

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontConfig(const FontConfig& config);
    const FontConfig& getFontConfig() const { return config_; }
    // The system font name a label was made with; empty for TrueType labels.
    const std::string& getSystemFontName() const { return systemFontName_; }
    void setDimensions(Size box);
    Size getDimensions() const { return box_; }
    void setHorizontalAlignment(TextHAlignment h);
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    void setVerticalAlignment(TextVAlignment v);
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    void setMaxLineWidth(int width);
    int getMaxLineWidth() const { return maxLineWidth_; }
    void setOverflow(LabelOverflow overflow);
    LabelOverflow getOverflow() const { return overflow_; }
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }

    // Font size actually used (smaller than asked when shrunk to fit).
    float getRenderedFontSize() const { return renderedSize_; }
    int getLineCount() const { return static_cast<int>(lines_.size()); }
    bool hasFont() const { return fontOk_; }

    // The text picture and where it lies in the node's box.
    const TexturePtr& getRenderedTexture() const { return texture_; }
    Rect getTextQuad() const { return quad_; }
    void draw(Canvas& canvas, const Transform& world) const override;

private:
    void render();
    std::vector<std::string> layoutLines(void* font, float wrapWidth) const;

    std::string text_;
    FontConfig config_;
    std::string systemFontName_;
    Size box_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    int maxLineWidth_ = 0;
    LabelOverflow overflow_ = LabelOverflow::None;
    Color4B textColor_;
    float renderedSize_ = 0;
    bool fontOk_ = false;
    bool batch_ = false;  // settings being applied together; render once at the end
    std::vector<std::string> lines_;
    TexturePtr texture_;
    Rect quad_;
};

}  // namespace eng
