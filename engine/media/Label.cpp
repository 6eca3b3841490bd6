/*
 * Lays out text, paints it into an RGBA texture and places that in the node's box. The setters
 * that affect layout return early on an unchanged value, otherwise store it and call render(),
 * which redoes everything: font and size, line breaks through layoutLines(), content size, glyph
 * pixels, cropping. Its results are texture_, quad_ and lines_, and draw() only tints and submits
 * the finished picture.
 */
#include "engine/media/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

#include "engine/core/Canvas.h"
#include "engine/core/Log.h"
#include "engine/media/FontCache.h"

namespace eng {
namespace {

std::string g_fallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A failed measurement gives 0, which layoutLines() takes as fitting, so its loops still end.
int textWidth(TTF_Font* font, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Length in bytes of the UTF-8 sequence starting with `lead`.
std::size_t sequenceLength(unsigned char lead) {
    // ASCII and stray continuation bytes fall through to 1, so a caller stepping by this length
    // moves forward on malformed text too.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// True the first time a name is passed: a missing system font is said once, not once a label.
bool firstMention(const std::string& fontName) {
    static std::mutex mutex;
    static std::set<std::string> named;
    std::lock_guard lock(mutex);
    return named.insert(fontName).second;
}

}  // namespace

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

Label::Ptr Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                Size dimensions, TextHAlignment h, TextVAlignment v) {
    auto label = Node::create<Label>();
    label->batch_ = true;
    label->text_ = text;
    label->config_ = {fontFile, fontSize};
    label->box_ = dimensions;
    label->hAlign_ = h;
    label->vAlign_ = v;
    label->batch_ = false;
    label->render();
    return label;
}

Label::Ptr Label::createWithTTF(const FontConfig& config, const std::string& text, TextHAlignment h,
                                int maxLineWidth) {
    auto label = Node::create<Label>();
    label->batch_ = true;
    label->text_ = text;
    label->config_ = config;
    label->hAlign_ = h;
    // Negative widths become 0, which layoutLines() treats as no wrapping.
    label->maxLineWidth_ = std::max(0, maxLineWidth);
    label->batch_ = false;
    label->render();
    return label;
}

Label::Ptr Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       Size dimensions, TextHAlignment h, TextVAlignment v) {
    const bool own = FontCache::getInstance().canOpen(fontName);
    if (!own && firstMention(fontName)) {
        ENG_LOGD("Label", "system font %s not found, using %s", fontName.c_str(), g_fallbackFont.c_str());
    }
    auto label = createWithTTF(text, own ? fontName : g_fallbackFont, fontSize, dimensions, h, v);
    // config_ may hold the fallback's path by now, so the name asked for is kept apart.
    label->systemFontName_ = fontName;
    return label;
}

// Labels already made are not redrawn, and one that took the old fallback in
// createWithSystemFont() keeps that path in its config_.
void Label::setSystemFontFallback(const std::string& fontFile) { g_fallbackFont = fontFile; }

std::string Label::getSystemFontFallback() { return g_fallbackFont; }

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    render();
}

void Label::setFontConfig(const FontConfig& config) {
    if (config == config_) return;
    config_ = config;
    render();
}

void Label::setDimensions(Size box) {
    if (box == box_) return;
    box_ = box;
    render();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    if (h == hAlign_) return;
    hAlign_ = h;
    render();
}

void Label::setVerticalAlignment(TextVAlignment v) {
    if (v == vAlign_) return;
    vAlign_ = v;
    render();
}

void Label::setMaxLineWidth(int width) {
    width = std::max(0, width);
    if (width == maxLineWidth_) return;
    maxLineWidth_ = width;
    render();
}

void Label::setOverflow(LabelOverflow overflow) {
    if (overflow == overflow_) return;
    overflow_ = overflow;
    render();
}

