#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

// Records the trigger calls its object receives as "<object>.Enter:<other object>", held to the contract
// of a contact.
class TriggerLog : public engine::Component {
  public:
    EventRecorder* events = nullptr;
    void OnTriggerEnter(engine::Collider& other) override { Note(EventRecorder::Contact::Enter, other); }
    void OnTriggerStay(engine::Collider& other) override { Note(EventRecorder::Contact::Stay, other); }
    void OnTriggerExit(engine::Collider& other) override { Note(EventRecorder::Contact::Exit, other); }

  private:
    void Note(EventRecorder::Contact call, engine::Collider& other) {
        if (events) events->Record(call, Name(), other.Name());
    }
};

// The test world with the physics step installed, and builders for small test levels.
class PhysicsTestWorld : public ::testing::Test, public TestWorld {
  protected:
    explicit PhysicsTestWorld(engine::EngineSettings settings = {}) : TestWorld(settings) {
        engine::PhysicsWorld::Install(engine);
    }
    // Frames of one physics step each, so that steps can be counted in frames.
    static engine::EngineSettings OneStepPerFrame() {
        engine::EngineSettings settings;
        settings.fps = 50;
        return settings;
    }

    // A wide floor whose top is at height `top`.
    static engine::BoxCollider* Floor(float top = 0.f) {
        return Box("Floor", {0.f, top - 0.5f, 0.f}, {40.f, 1.f, 40.f});
    }
    // A controller of radius 0.5 and height 2 whose capsule bottom is at `feet`.
    static engine::CharacterController* Controller(const engine::Vector3& feet) {
        engine::GameObject* object = engine::GameObject::Create("Player");
        object->transform().SetPosition(feet);
        auto* controller = object->AddComponent<engine::CharacterController>();
        controller->center = {0.f, 1.f, 0.f};
        return controller;
    }
    static engine::MeshCollider* Mesh(const std::string& name, std::vector<engine::Vector3> vertices,
                                      std::vector<int> indices) {
        auto* mesh = engine::GameObject::Create(name)->AddComponent<engine::MeshCollider>();
        mesh->SetMesh(std::move(vertices), std::move(indices));
        return mesh;
    }
    // Lets the controller fall onto what is under it and settle.
    static void Land(engine::CharacterController& controller) {
        for (int i = 0; i < 5; ++i)
            controller.Move({0.f, -0.5f, 0.f});
    }
    // One frame of the engine, then one game move of the controller, as the player does.
    void Walk(engine::CharacterController& controller, const engine::Vector3& velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick();
            controller.Move((velocity + engine::Vector3(0.f, -1.f, 0.f)) * engine::Time::DeltaTime());
        }
    }
};
