#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Affine 3D transform (rotation and scale in the 3x3 part, then translation).
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    static Affine TRS(Vec3 position, Quat rotation, Vec3 scale);
    Affine operator*(const Affine& o) const;
    Vec3 Point(Vec3 p) const;
    Vec3 Direction(Vec3 d) const;  // no translation
    Affine Inverse() const;
};

// Position, rotation and scale of a GameObject, relative to its parent. World values are derived
// on demand and cached until this transform or an ancestor changes.
class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return gameObject_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees);
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;  // world
    void SetPosition(Vec3 world);
    void Translate(Vec3 worldDelta);
    Quat rotation() const;  // world
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().ToEuler(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    // World scale as the product of local scales down the chain (signs kept, so a mirrored
    // parent shows as a negative x).
    Vec3 lossyScale() const;

    const Affine& localToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return localToWorld().Point(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return localToWorld().Inverse().Point(world); }

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale when worldPositionStays (the default);
    // setting the parent an object already has does nothing at all.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(index); }
    Transform* Find(std::string_view childName) const;  // direct children, by name
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    Transform* root();

    // Bumped whenever the world transform of this object may have changed.
    uint64_t version() const { return version_; }

    // One observer for the whole process (the physics system): told when a transform whose
    // notifyChanges flag is set, or one below it, changes.
    using ChangeObserver = void (*)(Transform&);
    static void SetChangeObserver(ChangeObserver observer);
    void SetNotifyChanges(bool notify) { notifyChanges_ = notify; }
    bool notifyChanges() const { return notifyChanges_; }

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void DetachFromParent();

    GameObject& gameObject_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Affine world_;
    mutable bool worldDirty_ = true;
    bool notifyChanges_ = false;
    uint64_t version_ = 1;
};

}  // namespace engine
