// The user interface laid out on four screen shapes (a phone, a tall phone with
// a notch, a tablet and a desktop window turned sideways), before the run and
// during it. Read from the UI tree's own rectangles: every visible element lies
// on the screen and in its safe area, no two blocks overlap unless the table
// below means them to, and every label's text fits its box at a readable size.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/GameViewport.h"
#include "engine/input/Screen.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameManager.h"
#include "game/ui/SafeArea.h"
#include "tests/support/GameFixture.h"

namespace stackshot::test {
namespace {

struct Shape {
    const char* name;
    int width, height;             // the window
    int top, bottom, left, right;  // a notch's insets, pixels
};
constexpr Shape kShapes[] = {
    {"phone 720x1280", 720, 1280, 0, 0, 0, 0},
    {"tall phone 1080x2400 with a notch", 1080, 2400, 110, 70, 0, 0},
    {"tablet 768x1024", 768, 1024, 0, 0, 0, 0},
    {"desktop window 1280x720", 1280, 720, 0, 0, 0, 0},
};

// Blocks that are meant to lie over one another.
constexpr std::pair<const char*, const char*> kAllowedOverlaps[] = {
    {"CoinFlights", "*"},  // coins fly over everything to the counter
};

// Text may shrink to fit, but not below this share of its laid-out size.
constexpr float kSmallestShrink = 0.7f;

bool Allowed(const std::string& a, const std::string& b) {
    for (const auto& [x, y] : kAllowedOverlaps) {
        const std::string sx = x, sy = y;
        if ((sx == a && (sy == "*" || sy == b)) || (sx == b && (sy == "*" || sy == a))) return true;
    }
    return false;
}

bool Overlap(engine::Rect a, engine::Rect b) {
    constexpr float kTouch = 0.5f;  // edges that meet are not an overlap
    return a.x + kTouch < b.x + b.width && b.x + kTouch < a.x + a.width && a.y + kTouch < b.y + b.height &&
           b.y + kTouch < a.y + a.height;
}

bool Inside(engine::Rect inner, engine::Rect outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

std::string Describe(engine::Rect r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ") " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
}

struct Drawn {
    std::string name, block;
    engine::Rect rect;
    const engine::Text* text;
    float pixelScale;
};

// The block an element belongs to: the child of a safe-area rect (or of the
// canvas) that holds it. Elements inside one block are that block's own design.
std::string BlockOf(const engine::GameObject& go) {
    const engine::Transform* t = &go.transform();
    while (const engine::Transform* parent = t->parent()) {
        const engine::GameObject& p = parent->gameObject();
        if (p.GetComponent<SafeArea>() || p.GetComponent<engine::Canvas>()) return t->gameObject().name();
        t = parent;
    }
    return t->gameObject().name();
}

struct ScreenLayout : test::GameFixture {
    static void SetUpTestSuite() { font = std::make_unique<engine::gl::FontAtlas>(); }
    static void TearDownTestSuite() { font.reset(); }
    static std::unique_ptr<engine::gl::FontAtlas> font;

    // Sets the screen the way the program does for a window of this shape.
    engine::Rect Apply(const Shape& s) {
        const engine::GameViewport v = engine::FitGameViewport(s.width, s.height);
        engine::Screen::SetSize(v.width, v.height);
        if (s.top || s.bottom || s.left || s.right)
            engine::Screen::SetSafeArea({static_cast<float>(s.left), static_cast<float>(s.bottom),
                                         static_cast<float>(v.width - s.left - s.right),
                                         static_cast<float>(v.height - s.top - s.bottom)});
        return engine::Screen::FullRect();
    }

    std::vector<Drawn> Visible() {
        std::vector<Drawn> out;
        const engine::Rect screen = engine::Screen::FullRect();
        engine::UISystem::Current().VisitGraphics([&](const engine::UIDrawItem& item) {
            if (item.color.a <= 0.01f || item.rect.width <= 0 || item.rect.height <= 0) return;
            if (item.text && item.text->text.empty()) return;
            // Covers and backdrops over the whole screen are meant to lie under everything.
            if (item.rect.width >= screen.width - 0.5f && item.rect.height >= screen.height - 0.5f) return;
            const engine::GameObject& go = item.graphic->gameObject();
            out.push_back({go.name(), BlockOf(go), item.rect, item.text, item.pixelScale});
        });
        return out;
    }

    void Check(const std::string& when) {
        const engine::Rect screen = engine::Screen::FullRect(), safe = engine::Screen::safeArea();
        const std::vector<Drawn> drawn = Visible();
        ASSERT_GE(drawn.size(), 3u) << when << ": hardly anything is drawn";
        std::vector<std::pair<std::string, engine::Rect>> blocks;
        for (const Drawn& d : drawn) {
            EXPECT_TRUE(Inside(d.rect, screen)) << when << ": " << d.name << " " << Describe(d.rect) << " leaves the screen";
            EXPECT_TRUE(Inside(d.rect, safe))
                << when << ": " << d.name << " " << Describe(d.rect) << " lies outside the safe area " << Describe(safe);
            auto it = std::find_if(blocks.begin(), blocks.end(), [&](const auto& b) { return b.first == d.block; });
            if (it == blocks.end()) {
                blocks.push_back({d.block, d.rect});
            } else {
                const float x0 = std::min(it->second.x, d.rect.x), y0 = std::min(it->second.y, d.rect.y);
                const float x1 = std::max(it->second.x + it->second.width, d.rect.x + d.rect.width);
                const float y1 = std::max(it->second.y + it->second.height, d.rect.y + d.rect.height);
                it->second = {x0, y0, x1 - x0, y1 - y0};
            }
            if (d.text) CheckText(when, d);
        }
        for (size_t i = 0; i < blocks.size(); ++i)
            for (size_t j = i + 1; j < blocks.size(); ++j)
                if (!Allowed(blocks[i].first, blocks[j].first)) {
                    EXPECT_FALSE(Overlap(blocks[i].second, blocks[j].second))
                        << when << ": " << blocks[i].first << " " << Describe(blocks[i].second) << " overlaps "
                        << blocks[j].first << " " << Describe(blocks[j].second);
                }
    }

    // The painter shrinks text that does not fit; here the box must be big
    // enough that it hardly needs to, and the laid-out glyphs stay in the box.
    void CheckText(const std::string& when, const Drawn& d) {
        const float nominal = static_cast<float>(d.text->fontSize) * d.pixelScale;
        engine::gl::TextLayout layout;
        const float size = layout.FitSize(*font, d.text->text, nominal, d.rect, true);
        EXPECT_GE(size, nominal * kSmallestShrink)
            << when << ": \"" << d.text->text << "\" (" << d.name << ") must shrink to " << size << " of " << nominal;
        layout.Layout(*font, d.text->text, size, d.text->alignment, d.rect, true);
        const float pad = size * 0.3f;  // the distance field's margin around the ink
        for (const engine::gl::GlyphQuad& q : layout.quads()) {
            const bool in = q.x0 >= d.rect.x - pad && q.x1 <= d.rect.x + d.rect.width + pad && q.y0 >= d.rect.y - pad &&
                            q.y1 <= d.rect.y + d.rect.height + pad;
            EXPECT_TRUE(in) << when << ": \"" << d.text->text << "\" (" << d.name << ") is cut by its box "
                            << Describe(d.rect);
            if (!in) break;
        }
    }

    // A fresh game booted on `s`, its first level loaded.
    void BootOn(const Shape& s) {
        TearDown();
        SetUp();
        Apply(s);
        Boot();
        UntilLevelLoaded();
    }
    // The tap that starts a run: in the middle of the safe area, below "Tap to play".
    void TapToPlay() {
        const engine::Rect safe = engine::Screen::safeArea();
        Tap({safe.x + safe.width * 0.5f, safe.y + safe.height * 0.62f});
    }
};
std::unique_ptr<engine::gl::FontAtlas> ScreenLayout::font;

TEST_F(ScreenLayout, BeforeAndDuringTheRunEveryShapeKeepsItsElementsApartOnTheSafeArea) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        BootOn(s);
        Seconds(1.5f);  // the upgrade block has slid in
        Check(std::string(s.name) + ", main menu");
        TapToPlay();
        Seconds(3);
        EXPECT_GE(Raised(GameEventType::GameStart), 1) << "the tap did not start the run";
        Check(std::string(s.name) + ", mid-run");
        GameManager::Instance()->WinGame();
        Seconds(2);  // the panel comes a second after the win; its header has slid in
        Check(std::string(s.name) + ", success panel");
    }
}

TEST_F(ScreenLayout, TheFailPanelKeepsItsElementsApartOnTheSafeAreaOfEveryShape) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        BootOn(s);
        TapToPlay();
        GameManager::Instance()->LoseGame();
        Seconds(1);
        Check(std::string(s.name) + ", fail panel");
    }
}

