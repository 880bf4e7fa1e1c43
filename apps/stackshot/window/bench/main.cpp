// Frame time of a full level drawn by the real renderer: a track with rails,
// gates with labels, amphora stacks, enemies, coins, speed bands, a tower of
// stickmen and a finish field of hexagons (a few thousand items), seen by a
// camera that runs down the track. Needs a display; under Xvfb:
//   xvfb-run -a -s "-screen 0 720x1280x24" build/stackshot_framebench [--frames N] [--samples N] [--png FILE]
// (--png writes the last frame, to see what was measured).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/PngWriter.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/SceneView.h"
#include "engine/render/TextMesh.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace engine;

struct Level {
    std::vector<std::unique_ptr<Material>> materials;
    int items = 0;

    Material& Paint(int rgb, const char* texture = "", float alpha = 1) {
        auto& m = *materials.emplace_back(std::make_unique<Material>());
        m.color = Color::FromRgb(rgb, alpha);
        m.texture = texture;
        return m;
    }
    MeshRenderer& Put(MeshKind kind, Material& m, Vector3 at, Vector3 size, Transform* parent = nullptr) {
        auto& go = GameObject::Create("item", parent);
        go.transform().SetLocalPosition(at);
        auto& r = go.AddComponent<MeshRenderer>(kind, &m);
        r.meshScale = size;
        ++items;
        return r;
    }
};

