/*
 * Keeps each transform's local position, rotation and scale, and derives its world matrix only
 * when asked. Changes travel down: a setter stores local values and MarkDirty flags the whole
 * subtree. Reads travel up: localToWorld rebuilds stale matrices through the parents and caches
 * them. World-space setters convert into the parent's space and then use the local ones.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
Transform::ChangeObserver gObserver = nullptr;
// Shared by all transforms, so each MarkDirty hands out a number that no other transform has had.
uint64_t gVersionCounter = 1;
}  // namespace

// The matrix columns are the rotated axes times their scale, so a point is scaled first, then
// rotated, then moved. Without rotation, scale (2, 3, 1) and p (5, 0, 0) take (1, 1, 0) to (7, 3,
// 0). The identity path writes only the diagonal and relies on a default Affine being zero
// elsewhere.
Affine Affine::TRS(Vec3 p, Quat q, Vec3 s) {
    Affine a;
    if (q.IsIdentity()) {  // nearly every object in a 2D level
        a.m[0][0] = s.x;
        a.m[1][1] = s.y;
        a.m[2][2] = s.z;
        a.t = p;
        return a;
    }
    Vec3 cx = q.Rotate({1, 0, 0}) * s.x;
    Vec3 cy = q.Rotate({0, 1, 0}) * s.y;
    Vec3 cz = q.Rotate({0, 0, 1}) * s.z;
    a.m[0][0] = cx.x;
    a.m[1][0] = cx.y;
    a.m[2][0] = cx.z;
    a.m[0][1] = cy.x;
    a.m[1][1] = cy.y;
    a.m[2][1] = cy.z;
    a.m[0][2] = cz.x;
    a.m[1][2] = cz.y;
    a.m[2][2] = cz.z;
    a.t = p;
    return a;
}

// The product applies `o` first and then this one, hence parent * local in localToWorld.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    r.t = Point(o.t);
    return r;
}

Vec3 Affine::Point(Vec3 p) const {
    return Direction(p) + t;
}

Vec3 Affine::Direction(Vec3 d) const {
    return {m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z,
            m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
            m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z};
}

// Cofactors over the determinant, then the translation turned back through the inverted matrix.
// With scale 2 and t (4, 0, 0) the inverse has scale 0.5 and t (-2, 0, 0), so 10 goes back to 3.
Affine Affine::Inverse() const {
    Affine r;
    float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (std::fabs(det) < 1e-12f) {
        // A zero scale collapses the space; map everything onto the origin of this transform.
        r.m[0][0] = r.m[1][1] = r.m[2][2] = 0;
        r.t = {};
        return r;
    }
    float inv = 1.0f / det;
    r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
    r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    r.t = -r.Direction(t);
    return r;
}

void Transform::SetChangeObserver(ChangeObserver observer) {
    gObserver = observer;
}

// Walks the whole subtree even where it is already dirty, because every descendant needs a new
// version and its own observer call.
void Transform::MarkDirty() {
    version_ = ++gVersionCounter;
    // Descendants move with us, and the observer tracks colliders anywhere below.
    worldDirty_ = true;
    // Called after this transform is flagged, so the observer reads the new world matrix; the
    // children are flagged only afterwards.
    if (notifyChanges_ && gObserver) gObserver(*this);
    for (Transform* child : children_)
        child->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    // The angles are kept as given, so 370 degrees reads back as 370; SetLocalRotation has to
    // derive them from the quaternion instead.
    localEuler_ = degrees;
    localRotation_ = Quat::Euler(degrees);
    MarkDirty();
}

void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q;
    localEuler_ = q.ToEuler();
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkDirty();
}

// Checking only this flag is enough, since MarkDirty on a parent also flags everything below it.
// The reference is to the cached matrix, whose contents change when a later call rebuilds it.
const Affine& Transform::localToWorld() const {
    if (worldDirty_) {
        Affine local = Affine::TRS(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    return localToWorld().t;
}

void Transform::SetPosition(Vec3 world) {
    // Under an unrotated parent at x 10 with scale 2, world x 14 becomes local x 2. A parent with
    // zero scale gives local zero, from Inverse's collapsed case.
    SetLocalPosition(parent_ ? parent_->localToWorld().Inverse().Point(world) : world);
}

void Transform::Translate(Vec3 worldDelta) {
    if (!parent_) return SetLocalPosition(localPosition_ + worldDelta);
    SetPosition(position() + worldDelta);
}

// Composed from the quaternions up the chain on each call, not taken from the matrix, where scale
// is mixed in.
Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat world) {
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

// Multiplies scales axis by axis and ignores rotation, so it is inexact below a rotated, unevenly
// scaled parent.
Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Only unlinks: marking dirty and telling the game object are left to the caller, as SetParent
// does.
void Transform::DetachFromParent() {
    if (!parent_) return;
    // From the back: a tree is torn down last child first, which makes each removal O(1).
    auto& siblings = parent_->children_;
    auto it = std::find(siblings.rbegin(), siblings.rend(), this);
    // A reverse iterator's base() is one past its element, so next(it).base() points at the
    // element itself.
    if (it != siblings.rend()) siblings.erase(std::next(it).base());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts the transform itself, so parenting to itself is refused here too.
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // Read before detaching, as all three depend on the old parent. When worldPositionStays is
    // false they go unused and the local values carry over, so the object moves into the new
    // parent's space.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->localToWorld().Inverse().Point(worldPos);
            localRotation_ = parent_->rotation().Inverse() * worldRot;
            Vec3 ps = parent_->lossyScale();
            // World scale 6 under a parent scale of 2 becomes 3; under a parent scale near 0 it
            // stays 6 rather than dividing by zero.
            auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
            localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y),
                           div(worldScale.z, ps.z)};
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
        localEuler_ = localRotation_.ToEuler();
    }
    // The fields above were written directly, so this one call covers them all, and it comes
    // before OnParentChanged so that sees fresh matrices.
    MarkDirty();
    gameObject_.OnParentChanged();
}

// Looks at direct children only and returns the first match in sibling order, or null.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_)
        if (child->gameObject().name() == childName) return child;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject_.RootIndex();
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Sibling order has no part in the matrices, so nothing is marked dirty; roots are ordered through
// the game object.
void Transform::SetAsLastSibling() {
    if (!parent_) return gameObject_.MoveRoot(true);
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.push_back(this);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return gameObject_.MoveRoot(false);
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.insert(s.begin(), this);
}

// True for the transform itself; a null ancestor gives false, as the walk ends before comparing
// null.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

}  // namespace engine
