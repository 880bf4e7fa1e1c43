// The real binary renders the main menu under a virtual display (Xvfb) and
// writes it as a PNG; what the picture shows is checked against where the same
// game, booted here, lays its user interface out.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include "apps/stackshot/Session.h"
#include "apps/stackshot/autoplay/Autopilot.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/IconBook.h"
#include "engine/render/RenderList.h"
#include "engine/render/SceneView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameWatch.h"
#include "game/runner/Player.h"
#include "game/stickmen/StickmanManager.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Process.h"

namespace stackshot::test {
namespace {

constexpr const char* kXvfbRun = "/usr/bin/xvfb-run";
constexpr int kWidth = 720, kHeight = 1280;
constexpr float kSeconds = 2;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // rows from the top

    // A pixel by screen position (origin bottom-left, y up).
    engine::Color At(float x, float y) const {
        const int px = std::clamp(static_cast<int>(x), 0, width - 1);
        const int py = std::clamp(height - 1 - static_cast<int>(y), 0, height - 1);
        const uint8_t* p = &rgb[static_cast<size_t>((py * width + px) * 3)];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }
};

bool Near(engine::Color a, engine::Color b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

std::string Describe(engine::Color c) {
    return "(" + std::to_string(std::lround(c.r * 255)) + ", " + std::to_string(std::lround(c.g * 255)) + ", " +
           std::to_string(std::lround(c.b * 255)) + ")";
}

// An environment variable set for the children started while it lives.
class ChildEnv {
public:
    ChildEnv(const char* name, const std::string& value) : name_(name) {
        const char* current = std::getenv(name);
        had_ = current != nullptr;
        if (had_) saved_ = current;
        setenv(name, value.c_str(), 1);
    }
    ~ChildEnv() {
        if (had_) setenv(name_, saved_.c_str(), 1);
        else unsetenv(name_);
    }
    ChildEnv(const ChildEnv&) = delete;
    ChildEnv& operator=(const ChildEnv&) = delete;

private:
    const char* name_;
    std::string saved_;
    bool had_ = false;
};

// A cache folder of the children's own (the game's atlases, Mesa's shaders), so
// that no run depends on what an earlier one kept; removed with everything in
// it, megabytes a run, when the test ends.
struct CacheFolder {
    std::string path = test::MakeTempDir("cache");
    ~CacheFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// The OpenGL driver is loaded and unloaded at run time and leaves allocations
// behind at exit that the leak checker of a sanitized build cannot attribute:
// the child runs without leak checking (memory errors still fail it).
std::string WithoutLeakChecks() {
    const char* current = std::getenv("ASAN_OPTIONS");
    return std::string(current && *current ? std::string(current) + ":" : "") + "detect_leaks=0";
}

struct WindowScreenshot : test::GameFixture {
    Picture Shoot(const char* seconds = "2", bool autoplay = false, const std::string& size = "720x1280") {
        const std::string dir = test::MakeTempDir("screenshot");
        std::vector<std::string> options{"--seconds", seconds, "--prefs", dir + "/prefs.db", "--size", size};
        if (autoplay) options.push_back("--autoplay");
        return ShootWith(options, dir + "/menu.png");
    }
    // The binary's picture with `options` besides the screenshot's own, into
    // `png`, with the test's own cache folder.
    Picture ShootWith(const std::vector<std::string>& options, const std::string& png) {
        const ChildEnv noLeakChecks("ASAN_OPTIONS", WithoutLeakChecks());
        const ChildEnv cache("XDG_CACHE_HOME", cacheFolder.path);
        std::vector<std::string> args{"-a", "-s",        "-screen 0 1280x1280x24", STACKSHOT_BINARY, "--screenshot",
                                      png,  "--content", STACKSHOT_CONTENT_DIR};
        args.insert(args.end(), options.begin(), options.end());
        const auto r = test::RunProcess(kXvfbRun, args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        Picture pic;
        int channels = 0;
        uint8_t* data = stbi_load(png.c_str(), &pic.width, &pic.height, &channels, 3);
        if (!data) {
            ADD_FAILURE() << "no picture at " << png << "; the binary said: " << r.out << r.err;
            return pic;
        }
        pic.rgb.assign(data, data + static_cast<size_t>(pic.width * pic.height * 3));
        stbi_image_free(data);
        return pic;
    }

    // Plays here what the binary played for its picture, `frames` frames of the
    // autoplay on the same clock and seed, and keeps the frame as it was drawn.
    void PlayAlong(int frames) {
        engine::Screen::SetSize(kWidth, kHeight);
        app::Autopilot pilot(rt->Service<engine::Input>(), 1, 1);
        app::SeedGame(1);
        const GameWatch::Handle raises =
            rt->Service<GameWatch>().WatchRaises([&pilot](GameEventType type) { pilot.OnEvent(type); });
        Boot();
        for (int i = 0; i < frames; ++i) {
            pilot.BeforeFrame(1.0f / 60);
            rt->Step(1.0f / 60);
        }
        engine::ExtractSceneView(drawn);
    }
    // Where a world point lands in the picture of that frame (origin bottom-left).
    engine::Vector2 OnScreen(engine::Vector3 world) const {
        const engine::Vector3 ndc =
            (drawn.camera.Projection(static_cast<float>(kWidth) / kHeight) * drawn.camera.view).MultiplyPoint(world);
        return {(ndc.x + 1) * 0.5f * kWidth, (ndc.y + 1) * 0.5f * kHeight};
    }

    engine::RenderList drawn;
    CacheFolder cacheFolder;
};

float Brightness(engine::Color c) { return (c.r + c.g + c.b) / 3; }

TEST_F(WindowScreenshot, TheMainMenuShowsItsButtonsAndTitleWhereTheSceneLaysThemOut) {
    if (access(kXvfbRun, X_OK) != 0) GTEST_SKIP() << kXvfbRun << " is missing: scripts/setup.sh window installs it";
    const Picture pic = Shoot();
    ASSERT_EQ(pic.width, kWidth);
    ASSERT_EQ(pic.height, kHeight);

    // Not blank: a sky gradient and shapes give many colours, and the top differs from the bottom.
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 2 < pic.rgb.size(); i += 3)
        colours.insert(uint32_t{pic.rgb[i]} << 16 | uint32_t{pic.rgb[i + 1]} << 8 | pic.rgb[i + 2]);
    EXPECT_GT(colours.size(), 100u);
    EXPECT_FALSE(Near(pic.At(10, kHeight - 2), pic.At(10, 1), 0.05f));

    // The same menu, booted here on the same clock, says where things are.
    Boot();
    Seconds(kSeconds);
    struct Drawn {
        engine::Rect rect;
        engine::Color color;
        bool button, text;
        int fontSize;
    };
    std::vector<Drawn> drawn;
    engine::UISystem::Current().VisitGraphics([&](const engine::UIDrawItem& item) {
        const bool button = item.image && item.image->gameObject().GetComponent<engine::Button>() &&
                            item.image->gameObject().GetComponent<engine::Button>()->interactable && item.interactable;
        drawn.push_back({item.rect, item.color, button, item.text != nullptr, item.text ? item.text->fontSize : 0});
    });

    // Each opaque button shows its colour below its caption, where nothing is drawn over it.
    int buttonsChecked = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        if (!d.button || d.color.a < 1) continue;
        const engine::Vector2 probe{d.rect.x + d.rect.width * 0.5f, d.rect.y + d.rect.height * 0.12f};
        bool covered = false;
        for (size_t j = i + 1; j < drawn.size(); ++j) covered |= !drawn[j].text && drawn[j].rect.Contains(probe);
        if (covered) continue;
        const engine::Color seen = pic.At(probe.x, probe.y);
        EXPECT_TRUE(Near(seen, d.color, 3 / 255.0f)) << "button at (" << probe.x << ", " << probe.y << "): expected "
                                                     << Describe(d.color) << ", seen " << Describe(seen);
        ++buttonsChecked;
    }
    EXPECT_GT(buttonsChecked, 0) << "no opaque button on the main menu to look at";

    // The largest opaque text (the title) is drawn in its colour inside its rect.
    const Drawn* title = nullptr;
    for (const Drawn& d : drawn)
        if (d.text && d.color.a >= 1 && (!title || d.fontSize > title->fontSize)) title = &d;
    ASSERT_NE(title, nullptr);
    int inked = 0, total = 0;
    for (float y = title->rect.y; y < title->rect.y + title->rect.height; y += 2)
        for (float x = title->rect.x; x < title->rect.x + title->rect.width; x += 2, ++total)
            inked += Near(pic.At(x, y), title->color, 12 / 255.0f);
    EXPECT_GT(inked, total / 50) << "text colour " << Describe(title->color) << " hardly appears in its rect";
    EXPECT_LT(inked, total * 9 / 10);  // and not as a filled box
}

// Four seconds into the first level the autoplay runs at the first pair of gates:
// their green shows on the track, and the coin counter sits where the scene puts it.
TEST_F(WindowScreenshot, MidRunTheGreenGatesAndTheCoinCounterShow) {
    if (access(kXvfbRun, X_OK) != 0) GTEST_SKIP() << kXvfbRun << " is missing: scripts/setup.sh window installs it";
    const Picture pic = Shoot("4", true);
    ASSERT_EQ(pic.width, kWidth);

    // Lit green (the gates' pads and bars): green well above red and blue, in the track's half.
    int green = 0, total = 0;
    for (float y = kHeight * 0.35f; y < kHeight * 0.8f; y += 2)
        for (float x = 0; x < kWidth; x += 2, ++total) {
            const engine::Color c = pic.At(x, y);
            green += c.g > c.r + 0.2f && c.g > c.b + 0.1f;
        }
    EXPECT_GT(green, total / 100) << "hardly any gate green in the picture";

    Boot();
    Seconds(0.2f);
    const engine::UIDrawItem* icon = nullptr;
    std::vector<engine::UIDrawItem> items;
    engine::UISystem::Current().VisitGraphics([&](const engine::UIDrawItem& item) {
        if (item.image && item.image->gameObject().name() == "CoinIcon") items.push_back(item);
    });
    ASSERT_FALSE(items.empty()) << "no coin icon on the canvas";
    icon = &items.front();
    const engine::Color seen = pic.At(icon->rect.x + icon->rect.width / 2, icon->rect.y + icon->rect.height / 2);
    EXPECT_TRUE(Near(seen, icon->color, 3 / 255.0f))
        << "coin icon: expected " << Describe(icon->color) << ", seen " << Describe(seen);
}

// Each picture made from a model (the ages' weapons, the upgrades' glyphs,
// the gear, the finger) shows a drawing, not a flat box: several colours
// inside its box, where nothing else is drawn over it.
TEST_F(WindowScreenshot, EveryIconOfTheMainMenuShowsAPictureOfSeveralColours) {
    if (access(kXvfbRun, X_OK) != 0) GTEST_SKIP() << kXvfbRun << " is missing: scripts/setup.sh window installs it";
    const Picture pic = Shoot();
    ASSERT_EQ(pic.width, kWidth);
    Boot();
    Seconds(kSeconds);
    const auto& book = rt->Service<engine::IconBook>();
    struct Drawn {
        engine::Rect rect;
        std::string name;
        bool icon, text;
    };
    std::vector<Drawn> drawn;
    engine::UISystem::Current().VisitGraphics([&](const engine::UIDrawItem& item) {
        const bool icon = item.image && !item.image->sprite.empty() && book.Find(item.image->sprite);
        drawn.push_back({item.rect, item.graphic->gameObject().name(), icon, item.text != nullptr});
    });
    int checked = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        if (!d.icon) continue;
        bool covered = false;
        for (size_t j = i + 1; j < drawn.size(); ++j) covered |= !drawn[j].text && drawn[j].rect.Contains(d.rect.Center());
        if (covered) continue;
        // The inner part of the box, away from its edges' blending, in colours of 5 bits a channel.
        std::set<uint32_t> colours;
        for (float y = d.rect.y + d.rect.height * 0.15f; y < d.rect.y + d.rect.height * 0.85f; y += 1)
            for (float x = d.rect.x + d.rect.width * 0.15f; x < d.rect.x + d.rect.width * 0.85f; x += 1) {
                const engine::Color c = pic.At(x, y);
                colours.insert(uint32_t(c.r * 31) << 10 | uint32_t(c.g * 31) << 5 | uint32_t(c.b * 31));
            }
        EXPECT_GE(colours.size(), 6u) << d.name << " at (" << d.rect.x << ", " << d.rect.y << ") shows " << colours.size()
                                      << " colours: a blank box";
        ++checked;
    }
    EXPECT_GE(checked, 7) << "too few icons on the main menu to look at";  // four upgrades, two ages, the gear
}

// On a tablet the runner stands between "Tap to play" and the upgrade block,
// and is seen there: warm figure colours over the white track.
TEST_F(WindowScreenshot, OnATabletTheMenuShowsTheRunnerAboveTheUpgradeBlock) {
    if (access(kXvfbRun, X_OK) != 0) GTEST_SKIP() << kXvfbRun << " is missing: scripts/setup.sh window installs it";
    constexpr int kTabletWidth = 768, kTabletHeight = 1024;
    const Picture pic = Shoot("2", false, "768x1024");
    ASSERT_EQ(pic.width, kTabletWidth);
    ASSERT_EQ(pic.height, kTabletHeight);
    engine::Screen::SetSize(kTabletWidth, kTabletHeight);
    Boot();
    Seconds(kSeconds);
    float blockTop = 0;
    engine::UISystem::Current().VisitGraphics([&](const engine::UIDrawItem& item) {
        const std::string& name = item.graphic->gameObject().name();
        if (name == "UpgradePanel" || name == "EvolutionProgress")
            blockTop = std::max(blockTop, item.rect.y + item.rect.height);
    });
    ASSERT_GT(blockTop, 0) << "no upgrade block on the menu";
    const engine::Camera* camera = engine::Camera::main();
    auto* manager = StickmanManager::Instance();
    ASSERT_TRUE(camera && manager && manager->Tower());
    const engine::Vector3 feet = camera->WorldToScreenPoint(manager->Tower()->position());
    EXPECT_GT(feet.y, blockTop) << "the runner's feet are under the upgrade block";
    // A stickman stands about a tenth of the screen tall above its feet.
    int warm = 0;
    for (float y = std::max(feet.y, blockTop + 2); y < feet.y + kTabletHeight * 0.1f; y += 1)
        for (float x = feet.x - 30; x < feet.x + 30; x += 1) {
            const engine::Color c = pic.At(x, y);
            warm += c.r > c.b + 0.1f;
        }
    EXPECT_GT(warm, 150) << "hardly any of the runner shows above the upgrade block";
}

// Four seconds into the first level: the ground under the tower's base is
// darker than the track around it, and beside the track lies the meadow (not
// the fog's colour, which once covered a floor whose corners all lie far off).
TEST_F(WindowScreenshot, MidRunTheTowerStandsOnItsShadowBesideAMeadow) {
    if (access(kXvfbRun, X_OK) != 0) GTEST_SKIP() << kXvfbRun << " is missing: scripts/setup.sh window installs it";
    const Picture pic = Shoot("4", true);
    ASSERT_EQ(pic.width, kWidth);
    PlayAlong(240);
    ASSERT_NE(Player::Instance(), nullptr);
    ASSERT_NE(drawn.camera.camera, nullptr);
    const engine::Vector3 base = Player::Instance()->Root()->position();

    // Beside the feet, inside the shadow, against the track a little further out.
    auto mean = [&](std::initializer_list<engine::Vector3> offsets) {
        float sum = 0;
        for (engine::Vector3 o : offsets) {
            const engine::Vector2 at = OnScreen({base.x + o.x, 0, base.z + o.z});
            sum += Brightness(pic.At(at.x, at.y));
        }
        return sum / static_cast<float>(offsets.size());
    };
    const float under = mean({{-0.3f, 0, 0}, {0.3f, 0, 0}, {-0.25f, 0, -0.25f}, {0.25f, 0, -0.25f}, {0, 0, -0.35f}});
    const float around = mean({{-1.6f, 0, 0}, {1.6f, 0, 0}, {-1.4f, 0, -1}, {1.4f, 0, -1}, {0, 0, -1.8f}});
    EXPECT_LT(under, around - 0.1f) << "under the tower " << under << ", around it " << around;

    // The meadow beside the track, a little ahead: green, not sky.
    int green = 0, total = 0;
    for (float side : {-1.0f, 1.0f})
        for (float ahead = 6; ahead <= 24; ahead += 3) {
            const engine::Vector2 at = OnScreen({side * 7, 0, base.z + ahead});
            if (at.x < 0 || at.x >= kWidth || at.y < 0 || at.y >= kHeight) continue;
            const engine::Color c = pic.At(at.x, at.y);
            green += c.g > c.r + 0.1f && c.g > c.b + 0.1f;
            ++total;
        }
    ASSERT_GE(total, 6) << "the meadow's probes lie off the picture";
    EXPECT_GE(green, total / 2) << "hardly any meadow beside the track";
}

// Not a picture, but the same virtual display: the autoplay watched in a window
// ends after its levels, as it does headless. It plays on the wall clock, so one
// short level; --seconds is only a backstop should it not end.
TEST(WindowAutoplay, EndsAfterItsLevelsWithTheirTable) {
    if (access(kXvfbRun, X_OK) != 0) GTEST_SKIP() << kXvfbRun << " is missing: scripts/setup.sh window installs it";
    const std::string dir = test::MakeTempDir("window-autoplay");
    const ChildEnv noLeakChecks("ASAN_OPTIONS", WithoutLeakChecks());
    const CacheFolder cacheFolder;
    const ChildEnv cache("XDG_CACHE_HOME", cacheFolder.path);
    const auto r =
        test::RunProcess(kXvfbRun, {"-a", "-s", "-screen 0 720x1280x24", STACKSHOT_BINARY, "--autoplay", "--levels", "1",
                                    "--seconds", "120", "--prefs", dir + "/prefs.db", "--content", STACKSHOT_CONTENT_DIR});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("    1  won"), std::string::npos) << "no table of the level played: " << r.out << r.err;
}