// Returns the tower, which runs down the track in front of the camera.
Transform& Build(Level& l, float length) {
    Material& track = l.Paint(0xeef3f7);
    Material& rail = l.Paint(0xff9f43);
    Material& post = l.Paint(0xdfe6e9);
    Material& green = l.Paint(0x2ecc71, "", 0.75f);
    Material& red = l.Paint(0xe74c3c, "", 0.75f);
    Material& plank = l.Paint(0xb9814f, "stripes");
    Material& amphora = l.Paint(0xe17055);
    Material& coin = l.Paint(0xffd32a);
    Material& band = l.Paint(0x39d98a, "chevrons");
    Material& skin = l.Paint(0x74b9ff);
    Material& enemy = l.Paint(0xd63031);
    Material& hexA = l.Paint(0x3aa0ff);
    Material& hexB = l.Paint(0x4cd964);
    Material& ground = l.Paint(0x7bed9f, "checker");

    l.Put(MeshKind::Plane, ground, {0, -0.6f, length * 0.5f}, {200, 1, length + 200});
    l.Put(MeshKind::Box, track, {0, -0.25f, length * 0.5f}, {8, 0.5f, length});
    for (float z = 0; z < length; z += 4) {
        l.Put(MeshKind::Box, rail, {-4.2f, 0.2f, z}, {0.4f, 0.4f, 3.8f});
        l.Put(MeshKind::Box, rail, {4.2f, 0.2f, z}, {0.4f, 0.4f, 3.8f});
    }
    for (int g = 0; g < 60; ++g) {
        const float z = 20 + static_cast<float>(g) * 5.5f;
        const float x = g % 2 ? 2 : -2;
        l.Put(MeshKind::Cylinder, post, {x - 1.8f, 1.5f, z}, {0.3f, 3, 0.3f});
        l.Put(MeshKind::Cylinder, post, {x + 1.8f, 1.5f, z}, {0.3f, 3, 0.3f});
        l.Put(MeshKind::Box, g % 3 ? green : red, {x, 1.5f, z}, {3.4f, 2.6f, 0.1f});
        for (int p = 0; p < 3; ++p) l.Put(MeshKind::Box, plank, {x, 0.4f + p * 0.5f, z - 0.6f}, {3.4f, 0.4f, 0.2f});
        auto& label = GameObject::Create("label");
        label.transform().SetLocalPosition({x, 1.6f, z - 0.1f});
        label.AddComponent<TextMesh>(g % 3 ? "+12" : "-5").characterSize = 0.9f;
    }
    for (int a = 0; a < 40; ++a) {
        const float z = 30 + static_cast<float>(a) * 8;
        for (int k = 0; k < 6; ++k)
            l.Put(k % 2 ? MeshKind::Sphere : MeshKind::Cylinder, amphora, {-3 + (k % 3) * 0.8f, 0.5f + (k / 3) * 0.9f, z},
                  {0.7f, 0.8f, 0.7f});
    }
    for (int e = 0; e < 40; ++e) {
        const float z = 40 + static_cast<float>(e) * 7, x = static_cast<float>(e % 5) - 2;
        l.Put(MeshKind::Capsule, enemy, {x, 0.9f, z}, {0.5f, 1.2f, 0.5f});
        l.Put(MeshKind::Sphere, enemy, {x, 1.75f, z}, {0.45f, 0.45f, 0.45f});
        for (int limb = 0; limb < 4; ++limb)
            l.Put(MeshKind::Capsule, enemy, {x + (limb % 2 ? 0.3f : -0.3f), limb < 2 ? 0.35f : 1.1f, z}, {0.16f, 0.6f, 0.16f});
    }
    for (int c = 0; c < 800; ++c) {
        const float z = 10 + static_cast<float>(c) * 0.4f, x = static_cast<float>(c % 7) - 3;
        auto& r = l.Put(MeshKind::Cylinder, coin, {x, 0.6f, z}, {0.5f, 0.08f, 0.5f});
        r.transform().SetLocalEulerAngles({90, 0, 0});
    }
    for (int b = 0; b < 12; ++b) l.Put(MeshKind::Plane, band, {0, 0.01f, 25 + b * 28.0f}, {7.5f, 1, 6});
    for (int row = 0; row < 50; ++row)
        for (int col = 0; col < 12; ++col)
            l.Put(MeshKind::HexPrism, (row + col) % 2 ? hexA : hexB,
                  {-4.4f + col * 0.8f + (row % 2) * 0.4f, 0.3f + row * 0.03f, length - 40 + row * 0.7f}, {0.8f, 0.6f, 0.8f});

    auto& tower = GameObject::Create("Tower");
    for (int s = 0; s < 30; ++s) {
        const float y = 0.3f + s * 1.6f * 0.25f;
        const float x = static_cast<float>(s % 3 - 1) * 0.7f;
        l.Put(MeshKind::Capsule, skin, {x, y + 0.5f, 0}, {0.35f, 0.8f, 0.35f}, &tower.transform());
        l.Put(MeshKind::Sphere, skin, {x, y + 1.05f, 0}, {0.32f, 0.32f, 0.32f}, &tower.transform());
    }
    auto& fx = GameObject::Create("Sparks", &tower.transform());
    auto& ps = fx.AddComponent<ParticleSystem>();
    ps.emissionRate = 120;
    ps.startLifetime = 1;
    ps.startSize = 0.3f;
    ps.startColor = Color::FromRgb(0xffeaa7);
    ps.maxParticles = 256;

    auto& sun = GameObject::Create("Sun");
    sun.transform().SetLocalEulerAngles({50, -30, 0});
    sun.AddComponent<Light>();
    return tower.transform();
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600, samples = 0;
    std::string png;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--frames") frames = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--samples") samples = std::max(0, std::atoi(argv[i + 1]));
        else if (a == "--png") png = argv[i + 1];
    }
    try {
        engine::platform::Window window({720, 1280, "Stackshot frame bench", true, false, false, samples});
        Runtime rt;
        rt.scenes().SetBuildList({"Bench"});
        rt.scenes().LoadScene("Bench");
        Screen::SetSize(window.framebufferWidth(), window.framebufferHeight());
        Level level;
        const float length = 360;
        Transform& tower = Build(level, length);
        auto& camGo = GameObject::Create("Camera");
        camGo.SetTag(Camera::kMainTag);
        auto& cam = camGo.AddComponent<Camera>();
        cam.backgroundColor = Color::FromRgb(0x4fb6ff);

        gl::Renderer renderer;
        RenderList list;
        list.Reserve(4096);
        std::vector<double> times, wholeFrames;
        const int warmup = 30;
        auto frameStart = std::chrono::steady_clock::now();
        for (int f = 0; f < frames + warmup; ++f) {
            const float z = std::fmod(static_cast<float>(f) * 0.25f, length - 60);
            camGo.transform().SetLocalPosition({0, 9, z - 11});
            camGo.transform().SetLocalEulerAngles({28, 0, 0});
            tower.SetLocalPosition({0, 0, z + 4});
            rt.Step(1.0f / 60);
            const auto start = std::chrono::steady_clock::now();
            ExtractSceneView(list);
            renderer.Render(list, nullptr, window.framebufferWidth(), window.framebufferHeight());
            glFinish();
            const auto end = std::chrono::steady_clock::now();
            if (!png.empty() && f + 1 == frames + warmup) {
                std::vector<uint8_t> pixels(static_cast<size_t>(window.framebufferWidth() * window.framebufferHeight() * 4));
                glReadPixels(0, 0, window.framebufferWidth(), window.framebufferHeight(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
                platform::WritePng(png, window.framebufferWidth(), window.framebufferHeight(), pixels);
            }
            window.SwapBuffers();
            window.PollEvents();
            const auto frameEnd = std::chrono::steady_clock::now();
            if (f >= warmup) {
                times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
                wholeFrames.push_back(std::chrono::duration<double, std::milli>(frameEnd - frameStart).count());
            }
            frameStart = frameEnd;
        }
        const auto& s = renderer.stats();
        std::printf("items %d (last frame: %zu instances drawn, %zu culled, %zu triangles, %d draw calls)\n", level.items,
                    s.instances, s.culled, s.triangles, s.drawCalls);
        std::printf("%d frames at %dx%d, %d samples asked for\n", frames, window.framebufferWidth(),
                    window.framebufferHeight(), samples);
        auto report = [](const char* what, const std::vector<double>& v) {
            double sum = 0;
            for (double t : v) sum += t;
            std::printf("%-40s mean %6.2f  p50 %6.2f  p95 %6.2f  max %6.2f ms\n", what, sum / static_cast<double>(v.size()),
                        Percentile(v, 0.5), Percentile(v, 0.95), Percentile(v, 1.0));
        };
        report("render (extract, draw, finish):", times);
        report("whole frame (step, render, present):", wholeFrames);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stackshot_framebench: %s\n", e.what());
        return 1;
    }
    return 0;
}