// The game's screen inside a window of any shape: phones and tablets fill it,
// a wider window keeps its height and centres a 3:4 game between two bars.
TEST(GameViewport, WideWindowsCentreAPortraitGameAndOthersFillTheWindow) {
    struct Case {
        int w, h;
        engine::GameViewport want;
    };
    const Case cases[] = {
        {720, 1280, {0, 0, 720, 1280}}, {1080, 2400, {0, 0, 1080, 2400}},
        {768, 1024, {0, 0, 768, 1024}}, {1280, 720, {370, 0, 540, 720}},
        {801, 1068, {0, 0, 801, 1068}}, {1000, 1000, {125, 0, 750, 1000}},
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const engine::GameViewport v = engine::FitGameViewport(c.w, c.h);
        EXPECT_EQ(v.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_EQ(v.y, c.want.y) << c.w << "x" << c.h;
        EXPECT_EQ(v.width, c.want.width) << c.w << "x" << c.h;
        EXPECT_EQ(v.height, c.want.height) << c.w << "x" << c.h;
    }
    const engine::Vector2 p = engine::FitGameViewport(1280, 720).FromSurface({640, 100});
    EXPECT_FLOAT_EQ(p.x, 270);
    EXPECT_FLOAT_EQ(p.y, 100);
}

}  // namespace
}  // namespace stackshot::test