// A moment of a replay is drawn as the run it recorded looked then: the same
// picture as the scripted run itself drawn at that moment, and another one
// a few seconds earlier.
TEST_F(WindowScreenshot, AReplaysMomentIsDrawnAsTheRecordedRunWasThen) {
    if (access(kXvfbRun, X_OK) != 0) GTEST_SKIP() << kXvfbRun << " is missing: scripts/setup.sh window installs it";
    const std::string dir = test::MakeTempDir("replay-screenshot");
    test::WriteFile(dir + "/run.script", "on LevelLoaded+0.5 press 360 640\n2 drag -90\n3 drag 40\n");
    const auto recorded = test::RunProcess(
        STACKSHOT_BINARY, {"--headless", "--seed", "3", "--seconds", "6", "--script", dir + "/run.script", "--prefs",
                           dir + "/a.db", "--content", STACKSHOT_CONTENT_DIR, "--record", dir + "/run.replay"});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const Picture scripted = ShootWith(
        {"--seed", "3", "--seconds", "5", "--script", dir + "/run.script", "--prefs", dir + "/b.db"}, dir + "/scripted.png");
    const Picture replayed = ShootWith({"--replay", dir + "/run.replay", "--seconds", "5"}, dir + "/replayed.png");
    const Picture earlier = ShootWith({"--replay", dir + "/run.replay", "--seconds", "1"}, dir + "/earlier.png");
    ASSERT_EQ(replayed.width, kWidth);
    ASSERT_EQ(replayed.height, kHeight);
    EXPECT_TRUE(replayed.rgb == scripted.rgb) << "the replay's moment differs from the scripted run's";
    EXPECT_FALSE(replayed.rgb == earlier.rgb) << "a moment four seconds earlier looks the same";
}

