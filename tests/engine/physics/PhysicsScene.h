#pragma once
// A runtime with one loaded scene, builders for collider objects, and a recorder
// of contact callbacks ("a.Enter(b)": object a was told it entered b's trigger
// contact; "a.Hit(b)", "a.Touch(b)", "a.Part(b)": the enter, stay and exit of a
// solid contact with b).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace stackshot::test {
using namespace engine;

using Calls = std::vector<std::string>;

struct Recorder : Component {
    explicit Recorder(Calls& calls) : log(&calls) {}
    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }
    void OnCollisionEnter(const Collision& c) override { Note("Hit", *c.collider); }
    void OnCollisionStay(const Collision& c) override { Note("Touch", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("Part", *c.collider); }
    void Note(const char* what, Collider& other) {
        log->push_back(gameObject().name() + "." + what + "(" + other.gameObject().name() + ")");
    }
    Calls* log;
};

struct PhysicsScene {
    Calls calls;  // outlives the runtime: unloading the scene reports exits
    Runtime rt;

    PhysicsScene() {
        rt.scenes().SetBuildList({"Main"});
        rt.scenes().LoadScene("Main");
    }
    PhysicsWorld& world() { return PhysicsWorld::Of(rt); }
    float dt() { return rt.clock().fixedDeltaTime; }
    // Frames of exactly one fixed step each.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt.Step(dt());
    }
    // Enough steps for still colliders to settle in the broad phase.
    void Settle() { Step(static_cast<int>(BroadPhase::kSettleSteps) + 2); }
    Calls Take() { return std::exchange(calls, {}); }

    GameObject& Object(const std::string& name, Vector3 position, GameObject* parent = nullptr) {
        GameObject& go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        go.transform().SetPosition(position);
        go.AddComponent<Recorder>(calls);
        return go;
    }
    BoxCollider& Box(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}, bool trigger = true,
                     GameObject* parent = nullptr) {
        auto& box = Object(name, position, parent).AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return box;
    }
    // A kinematic body on the collider's object, for solid contacts.
    template <class C>
    C& WithBody(C& collider) {
        auto& body = collider.gameObject().template AddComponent<Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        return collider;
    }
    SphereCollider& Sphere(const std::string& name, Vector3 position, float radius, bool trigger = true) {
        auto& sphere = Object(name, position).AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetIsTrigger(trigger);
        return sphere;
    }
};

struct PhysicsTest : ::testing::Test, PhysicsScene {};

}  // namespace stackshot::test
