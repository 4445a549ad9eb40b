#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

// A gift point: a model on a pedestal that, when the player walks into the point's trigger volume, opens
// the gift screen offering it for a rewarded video; a watched video grants it (Get). The point offers
// again at every entry for as long as its volume is active.
class GetPointP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "GetPointP"; }

    // The visible group, hidden once the pickup is taken; it holds the trigger volume too where the point
    // must stop offering then.
    engine::Ref<engine::GameObject> main;
    // Where the model is created; this object when unset.
    engine::Ref<engine::Transform> modelParent;

    // What the gift screen shows. Name is the offer's name, not the object's.
    virtual int Price() const = 0;
    virtual std::string ID() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
    virtual std::string Avatar() const = 0;
    // Set-up when the component starts.
    virtual void Init() {}
    // Grants the pickup.
    virtual void Get() {}

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    engine::Transform& ModelParent() const;
    void HideMain();
    // The error for a point that has nothing to offer, naming `field`.
    void ReportMissing(const char* field) const;

  private:
    void OpenGift();
};