// The icon atlas kept in the cache folder: a later run takes it and draws the
// same menu to the byte, leaving the file as it was; a file that is not whole is
// not trusted: the icons are drawn again, into the same picture, and kept anew.
TEST_F(WindowScreenshot, TheKeptIconAtlasDrawsTheSameMenuAndADamagedOneIsDrawnAgain) {
    if (access(kXvfbRun, X_OK) != 0) GTEST_SKIP() << kXvfbRun << " is missing: scripts/setup.sh window installs it";
    const std::string dir = test::MakeTempDir("icon-cache"), kept = cacheFolder.path + "/stackshot/icon-atlas.bin";
    int run = 0;
    const auto shoot = [&] {
        const std::string name = dir + "/" + std::to_string(++run);
        return ShootWith({"--seconds", "2", "--prefs", name + ".db"}, name + ".png");
    };
    const auto fileId = [](const std::string& path) {
        struct stat st {};
        return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const Picture drawn = shoot();
    ASSERT_EQ(drawn.width, kWidth);
    const std::string bytes = test::ReadFile(kept);
    ASSERT_FALSE(bytes.empty()) << "no icon atlas kept at " << kept;
    const auto id = fileId(kept);
    EXPECT_TRUE(shoot().rgb == drawn.rgb) << "the kept atlas shows other icons";
    EXPECT_EQ(fileId(kept), id) << "the kept atlas was not taken: the icons were drawn again";

    std::string otherPixel = bytes;
    otherPixel[bytes.size() / 2] = static_cast<char>(otherPixel[bytes.size() / 2] ^ 0x40);
    const std::pair<const char*, std::string> damaged[] = {{"a pixel changed", otherPixel},
                                                           {"cut short", bytes.substr(0, bytes.size() - 100)}};
    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        test::WriteFile(kept, text);
        EXPECT_TRUE(shoot().rgb == drawn.rgb);
        EXPECT_TRUE(test::ReadFile(kept) == bytes) << "the icons drawn again were not kept";
    }
}

}  // namespace
}  // namespace stackshot::test