// Splits the text at newlines, then fills each line greedily with words. Empty text still yields
// one empty line, which render() removes.
std::vector<std::string> Label::layoutLines(void* fontPtr, float wrapWidth) const {
    auto* font = static_cast<TTF_Font*>(fontPtr);
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text_.find('\n', start);
        const std::string paragraph =
            text_.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (wrapWidth <= 0) {
            out.push_back(paragraph);
        } else {
            std::string line;
            std::size_t pos = 0;
            // The <= gives an empty paragraph one pass, so a blank line is pushed and keeps its
            // height. For "ab cd" pos runs 0, 3, then 6, which is past size 5 and ends the loop.
            while (pos <= paragraph.size()) {
                std::size_t space = paragraph.find(' ', pos);
                if (space == std::string::npos) space = paragraph.size();
                std::string word = paragraph.substr(pos, space - pos);
                // An empty word added to an empty line leaves it empty, so spaces at the start of
                // a line vanish when wrapping.
                const std::string candidate = line.empty() ? word : line + " " + word;
                if (textWidth(font, candidate) <= wrapWidth) {
                    line = candidate;
                } else {
                    if (!line.empty()) out.push_back(line);
                    line.clear();
                    // A word wider than the line is broken between characters.
                    while (textWidth(font, word) > wrapWidth) {
                        std::size_t cut = 0;
                        while (cut < word.size()) {
                            const std::size_t next =
                                cut + sequenceLength(static_cast<unsigned char>(word[cut]));
                            if (textWidth(font, word.substr(0, next)) > wrapWidth) break;
                            cut = next;
                        }
                        // Even one character is too wide here. It is taken whole anyway, since a
                        // cut of 0 would repeat this loop forever.
                        if (cut == 0) cut = sequenceLength(static_cast<unsigned char>(word[0]));
                        out.push_back(word.substr(0, cut));
                        word.erase(0, cut);
                    }
                    // The remainder stays open, so the next word can still join it on the same
                    // line.
                    line = word;
                }
                pos = space + 1;
            }
            out.push_back(line);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

void Label::render() {
    if (batch_) return;
    // Old results go first, so each early return below leaves nothing for draw() to show.
    texture_.reset();
    lines_.clear();
    quad_ = {};
    float size = config_.fontSize;
    TTF_Font* font = nullptr;
    int skip = 0;
    float textW = 0;
    FontCache& fonts = FontCache::getInstance();
    // A damaged font file (logged once by the cache) gives way to the fallback font.
    const std::string& file = fonts.isDamaged(config_.fontFilePath) ? g_fallbackFont : config_.fontFilePath;
    while (true) {
        font = fonts.get(file, static_cast<int>(std::lround(size)));
        if (!font) break;
        // A box width takes precedence over maxLineWidth_; if both are 0 the lines break only at
        // newlines.
        const float wrap = box_.width > 0 ? box_.width : static_cast<float>(maxLineWidth_);
        lines_ = layoutLines(font, wrap);
        skip = TTF_FontLineSkip(font);
        textW = 0;
        for (const auto& l : lines_) textW = std::max(textW, static_cast<float>(textWidth(font, l)));
        const float textH = static_cast<float>(lines_.size() * skip);
        // Only the height is tested. Two lines with a skip of 24 need 48, so in a box 40 high size
        // 20 is retried at 19. Each pass wraps again, because smaller glyphs may need fewer lines.
        // The size > 1 test bounds the loop.
        if (overflow_ == LabelOverflow::Shrink && box_.height > 0 && textH > box_.height && size > 1) {
            size -= 1;
            continue;
        }
        break;
    }
    renderedSize_ = size;
    fontOk_ = font != nullptr;
    if (!font) {
        // An earlier shrink pass may have filled the lines before a smaller size failed to open.
        lines_.clear();
        Node::setContentSize(box_);
        return;
    }
    // Drops the single empty line layoutLines() returns for empty text, so the line count is 0 and
    // no texture is made.
    if (text_.empty()) lines_.clear();
    const int canvasH = static_cast<int>(lines_.size()) * skip;
    const bool boxed = box_.width > 0;
    Size content{textW, static_cast<float>(canvasH)};
    if (boxed) {
        content.width = box_.width;
        const bool followText = box_.height <= 0 || overflow_ == LabelOverflow::ResizeHeight;
        content.height = followText ? static_cast<float>(canvasH) : box_.height;
    }
    Node::setContentSize(content);
    const int canvasW = static_cast<int>(std::ceil(content.width));
    if (canvasW <= 0 || canvasH <= 0) return;

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(canvasW) * canvasH * 4, 0);
    // Transparent pixels are white too, not black, so linear filtering at glyph edges mixes white
    // with white and leaves no dark fringe.
    for (std::size_t p = 0; p < pixels.size(); p += 4) pixels[p] = pixels[p + 1] = pixels[p + 2] = 255;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].empty()) continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, lines_[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) continue;
        // RGBA32 fixes the byte order as R, G, B, A on any machine, which makes byte 3 of each
        // pixel the alpha read below.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(glyphs);
        if (!rgba) continue;
        int x0 = 0;
        // A line wider than the canvas gives a negative x0 here; the cx test in the pixel loop
        // then trims both sides.
        if (hAlign_ == TextHAlignment::Center) x0 = (canvasW - rgba->w) / 2;
        if (hAlign_ == TextHAlignment::Right) x0 = canvasW - rgba->w;
        const int y0 = static_cast<int>(i) * skip;
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h && y0 + y < canvasH; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                const int cx = x0 + x;
                if (cx < 0 || cx >= canvasW) continue;
                std::uint8_t& a = pixels[(static_cast<std::size_t>(y0 + y) * canvasW + cx) * 4 + 3];
                // Glyph rows can be taller than the line skip and overlap the next line. Keeping
                // the larger alpha stops one line from erasing the other.
                a = std::max(a, row[x * 4 + 3]);
            }
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }

    // quadY is the lower edge of the text, with y pointing up; Bottom alignment keeps 0. In a box
    // 100 high, text 40 high gets 60 for Top and 30 for Center. Text taller than the box gives a
    // negative value for both.
    float quadY = 0;
    if (vAlign_ == TextVAlignment::Top) quadY = content.height - canvasH;
    if (vAlign_ == TextVAlignment::Center) quadY = std::floor((content.height - canvasH) / 2);
    int top = 0, bottom = 0;
    if (overflow_ == LabelOverflow::Clamp && boxed) {
        // Counts the pixel rows beyond the box's upper and lower edges. Centred text 80 high in a
        // box 50 high has quadY -15, so 15 rows go at each end and 50 remain.
        top = std::clamp(static_cast<int>(std::ceil(quadY + canvasH - content.height)), 0, canvasH);
        bottom = std::clamp(static_cast<int>(std::ceil(-quadY)), 0, canvasH - top);
    }
    const int keptH = canvasH - top - bottom;
    if (keptH <= 0) return;
    if (top > 0 || bottom > 0) {
        // The tail is erased before the head; the other way round, the first erase would shift the
        // rows this offset counts.
        pixels.erase(pixels.begin() + static_cast<std::ptrdiff_t>(top + keptH) * canvasW * 4, pixels.end());
        pixels.erase(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(top) * canvasW * 4);
    }
    texture_ = std::make_shared<Texture>(canvasW, keptH, std::move(pixels));
    // Raised by the rows cut at the bottom, so the kept text does not move: in the centred case
    // above, -15 + 15 = 0.
    quad_ = {0, quadY + bottom, static_cast<float>(canvasW), static_cast<float>(keptH)};
}

void Label::draw(Canvas& canvas, const Transform& world) const {
    if (!texture_) return;
    const Color4B node = getDisplayedColor4();
    // Each channel is a product scaled back to a byte: 128 and 128 give 64, and 255 leaves the
    // other value unchanged.
    const Color4B tinted{static_cast<std::uint8_t>(node.r * textColor_.r / 255),
                         static_cast<std::uint8_t>(node.g * textColor_.g / 255),
                         static_cast<std::uint8_t>(node.b * textColor_.b / 255),
                         static_cast<std::uint8_t>(node.a * textColor_.a / 255)};
    // v runs from 1 to 0 because the first pixel row is the top of the text, while the quad's y
    // grows upward.
    canvas.drawQuad(world, quad_, texture_.get(), {0, 1, 1, 0}, tinted);
}

}  // namespace eng
