#pragma once
// A runtime with one loaded scene holding a canvas, and builders for UI objects.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

namespace stackshot::test {
using namespace engine;

struct UIScene {
    Runtime rt;
    Canvas* canvas = nullptr;

    explicit UIScene(int width = 720, int height = 1280) {
        Screen::SetSize(width, height);
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
        canvas = &GameObject::Create("Canvas").AddComponent<Canvas>();
    }
    Input& input() { return rt.Service<Input>(); }
    void Step() { rt.Step(1.0f / 60); }

    // A rect object under `parent` (the canvas when null), centered by default.
    GameObject& Make(const std::string& name, Vector2 size, Vector2 position = {}, GameObject* parent = nullptr) {
        GameObject& go = GameObject::Create(name, parent ? &parent->transform() : &canvas->transform());
        auto& r = go.AddComponent<UIRect>();
        r.sizeDelta = size;
        r.SetAnchoredPosition(position);
        return go;
    }
    // Taps at `p` over two frames, as a finger would: pressed, then released.
    void Tap(Vector2 p) {
        input().PointerDown(p);
        input().PointerUp();
        Step();
        Step();
    }
};

}  // namespace stackshot::test
