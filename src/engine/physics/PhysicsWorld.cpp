/*
 * Keeps a Box2D world in step with the scene. Each fixed step carries moved transforms, changed
 * shapes and pending forces into Box2D, steps it, writes the poses back, compares the pairs that
 * touch now with those of the step before, and calls the components about the differences. The
 * `touching` list left behind feeds the next comparison, the area effectors and the IsTouching
 * queries, which therefore answer for the last step. Ray and point queries run Sync first and so
 * see transforms moved since then. Setters mostly mark things dirty, and the next Sync does the
 * work.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/QuickOverlap.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeList.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {
// The same key for either order of the two ids: the smaller goes to the high half, so (7, 3) and
// (3, 7) both give 3 << 32 | 7. Sorting by key sorts by the lower id first, and Purge takes the
// halves apart again.
uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (uint64_t(a) << 32) | b;
}
// Rebuild stores the collider in each fixture it makes. A body's user data holds a Rigidbody2D
// instead, so the two must not be mixed up.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
b2Vec2 B(Vector2 v) { return {v.x, v.y}; }
Vector2 V(b2Vec2 v) { return {v.x, v.y}; }
b2BodyType Map(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}
// "No limit" for a ray: far beyond the field, near enough for float precision of the hit point.
constexpr float kUnlimitedRay = 1000.0f;
} // namespace

// The world's filter and listener in one object, so that the callbacks reach the ignored pairs and
// the list of begun contacts directly. Box2D keeps plain pointers to it, so it must stay at one
// address for as long as the world lives.
struct PhysicsWorld::Impl : public b2ContactFilter, public b2ContactListener {
    explicit Impl(PhysicsWorld* s) : self(s) {
        world.SetContactFilter(this);
        world.SetContactListener(this);
        world.SetAllowSleeping(false); // moved transforms and rebuilt shapes must always be seen
    }

    PhysicsWorld* self;
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<AreaEffector2D*> effectors;
    // Holds PairKeys of ids rather than pointers. Purge drops the entries of a collider that goes
    // away.
    std::unordered_set<uint64_t> ignored;
    // Set when a body is added or removed. Any collider may then have a different nearest body, so
    // the next Sync marks all of them dirty.
    bool bodiesChanged = false;
    // Refiltered proxies: Box2D may pair them only at the end of the next step, after its own overlap tests,
    // so that step's trigger pairs are all tested afresh.
    bool proxiesTouched = false;
    // Counts the steps that return early with nothing to simulate too.
    long steps = 0;

    struct Pair {
        uint64_t key;
        Collider2D* a; // lower id
        Collider2D* b;
        bool trigger;
        b2Contact* contact; // one contact of the pair (valid right after the step only)
    };
    // Both are sorted by key with one entry per pair. FindPairs fills `next`, compares it with
    // `touching` and swaps them, so the two vectors keep their memory from step to step.
    std::vector<Pair> touching, next;

    // A solid contact that began during the step, seen before the solver changed the velocities.
    struct Begin {
        uint64_t key;
        Collider2D* a;
        Collider2D* b;
        int count;
        Vector2 points[2];
        float separations[2];
        Vector2 normal;      // from a towards b
        Vector2 relative[2]; // velocity of b minus velocity of a at each point
    };
    std::vector<Begin> begins;

    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        Collider2D* a;
        Collider2D* b;
        int begin; // index into begins, or -1
        b2Contact* contact;
    };
    // Filled by FindPairs and emptied by Deliver, so that no component is called while the pair
    // lists are being compared.
    std::vector<Event> events;

    ShapeList scratch;
    // Bodies whose shapes were edited in place during the current Sync, each listed once. Sync
    // empties it before returning, so no pointer stays here long enough for its body to be
    // destroyed.
    std::vector<b2Body*> resync;
    std::vector<Rigidbody2D*> effected;

    // --- Box2D callbacks -------------------------------------------------------------------------------

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return false;
        // The layer is the one cached by the last sync, not the object's current one. SyncCollider
        // updates it and refilters together, so existing contacts and new ones are judged by the
        // same layer.
        if (Physics2D::GetIgnoreLayerCollision(a->_rt.layer, b->_rt.layer)) return false;
        return ignored.empty() || !ignored.count(PairKey(a->_id, b->_id));
    }

    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) return; // overlaps are worked out after the step
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (!a || !b) return;
        uint64_t key = PairKey(a->_id, b->_id);
        // A collider with several shapes can begin several contacts with the same partner in one
        // step. Only the first is kept, which gives at most one collision event per pair.
        for (auto& g : begins)
            if (g.key == key) return;
        Begin g{key, a, b, 0, {}, {}, {}, {}};
        Describe(contact, g);
        begins.push_back(g);
    }

    // Fills everything but the key and the colliders. Box2D's normal points from fixture A to
    // fixture B, so `g.a` must be A's collider. That is the contact's order and not the id order
    // used by Pair, which is why MakeCollision checks which side it is on.
    static void Describe(b2Contact* contact, Begin& g) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        b2Body* ba = contact->GetFixtureA()->GetBody();
        b2Body* bb = contact->GetFixtureB()->GetBody();
        g.count = std::min(contact->GetManifold()->pointCount, 2);
        g.normal = V(wm.normal);
        for (int i = 0; i < g.count; ++i) {
            g.points[i] = V(wm.points[i]);
            g.separations[i] = wm.separations[i];
            // Velocities at the point itself, so the spin of either body counts: a wheel turning
            // on the spot still has a relative velocity at its rim.
            g.relative[i] = V(bb->GetLinearVelocityFromWorldPoint(wm.points[i]) -
                              ba->GetLinearVelocityFromWorldPoint(wm.points[i]));
        }
        // This also guarantees a count of at least one, which MakeCollision relies on when it
        // reads contact 0. Centres at (0, 0) and (2, 0) give the point (1, 0) and the normal (1,
        // 0).
        if (g.count == 0) { // no manifold point: use the centres
            Vector2 pa = V(ba->GetWorldCenter()), pb = V(bb->GetWorldCenter());
            g.count = 1;
            g.points[0] = (pa + pb) * 0.5f;
            g.separations[0] = 0;
            g.normal = (pb - pa).normalized();
            g.relative[0] = V(bb->GetLinearVelocity() - ba->GetLinearVelocity());
        }
    }

    // --- bodies and fixtures ---------------------------------------------------------------------------

    void ApplyMass(Rigidbody2D* rb) {
        // Called again whenever fixtures, densities or the body's type change, since Box2D then
        // works the mass out from the densities and overwrites one set here.
        rb->_rt.massDirty = false;
        b2Body* b = rb->_rt.body;
        if (!b || b->GetType() != b2_dynamicBody) return;
        b->ResetMassData();
        // With automatic mass the figures just summed from the fixtures' densities are final.
        // Otherwise they only supply the centre and the distribution, and are scaled to the wanted
        // mass below.
        if (rb->_useAutoMass) return;
        b2MassData md;
        b->GetMassData(&md);
        float cc = b2Dot(md.center, md.center);
        // Box2D gives the inertia about the body's origin. It is moved to the centre of mass,
        // scaled with the mass and moved back: mass 2, centre 1 away and inertia 3 leave 1 about
        // the centre; for a wanted mass of 6 that becomes 1 * 3 + 6 * 1 = 9.
        float centreI = md.I - md.mass * cc;
        // Fixtures without any mass, such as edges, would otherwise lead to a division by zero.
        float k = md.mass > 0 ? rb->_mass / md.mass : 1.0f;
        md.mass = rb->_mass;
        md.I = centreI > 0 ? centreI * k + md.mass * cc : 0.0f;
        b->SetMassData(&md);
    }

    // Must run while the collider still names the body and the Rigidbody2D its fixtures belong to:
    // the first is needed to destroy them, the second to have the old body weighed again. Callers
    // change those two fields afterwards.
    void DetachFixtures(Collider2D* c) {
        for (b2Fixture* f : c->_rt.fixtures)
            c->_rt.body->DestroyFixture(f);
        c->_rt.fixtures.clear();
        if (c->_rt.rigidbody) c->_rt.rigidbody->_rt.massDirty = true;
    }

    void DestroyOwnStatic(Collider2D* c) {
        if (!c->_rt.ownStatic) return;
        // Destroying a body frees its fixtures as well, so they are detached first and the
        // collider's list keeps no dangling pointers.
        if (c->_rt.body == c->_rt.ownStatic) {
            DetachFixtures(c);
            c->_rt.body = nullptr;
        }
        world.DestroyBody(c->_rt.ownStatic);
        c->_rt.ownStatic = nullptr;
    }

    // Makes the Box2D body from the component's settings and its transform's present pose. It
    // attaches no colliders: `bodiesChanged` makes the next Sync look for each collider's body
    // again. Does nothing when the body already exists.
    void AddBody(Rigidbody2D* rb) {
        if (rb->_rt.body) return;
        rb->_rt.world = self;
        Transform& t = rb->transform();
        Vector3 p = t.position();
        b2BodyDef def;
        def.type = Map(rb->_bodyType);
        def.position = {p.x, p.y};
        def.angle = t.eulerAngles().z * Mathf::Deg2Rad;
        // RemoveBody stores the last velocities in the component, so a body taken out and put back
        // carries on at the same speed.
        def.linearVelocity = B(rb->_velocity);
        def.angularVelocity = rb->freezeRotation() ? 0.0f : rb->_angularVelocity * Mathf::Deg2Rad;
        def.linearDamping = rb->_drag;
        def.angularDamping = rb->_angularDrag;
        def.fixedRotation = rb->freezeRotation();
        def.bullet = rb->_collisionMode == CollisionDetectionMode2D::Continuous;
        def.enabled = rb->_simulated;
        def.gravityScale = rb->_gravityScale;
        def.allowSleep = false;
        // Tells this body from a collider's own static body, whose user data stays zero. Still
        // depends on that difference.
        def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
        rb->_rt.body = world.CreateBody(&def);
        // The pose was just taken from the transform, so SyncBody has nothing to do until the
        // transform changes again.
        rb->_rt.syncedVersion = t.version();
        rb->_rt.frozenPosition = {p.x, p.y};
        ApplyMass(rb);
        // The body has no fixtures yet. With the flag set, Sync weighs it again after its
        // colliders have been attached.
        rb->_rt.massDirty = true;
        bodies.push_back(rb);
        bodiesChanged = true;
    }

    void RemoveBody(Rigidbody2D* rb) {
        b2Body* b = rb->_rt.body;
        if (!b) return;
        // Saved before the body goes, in the component's units: Box2D turns in radians per second,
        // the component in degrees.
        rb->_velocity = V(b->GetLinearVelocity());
        rb->_angularVelocity = b->GetAngularVelocity() * Mathf::Rad2Deg;
        // Lets go of every collider on this body before Box2D frees the fixtures with it. The next
        // Sync hangs each on a body further up, or on a static one of its own.
        for (Collider2D* c : colliders)
            if (c->_rt.body == b) {
                DetachFixtures(c);
                c->_rt.body = nullptr;
                c->_rt.rigidbody = nullptr;
                c->_rt.dirty = true;
            }
        world.DestroyBody(b);
        rb->_rt.body = nullptr;
        std::erase(bodies, rb);
        bodiesChanged = true;
    }

    // Takes the collider out of the simulation but leaves its pairs in `touching`. Its contacts
    // are gone, so the next FindPairs reports a trigger exit for its trigger pairs. For a
    // component being removed, Purge deletes the pairs too and no exit is sent.
    void RemoveCollider(Collider2D* c) {
        if (!c->_rt.registered) return;
        if (c->_rt.body) DetachFixtures(c);
        DestroyOwnStatic(c);
        c->_rt.body = nullptr;
        c->_rt.rigidbody = nullptr;
        c->_rt.registered = false;
        c->_rt.dirty = true;
        std::erase(colliders, c);
    }

    void BodySettingsChanged(Rigidbody2D* rb) {
        b2Body* b = rb->_rt.body;
        if (!b) return;
        // Changing the type or the fixed rotation makes Box2D recompute the mass from the
        // densities, so ApplyMass has to come after both.
        if (b->GetType() != Map(rb->_bodyType)) b->SetType(Map(rb->_bodyType));
        if (b->IsFixedRotation() != rb->freezeRotation()) b->SetFixedRotation(rb->freezeRotation());
        for (Collider2D* c : colliders)
            if (c->_rt.rigidbody == rb) c->_rt.dirty = true; // materials may come from the body
        ApplyMass(rb);
    }

    // The tolerance absorbs the rounding from undoing the body's rotation, which would otherwise
    // rebuild the shape of a moving child at every step. The second matrix is the one of the last
    // rebuild, so small drifts add up instead of going unseen: at 4e-6 per step the third step
    // differs by 1.2e-5 and rebuilds.
    static bool Near(const float* a, const float* b) {
        for (int i = 0; i < 6; ++i)
            if (std::fabs(a[i] - b[i]) > 1e-5f) return false;
        return true;
    }

    static void SetMaterial(b2Fixture* f, float fr, float bo, float density) {
        if (f->GetFriction() == fr && f->GetRestitution() == bo && f->GetDensity() == density) return;
        f->SetFriction(fr);
        f->SetRestitution(bo);
        f->SetDensity(density);
        // A Box2D contact stores its mixed friction and restitution when it is made. Without the
        // reset, contacts that already exist would go on with the old surface.
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next)
            if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) {
                e->contact->ResetFriction();
                e->contact->ResetRestitution();
            }
    }

    static void Fill(const ShapeList::Shape& s, b2CircleShape& circle, b2PolygonShape& poly,
                     b2EdgeShape& edge) {
        switch (s.kind) {
        case ShapeList::Circle:
            circle.m_p = B(s.v[0]);
            circle.m_radius = s.radius;
            break;
        case ShapeList::Polygon: {
            // Eight is Box2D's usual limit of vertices per polygon, so a shape in the list must
            // not have more. Set copies the points and builds the hull itself.
            b2Vec2 v[8];
            for (int i = 0; i < s.count; ++i)
                v[i] = B(s.v[i]);
            poly.Set(v, s.count);
            break;
        }
        case ShapeList::Edge:
            edge.SetTwoSided(B(s.v[0]), B(s.v[1]));
            break;
        }
    }

    static ShapeList::Kind KindOf(const b2Fixture* f) {
        switch (f->GetType()) {
        case b2Shape::e_circle:
            return ShapeList::Circle;
        case b2Shape::e_edge:
            return ShapeList::Edge;
        default:
            return ShapeList::Polygon;
        }
    }

    void Rebuild(Collider2D* c, const float* rel) {
        // The list is shared by all colliders, so it is emptied first. The matrix must be in place
        // before Describe adds shapes, because the results go to the body's fixtures without a
        // further transformation.
        scratch.Clear();
        std::copy(rel, rel + 6, scratch.m);
        c->Describe(scratch);
        auto& fx = c->_rt.fixtures;
        // Each looks for the body above: once per rebuild, not per shape.
        float friction = c->friction(), bounciness = c->bounciness();
        // Fixtures can be edited only when number and kinds match in order. A size mismatch makes
        // `same` false at once, which also keeps the loop from indexing past the shorter list.
        bool same = fx.size() == scratch.shapes.size();
        for (size_t i = 0; same && i < fx.size(); ++i)
            same = KindOf(fx[i]) == scratch.shapes[i].kind;
        if (same && !fx.empty()) {
            // Same kinds of shape: change them where they are, so contacts (and their pairs) carry on.
            for (size_t i = 0; i < fx.size(); ++i) {
                b2Shape* sh = fx[i]->GetShape();
                const auto& s = scratch.shapes[i];
                switch (s.kind) {
                case ShapeList::Circle: {
                    auto* circle = static_cast<b2CircleShape*>(sh);
                    circle->m_p = B(s.v[0]);
                    circle->m_radius = s.radius;
                    break;
                }
                case ShapeList::Polygon: {
                    b2Vec2 v[8];
                    for (int k = 0; k < s.count; ++k)
                        v[k] = B(s.v[k]);
                    static_cast<b2PolygonShape*>(sh)->Set(v, s.count);
                    break;
                }
                case ShapeList::Edge:
                    static_cast<b2EdgeShape*>(sh)->SetTwoSided(B(s.v[0]), B(s.v[1]));
                    break;
                }
                SetMaterial(fx[i], friction, bounciness, c->_density);
            }
            // Editing a shape directly does not tell Box2D's broad phase that its bounds changed.
            // The body is noted here, once however many of its colliders change, and Sync
            // refreshes it when all colliders are done.
            if (std::find(resync.begin(), resync.end(), c->_rt.body) == resync.end())
                resync.push_back(c->_rt.body);
        } else {
            // Replacing the fixtures ends their contacts, but pairs are compared by collider ids.
            // If the new shapes touch the same collider in the next step, the pair carries on and
            // no second enter event is sent.
            if (!fx.empty()) DetachFixtures(c);
            // CreateFixture copies the shape it is given, so these locals need to live for one
            // pass only.
            for (const auto& s : scratch.shapes) {
                b2CircleShape circle;
                b2PolygonShape poly;
                b2EdgeShape edge;
                Fill(s, circle, poly, edge);
                b2FixtureDef fd;
                fd.shape = s.kind == ShapeList::Circle ? static_cast<b2Shape*>(&circle)
                           : s.kind == ShapeList::Edge ? static_cast<b2Shape*>(&edge)
                                                       : static_cast<b2Shape*>(&poly);
                fd.density = c->_density;
                fd.friction = friction;
                fd.restitution = bounciness;
                fd.isSensor = c->_isTrigger;
                fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
                fx.push_back(c->_rt.body->CreateFixture(&fd));
            }
        }
        // Stored only here, together with the shapes built from it, so it describes what the
        // fixtures really look like.
        std::copy(rel, rel + 6, c->_rt.rel);
        c->_rt.dirty = false;
        if (c->_rt.rigidbody) c->_rt.rigidbody->_rt.massDirty = true;
    }

    void SyncBody(Rigidbody2D* rb) {
        Transform& t = rb->transform();
        unsigned long v = t.version();
        // WriteBack stores the version that its own write produced, so the movement of the last
        // step does not come back here as a move made by the game.
        if (v == rb->_rt.syncedVersion) return;
        rb->_rt.syncedVersion = v;
        Vector3 p = t.position();
        float angle = t.eulerAngles().z * Mathf::Deg2Rad;
        b2Body* b = rb->_rt.body;
        b2Vec2 cur = b->GetPosition();
        // A changed version need not mean a different pose in the plane, and SetTransform makes
        // Box2D update the bounds of all the body's fixtures. The angle has a tolerance because it
        // has passed through degrees and back.
        if (cur.x != p.x || cur.y != p.y || std::fabs(b->GetAngle() - angle) > 1e-6f)
            b->SetTransform({p.x, p.y}, angle);
    }

    // Exact comparison is right here: the four numbers were copied from the same transform at the
    // last sync, so a body that has not moved matches bit for bit.
    static bool SameHolder(const b2Body* b, const float* seen) {
        const b2Transform& xf = b->GetTransform();
        return xf.p.x == seen[0] && xf.p.y == seen[1] && xf.q.c == seen[2] && xf.q.s == seen[3];
    }

    // A collider on the object of its body, at the top of the hierarchy, that nothing but the last step's
    // write-back moved: it sits on the body as before (the pose written is the body's own), so its shape
    // stands. A parent would round the position through its inverse, so those are looked at in full.
    static bool MovedOnlyWithItsBody(const Collider2D* c, unsigned long version, unsigned long epoch) {
        const auto& seen = c->_rt;
        const Rigidbody2D* rb = seen.rigidbody;
        GameObject* obj = c->gameObject();
        // The versions must link up without a gap. For a collider synced at 12 whose write-back
        // went from 12 to 14, version 14 now means nothing else happened. A move by the game
        // before the write makes `writtenFrom` 13, and one after it makes the version 15; both
        // fail the test.
        return !seen.dirty && rb && seen.body && seen.body == rb->_rt.body && epoch == seen.syncedEpoch &&
               obj->layer == seen.layer && rb->gameObject() == obj && !obj->parent() &&
               rb->_rt.writtenFrom != rb->_rt.writtenTo && seen.syncedVersion == rb->_rt.writtenFrom &&
               version == rb->_rt.writtenTo;
    }

    // Puts the collider on the right body with the right shape. Two early exits handle colliders
    // that are where they were and those merely carried by their body. The others get their holder
    // looked up, their matrix relative to it worked out, and a rebuild only if that matrix or a
    // setting changed.
    void SyncCollider(Collider2D* c) {
        GameObject* obj = c->gameObject();
        auto& seen = c->_rt;
        // Most colliders neither move nor hang on a moving body: nothing to do for them.
        unsigned long version = obj->transform.version();
        unsigned long epoch = Transform::hierarchyEpoch();
        if (!seen.dirty && seen.body && version == seen.syncedVersion && epoch == seen.syncedEpoch &&
            obj->layer == seen.layer && SameHolder(seen.body, seen.syncedHolder))
            return;
        if (MovedOnlyWithItsBody(c, version, epoch)) {
            const b2Transform& xf = seen.body->GetTransform();
            // Noted so that the first test above succeeds next time if nothing moves in between.
            seen.syncedVersion = version;
            seen.syncedHolder[0] = xf.p.x, seen.syncedHolder[1] = xf.p.y;
            seen.syncedHolder[2] = xf.q.c, seen.syncedHolder[3] = xf.q.s;
            return;
        }
        // The holding body changes only with a new or removed body (which marks colliders dirty) or a new
        // parent (the epoch): a collider that merely moved keeps the one it had.
        Rigidbody2D* rb = nullptr;
        // The walk begins at the collider's own object and passes over a Rigidbody2D that has no
        // Box2D body, so such a component does not keep the collider from one higher up. Reaching
        // the top leaves null, meaning static.
        if (!seen.dirty && seen.body && epoch == seen.syncedEpoch)
            rb = seen.rigidbody;
        else
            for (GameObject* o = obj; o && !rb; o = o->parent())
                if (auto* r = o->GetComponent<Rigidbody2D>(); r && r->_rt.body) rb = r;
        Transform& t = obj->transform;
        Transform::Matrix w = t.WorldMatrix();
        b2Body* holder;
        if (rb) {
            DestroyOwnStatic(c);
            holder = rb->_rt.body;
        } else {
            // The static body takes the collider's own position and angle, so the relative matrix
            // below holds little more than the scale: at (5, 3) with scale 2 it is {2, 0, 0, 2, 0,
            // 0}. Moving the collider then moves the body and leaves the shape alone.
            b2Vec2 p{w.t.x, w.t.y};
            float angle = t.eulerAngles().z * Mathf::Deg2Rad;
            if (!c->_rt.ownStatic) {
                b2BodyDef def;
                def.type = b2_staticBody;
                def.position = p;
                def.angle = angle;
                c->_rt.ownStatic = world.CreateBody(&def);
            } else {
                b2Body* s = c->_rt.ownStatic;
                if (s->GetPosition().x != p.x || s->GetPosition().y != p.y ||
                    std::fabs(s->GetAngle() - angle) > 1e-6f)
                    s->SetTransform(p, angle);
            }
            holder = c->_rt.ownStatic;
        }
        // Detach comes before either field is replaced, so the fixtures are destroyed on the old
        // body and the old Rigidbody2D is marked for weighing. New fixtures have to be made on the
        // new holder, hence dirty.
        if (holder != c->_rt.body) {
            if (c->_rt.body) DetachFixtures(c);
            c->_rt.body = holder;
            c->_rt.dirty = true;
        }
        c->_rt.rigidbody = rb;
        // Collider space -> body space: the body's frame undone from the collider's world matrix.
        const b2Transform& xf = holder->GetTransform();
        // The inverse of a rotation is its transpose, so no division is needed. With the body at
        // (1, 0) turned by 90 degrees (cs 0, sn 1) and the collider at (1, 2), tx is 0 and ty is
        // 2, which gives (2, 0): two units along the body's own x axis.
        float cs = xf.q.c, sn = xf.q.s;
        float a = w.m[0][0], bm = w.m[0][1], cm = w.m[1][0], d = w.m[1][1];
        float tx = w.t.x - xf.p.x, ty = w.t.y - xf.p.y;
        float rel[6] = {cs * a + sn * cm,  cs * bm + sn * d,  -sn * a + cs * cm,
                        -sn * bm + cs * d, cs * tx + sn * ty, -sn * tx + cs * ty};
        if (c->_rt.dirty || !Near(rel, c->_rt.rel)) Rebuild(c, rel);
        // The cached layer is replaced before the next step runs the filter. Refilter makes Box2D
        // ask ShouldCollide again for contacts made under the old layer.
        if (obj->layer != c->_rt.layer) {
            c->_rt.layer = obj->layer;
            for (b2Fixture* f : c->_rt.fixtures)
                f->Refilter();
            proxiesTouched = true;
        }
        seen.syncedVersion = version;
        seen.syncedEpoch = epoch;
        seen.syncedHolder[0] = xf.p.x, seen.syncedHolder[1] = xf.p.y;
        seen.syncedHolder[2] = xf.q.c, seen.syncedHolder[3] = xf.q.s;
    }

    void Sync() {
        // Copied every time, because the global setting is a plain variable that reports no
        // change.
        world.SetGravity(B(Physics2D::gravity));
        if (bodiesChanged) {
            for (Collider2D* c : colliders)
                c->_rt.dirty = true;
            bodiesChanged = false;
        }
        // The order matters. Bodies go first, since SyncCollider measures each collider against
        // its body's pose. Bounds are refreshed once the shapes are final, and mass comes last
        // because a rebuild marks it dirty. With nothing changed, a further call mainly compares
        // versions.
        for (Rigidbody2D* rb : bodies)
            SyncBody(rb);
        for (Collider2D* c : colliders)
            SyncCollider(c);
        for (b2Body* b : resync)
            b->SetTransform(b->GetPosition(), b->GetAngle()); // refreshes the shapes' bounds
        resync.clear();
        for (Rigidbody2D* rb : bodies)
            if (rb->_rt.massDirty) ApplyMass(rb);
    }

    // --- the step --------------------------------------------------------------------------------------

    void PreStep(float dt) {
        // Turns what was requested since the last step into velocities, forces and impulses. It
        // may replace a body's velocity for this one step; PostStep puts the saved one back.
        for (Rigidbody2D* rb : bodies) {
            auto& r = rb->_rt;
            b2Body* b = r.body;
            // Forces collected while a body is not simulated are dropped, so they do not hit it
            // all at once when it is enabled again.
            if (!b->IsEnabled()) {
                r.pendingForce = r.pendingImpulse = {};
                r.pendingTorque = r.pendingAngularImpulse = 0;
                continue;
            }
            if (r.hasMoveTarget) {
                r.hasMoveTarget = false;
                if (b->GetType() == b2_staticBody) {
                    b->SetTransform(B(r.moveTarget), b->GetAngle());
                } else {
                    // The body travels to the target instead of jumping, so it can meet and push
                    // what lies in between. With 0.1 units to go and a step of 0.02 s it gets a
                    // speed of 5. The step length must therefore not be zero.
                    r.moving = true;
                    r.savedVelocity = V(b->GetLinearVelocity());
                    b->SetLinearVelocity(B((r.moveTarget - V(b->GetPosition())) / dt));
                }
            }
            if (r.hasMoveRotation) {
                r.hasMoveRotation = false;
                float target = r.moveRotation * Mathf::Deg2Rad;
                if (b->GetType() == b2_staticBody) {
                    b->SetTransform(b->GetPosition(), target);
                } else {
                    // The same method for the angle, with the target converted from degrees to the
                    // radians Box2D uses.
                    r.turning = true;
                    r.savedAngularVelocity = b->GetAngularVelocity();
                    b->SetAngularVelocity((target - b->GetAngle()) / dt);
                }
            }
            if (b->GetType() == b2_dynamicBody) {
                // An impulse changes the velocity at once, while a force is spread over the step
                // by the solver, so a force's effect depends on the step length and an impulse's
                // does not.
                if (r.pendingImpulse != Vector2{}) b->ApplyLinearImpulseToCenter(B(r.pendingImpulse), true);
                if (r.pendingForce != Vector2{}) b->ApplyForceToCenter(B(r.pendingForce), true);
                if (r.pendingAngularImpulse != 0) b->ApplyAngularImpulse(r.pendingAngularImpulse, true);
                if (r.pendingTorque != 0) b->ApplyTorque(r.pendingTorque, true);
            }
            // Cleared for every type of body, so forces given to a kinematic one do not wait until
            // it becomes dynamic.
            r.pendingForce = r.pendingImpulse = {};
            r.pendingTorque = r.pendingAngularImpulse = 0;
            if (rb->freezeRotation()) b->SetAngularVelocity(0); // Box2D would still turn a fixed body
            if (Has(rb->_constraints, RigidbodyConstraints2D::FreezePosition)) {
                // Taken after a possible jump to a move target, so PostStep pins the body to where
                // this step really starts. Zeroing the velocity alone is not enough, since gravity
                // and contacts can still move the body during the step.
                r.frozenPosition = V(b->GetPosition());
                b2Vec2 v = b->GetLinearVelocity();
                if (Has(rb->_constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
                if (Has(rb->_constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
                b->SetLinearVelocity(v);
            }
        }
    }

    void ApplyEffectors() {
        // Works from the pairs of the previous step, so a body that enters the area is pushed from
        // the following step on. It has to run before Box2D steps, as the forces are used up by
        // that step.
        for (AreaEffector2D* e : effectors) {
            if (!e->isActiveAndEnabled()) continue;
            // An object turned by 30 degrees with a `forceAngle` of 60 pushes at 90 degrees,
            // straight up; with `useGlobalAngle` it would push at 60.
            float angle = (e->forceAngle + (e->useGlobalAngle ? 0.0f : e->transform().eulerAngles().z)) *
                          Mathf::Deg2Rad;
            b2Vec2 push{std::cos(angle) * e->forceMagnitude, std::sin(angle) * e->forceMagnitude};
            // Cleared for each effector: a body with several colliders inside gets one push from
            // each effector, and two effectors can both push it.
            effected.clear();
            for (const Pair& p : touching) {
                Collider2D* mine = nullptr;
                Collider2D* other = nullptr;
                if (p.a->gameObject() == e->gameObject() && p.a->_isTrigger)
                    mine = p.a, other = p.b;
                else if (p.b->gameObject() == e->gameObject() && p.b->_isTrigger)
                    mine = p.b, other = p.a;
                // A collider switched off since the last step is still listed in its old pairs
                // until FindPairs runs.
                if (!mine || !mine->_rt.registered || !other->_rt.registered) continue;
                Rigidbody2D* rb = other->_rt.rigidbody;
                if (!rb || !rb->_rt.body || rb->_rt.body->GetType() != b2_dynamicBody ||
                    !rb->_rt.body->IsEnabled())
                    continue;
                if (e->useColliderMask && !LayerMask(e->colliderMask).Contains(other->_rt.layer)) continue;
                if (std::find(effected.begin(), effected.end(), rb) != effected.end()) continue;
                effected.push_back(rb);
                b2Body* b = rb->_rt.body;
                // The drag force grows with the mass, so its braking does not depend on it: a drag
                // of 2 slows a body moving at 3 units per second by 6 per second squared, light or
                // heavy. It uses the velocity before the step.
                b2Vec2 f = push - (e->drag * b->GetMass()) * b->GetLinearVelocity();
                b->ApplyForceToCenter(f, true);
                if (e->angularDrag != 0)
                    b->ApplyTorque(-e->angularDrag * b->GetInertia() * b->GetAngularVelocity(), true);
            }
        }
    }

    void PostStep() {
        for (Rigidbody2D* rb : bodies) {
            auto& r = rb->_rt;
            b2Body* b = r.body;
            // The travelling speed was borrowed for one step. Without this the body would keep
            // flying on after it had reached its target.
            if (r.moving) {
                b->SetLinearVelocity(B(r.savedVelocity));
                r.moving = false;
            }
            if (r.turning) {
                b->SetAngularVelocity(r.savedAngularVelocity);
                r.turning = false;
            }
            if (b->IsEnabled() && Has(rb->_constraints, RigidbodyConstraints2D::FreezePosition)) {
                b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
                if (Has(rb->_constraints, RigidbodyConstraints2D::FreezePositionX))
                    p.x = r.frozenPosition.x, v.x = 0;
                if (Has(rb->_constraints, RigidbodyConstraints2D::FreezePositionY))
                    p.y = r.frozenPosition.y, v.y = 0;
                // Undoes what the solver did along the frozen axis only; the other axis keeps its
                // movement. This has to happen before WriteBack, or the transform would show the
                // drift.
                if (p.x != b->GetPosition().x || p.y != b->GetPosition().y) b->SetTransform(p, b->GetAngle());
                b->SetLinearVelocity(v);
            }
        }
    }

    void WriteBack() {
        // Three passes, because one body's transform may hang below another's. Versions are read
        // before the first write and again after the last, so a child body counts its parent's
        // write as part of the step and not as a move by the game.
        for (Rigidbody2D* rb : bodies)
            rb->_rt.writtenFrom = rb->transform().version();
        for (Rigidbody2D* rb : bodies) {
            b2Body* b = rb->_rt.body;
            // For static and disabled bodies the transform leads and nothing is copied back.
            if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
            Transform& t = rb->transform();
            b2Vec2 p = b->GetPosition();
            Vector3 cur = t.position();
            // Box2D knows only the plane, so z and the tilt about x and y are kept from the
            // transform. Unchanged values are not written, which leaves a resting body's version
            // alone and lets the next Sync skip it.
            if (cur.x != p.x || cur.y != p.y) t.SetPosition({p.x, p.y, cur.z});
            float deg = b->GetAngle() * Mathf::Rad2Deg;
            Vector3 e = t.eulerAngles();
            if (e.z != deg) t.SetEulerAngles({e.x, e.y, deg});
        }
        for (Rigidbody2D* rb : bodies)
            rb->_rt.syncedVersion = rb->_rt.writtenTo = rb->transform().version();
    }

    // Where the body is as the step began (a static body without a Rigidbody2D never moves in a step).
    static bool Still(b2Body* b) {
        auto* rb = reinterpret_cast<const Rigidbody2D*>(b->GetUserData().pointer);
        if (!rb) return b->GetType() == b2_staticBody;
        const b2Transform& xf = b->GetTransform();
        const float* s = rb->_rt.stepStart;
        return xf.p.x == s[0] && xf.p.y == s[1] && xf.q.c == s[2] && xf.q.s == s[3];
    }

    // Shapes whose bounds (radii included) lie more than a millimetre apart cannot overlap.
    static bool BoundsApart(const b2Fixture* fa, int32 ia, const b2Fixture* fb, int32 ib) {
        // The margin leaves close calls to the exact test: a gap of 0.0005 is still examined, one
        // of 0.002 is rejected here.
        constexpr float kGap = 1e-3f;
        const b2AABB& a = fa->GetAABB(ia);
        const b2AABB& b = fb->GetAABB(ib);
        return b.lowerBound.x - a.upperBound.x > kGap || a.lowerBound.x - b.upperBound.x > kGap ||
               b.lowerBound.y - a.upperBound.y > kGap || a.lowerBound.y - b.upperBound.y > kGap;
    }

    // Whether a trigger pair overlaps after the step. Box2D's own test came before the step moved the
    // bodies; where neither moved (and every contact was tested in the step), its answer stands.
    bool TriggerOverlaps(b2Contact* k, b2Fixture* fa, b2Fixture* fb) const {
        b2Body* ba = fa->GetBody();
        b2Body* bb = fb->GetBody();
        // The tests below run from cheap to costly. When a proxy was refiltered, Box2D may have
        // made the contact only at the end of the step, so its touching flag cannot be relied on
        // even if both bodies stood still.
        if (!proxiesTouched && Still(ba) && Still(bb)) return k->IsTouching();
        int32 ia = k->GetChildIndexA(), ib = k->GetChildIndexB();
        if (BoundsApart(fa, ia, fb, ib)) return false;
        switch (QuickOverlap::Of(*fa->GetShape(), ba->GetTransform(), *fb->GetShape(), bb->GetTransform())) {
        case QuickOverlap::Apart:
            return false;
        case QuickOverlap::Overlapping:
            return true;
        // The quick test answers only when it is certain; what is left goes to Box2D's own, slower
        // shape test.
        case QuickOverlap::Unsure:
            break;
        }
        return b2TestOverlap(fa->GetShape(), ia, fb->GetShape(), ib, ba->GetTransform(), bb->GetTransform());
    }

    // Rebuilds the list of touching pairs from Box2D's contacts and turns the differences from the
    // last list into events. It needs the final poses, so it runs after PostStep.
    void FindPairs() {
        next.clear();
        for (b2Contact* k = world.GetContactList(); k; k = k->GetNext()) {
            b2Fixture* fa = k->GetFixtureA();
            b2Fixture* fb = k->GetFixtureB();
            Collider2D* a = ColliderOf(fa);
            Collider2D* b = ColliderOf(fb);
            if (!a || !b) continue;
            bool trigger = fa->IsSensor() || fb->IsSensor();
            bool on = trigger ? TriggerOverlaps(k, fa, fb) : k->IsTouching() && k->IsEnabled();
            if (!on) continue;
            // Only the pair is put in id order. The contact keeps its own order of fixtures, which
            // Describe works with.
            if (a->_id > b->_id) std::swap(a, b);
            next.push_back({PairKey(a->_id, b->_id), a, b, trigger, k});
        }
        // Colliders made of several shapes produce several contacts with one key, of which one
        // remains. The order is also what the merge below and the binary search in FindPair need.
        std::sort(next.begin(), next.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
        next.erase(std::unique(next.begin(), next.end(),
                               [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                   next.end());

        events.clear();
        auto enter = [&](const Pair& p) {
            if (p.trigger) {
                events.push_back({Kind::TriggerEnter, p.a, p.b, -1, nullptr});
                return;
            }
            // Stays at -1 for a solid pair without a begun contact, such as a trigger that turned
            // solid while overlapping: Box2D saw it touching all along. Deliver then describes the
            // contact itself.
            int begin = -1;
            for (size_t i = 0; i < begins.size(); ++i)
                if (begins[i].key == p.key) begin = int(i);
            events.push_back({Kind::CollisionEnter, p.a, p.b, begin, p.contact});
        };
        size_t i = 0, j = 0;
        // Walks both sorted lists together. With keys 3, 5, 8 before and 3, 8, 9 now, 3 and 8
        // carry on in silence, 5 ends and 9 begins. The end of a solid pair queues nothing.
        while (i < touching.size() || j < next.size()) {
            if (j == next.size() || (i < touching.size() && touching[i].key < next[j].key)) {
                if (touching[i].trigger)
                    events.push_back({Kind::TriggerExit, touching[i].a, touching[i].b, -1, nullptr});
                ++i;
            } else if (i == touching.size() || next[j].key < touching[i].key) {
                enter(next[j]);
                ++j;
            } else {
                // The pair still touches but changed its kind. Trigger to solid gives an exit
                // followed by a collision; solid to trigger gives only a trigger enter.
                if (touching[i].trigger != next[j].trigger) {
                    if (touching[i].trigger)
                        events.push_back({Kind::TriggerExit, touching[i].a, touching[i].b, -1, nullptr});
                    enter(next[j]);
                }
                ++i, ++j;
            }
        }
        // Swapped before any event is delivered, so a handler that asks IsTouching gets the state
        // the event describes.
        touching.swap(next);
    }

    static void Targets(Collider2D* c, GameObject* out[2]) {
        // The collider's object comes first, then the body's object when it is a different one, so
        // a collider on a child also reports to the parent that holds the body.
        out[0] = c->gameObject();
        out[1] = nullptr;
        if (Rigidbody2D* rb = c->attachedRigidbody(); rb && rb->gameObject() != out[0])
            out[1] = rb->gameObject();
    }

    static constexpr size_t kSendBuffer = 16;
    template <class F> static void Send(Collider2D* self, F&& call) {
        GameObject* targets[2];
        Targets(self, targets);
        for (GameObject* o : targets) {
            // Checked just before each object's turn, so the second is skipped if a handler on the
            // first has deactivated it.
            if (!o || !o->activeInHierarchy()) continue;
            // The components as they stand before the first call (a call may add or destroy some), without
            // a heap list for the usual few.
            const auto& list = o->components();
            if (list.size() > kSendBuffer) {
                for (Component* k : o->GetComponents<Component>())
                    call(k);
                continue;
            }
            Component* ks[kSendBuffer];
            size_t n = 0;
            for (const auto& k : list)
                if (!k->destroyed()) ks[n++] = k.get();
            for (size_t i = 0; i < n; ++i)
                call(ks[i]);
        }
    }

    Collision2D MakeCollision(Collider2D* self, Collider2D* other, const Begin& g) {
        Collision2D col;
        col.collider = other;
        col.otherCollider = self;
        col.rigidbody = other->attachedRigidbody();
        col.otherRigidbody = self->attachedRigidbody();
        col.gameObject = other->gameObject();
        col.transform = &other->gameObject()->transform;
        bool selfIsA = g.a == self;
        col.contactCount = g.count;
        for (int i = 0; i < g.count; ++i) {
            ContactPoint2D& cp = col.contacts[size_t(i)];
            cp.point = g.points[i];
            // The receiver wants the normal pointing towards itself. If a is a floor and b a ball
            // above it, the stored normal is (0, 1): the ball gets (0, 1) and the floor (0, -1).
            // The relative velocity, stored as b minus a, is flipped for b instead.
            cp.normal = selfIsA ? -g.normal : g.normal;
            cp.separation = g.separations[i];
            cp.relativeVelocity = selfIsA ? g.relative[i] : -g.relative[i];
            cp.collider = other;
            cp.otherCollider = self;
        }
        col.relativeVelocity = col.contacts[0].relativeVelocity;
        return col;
    }

    void Deliver() {
        for (size_t n = 0; n < events.size(); ++n) {
            // A copy, so the handlers below do not work through a reference into a vector that
            // Purge can shrink.
            Event e = events[n];
            switch (e.kind) {
            case Kind::TriggerEnter:
                Send(e.a, [&](Component* k) { k->OnTriggerEnter2D(e.b); });
                Send(e.b, [&](Component* k) { k->OnTriggerEnter2D(e.a); });
                break;
            case Kind::TriggerExit:
                Send(e.a, [&](Component* k) { k->OnTriggerExit2D(e.b); });
                Send(e.b, [&](Component* k) { k->OnTriggerExit2D(e.a); });
                break;
            case Kind::CollisionEnter: {
                Begin g;
                if (e.begin >= 0) {
                    g = begins[size_t(e.begin)];
                } else { // a trigger turned solid while overlapping: describe the contact as it is now
                    g = Begin{0,
                              ColliderOf(e.contact->GetFixtureA()),
                              ColliderOf(e.contact->GetFixtureB()),
                              0,
                              {},
                              {},
                              {},
                              {}};
                    Describe(e.contact, g);
                }
                // Both views are built before the first call, so the second object receives the
                // same figures even if a handler on the first changes something.
                Collision2D ca = MakeCollision(e.a, e.b, g);
                Collision2D cb = MakeCollision(e.b, e.a, g);
                Send(e.a, [&](Component* k) { k->OnCollisionEnter2D(ca); });
                Send(e.b, [&](Component* k) { k->OnCollisionEnter2D(cb); });
                break;
            }
            }
        }
        events.clear();
    }

    // The order is fixed: Sync before forces, forces before the Box2D step, corrections before the
    // write-back, and events last, so that handlers see transforms, bodies and pairs all in their
    // state after the step.
    void Step(float dt) {
        ++steps;
        // Old pairs keep the step going even when no body or collider is left, so the last trigger
        // exits are still delivered.
        if (bodies.empty() && colliders.empty() && touching.empty()) return;
        Sync();
        PreStep(dt);
        ApplyEffectors();
        begins.clear();
        // Recorded after PreStep, which may already have moved static bodies, so that Still
        // compares against the pose Box2D tested its overlaps with.
        for (Rigidbody2D* rb : bodies) {
            const b2Transform& xf = rb->_rt.body->GetTransform();
            float* s = rb->_rt.stepStart;
            s[0] = xf.p.x, s[1] = xf.p.y, s[2] = xf.q.c, s[3] = xf.q.s;
        }
        world.Step(dt, 8, 3);
        PostStep();
        WriteBack();
        FindPairs();
        // Reset after FindPairs has used it and before the handlers run. If one of them calls
        // IgnoreCollision, the flag it sets lasts into the next step.
        proxiesTouched = false;
        Deliver();
    }

    // --- queries ---------------------------------------------------------------------------------------

    static bool Accepts(const Collider2D* c, int layerMask) {
        if (!c || !LayerMask(layerMask).Contains(c->_rt.layer)) return false;
        return !c->_isTrigger || Physics2D::queriesHitTriggers;
    }

    // Does not sync, so callers must have done so. Box2D reports candidates in no useful order;
    // taking the lowest id makes the answer stable. An edge contains no points and is never found
    // here.
    Collider2D* PointQuery(Vector2 point, int layerMask) {
        struct Query : b2QueryCallback {
            b2Vec2 p;
            int mask;
            Collider2D* best = nullptr;
            bool ReportFixture(b2Fixture* f) override {
                Collider2D* c = ColliderOf(f);
                if (Accepts(c, mask) && f->TestPoint(p) && (!best || c->_id < best->_id)) best = c;
                return true;
            }
        } q;
        q.p = B(point);
        q.mask = layerMask;
        b2AABB box;
        // A tiny box around the point only gathers candidates; TestPoint decides.
        box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
        box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
        world.QueryAABB(&q, box);
        return q.best;
    }

    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
        Sync();
        RaycastHit2D hit;
        float len = direction.magnitude();
        // Written as a negation so that a NaN length is refused as well as a zero one. The result
        // is an empty hit.
        if (!(len > 1e-9f)) return hit;
        Vector2 d = direction / len;
        auto fill = [&](Collider2D* c, Vector2 point, Vector2 normal, float dist, float fraction) {
            hit.collider = c;
            hit.rigidbody = c->_rt.rigidbody;
            hit.transform = &c->gameObject()->transform;
            hit.point = point;
            hit.normal = normal;
            hit.distance = dist;
            hit.fraction = fraction;
        };
        // Box2D's ray test does not report a shape that contains the starting point, so that case
        // needs its own query. The hit lies at the origin with distance 0 and a normal pointing
        // back along the ray.
        if (Physics2D::queriesStartInColliders)
            if (Collider2D* c = PointQuery(origin, layerMask)) {
                fill(c, origin, -d, 0, 0);
                return hit;
            }
        float limit =
            (distance < 0 || !std::isfinite(distance) || distance > kUnlimitedRay) ? kUnlimitedRay : distance;
        // Only a distance of exactly 0 gets here, as negative ones already mean no limit. Box2D
        // needs a ray with some length.
        if (limit <= 0) return hit;
        struct Cast : b2RayCastCallback {
            int mask;
            b2Fixture* best = nullptr;
            b2Vec2 point, normal;
            float fraction = 1;
            float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
                if (!Accepts(ColliderOf(f), mask)) return -1; // not this one; go on
                best = f, point = p, normal = n, fraction = fr;
                // Returning the fraction shortens the ray to this hit, so each later report is
                // nearer and may replace it without a comparison.
                return fr; // only nearer ones from now on
            }
        } cast;
        cast.mask = layerMask;
        b2Vec2 p1 = B(origin), p2 = B(origin + d * limit);
        world.RayCast(&cast, p1, p2);
        // The fraction refers to the limit in use: 0.25 of a ray of 20 is a distance of 5, while
        // the same hit on an unlimited ray has the fraction 0.005.
        if (cast.best)
            fill(ColliderOf(cast.best), V(cast.point), V(cast.normal), cast.fraction * limit, cast.fraction);
        return hit;
    }

    const Pair* FindPair(const Collider2D* a, const Collider2D* b) const {
        // A binary search, which works because `touching` stays sorted; Purge removes entries
        // without disturbing the order.
        uint64_t key = PairKey(a->_id, b->_id);
        auto it = std::lower_bound(touching.begin(), touching.end(), key,
                                   [](const Pair& p, uint64_t k) { return p.key < k; });
        return it != touching.end() && it->key == key ? &*it : nullptr;
    }

    // Removes every mention of a collider that is about to disappear, since these lists hold plain
    // pointers. The ignored pairs hold ids, so both halves of each key are compared.
    void Purge(Collider2D* c) {
        std::erase_if(touching, [c](const Pair& p) { return p.a == c || p.b == c; });
        std::erase_if(next, [c](const Pair& p) { return p.a == c || p.b == c; });
        std::erase_if(events, [c](const Event& e) { return e.a == c || e.b == c; });
        std::erase_if(begins, [c](const Begin& g) { return g.a == c || g.b == c; });
        std::erase_if(ignored,
                      [c](uint64_t k) { return uint32_t(k >> 32) == c->_id || uint32_t(k) == c->_id; });
    }
};

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>(this)) {}

PhysicsWorld::~PhysicsWorld() {
    // Components outliving their world must not reach into it.
    for (Collider2D* c : _impl->colliders) {
        // The Box2D world frees its bodies and fixtures itself when `_impl` goes, so the
        // components only forget their pointers here.
        auto& r = c->_rt;
        r.world = nullptr, r.rigidbody = nullptr, r.body = r.ownStatic = nullptr;
        r.fixtures.clear();
        r.registered = false;
    }
    for (Rigidbody2D* rb : _impl->bodies)
        rb->_rt.world = nullptr, rb->_rt.body = nullptr;
}

PhysicsWorld* PhysicsWorld::Of(World* world) {
    return world ? world->GetOrAddSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::OnFixedStep(float dt) { _impl->Step(dt); }

void PhysicsWorld::OnComponentRemoved(Component* c) {
    // A cheap test of the tag spares all other components the dynamic casts.
    if (!(c->SystemTags() & Component::kPhysicsTag)) return;
    if (auto* col = dynamic_cast<Collider2D*>(c)) {
        // RemoveCollider does nothing for a collider that was already disabled, but old pairs may
        // still name it, so Purge runs in either case.
        _impl->RemoveCollider(col);
        _impl->Purge(col);
    } else if (auto* rb = dynamic_cast<Rigidbody2D*>(c)) {
        _impl->RemoveBody(rb);
    } else if (auto* e = dynamic_cast<AreaEffector2D*>(c)) {
        RemoveEffector(e);
    }
}

void PhysicsWorld::Sync() { _impl->Sync(); }
long PhysicsWorld::stepCount() const { return _impl->steps; }
const b2World& PhysicsWorld::box2d() const { return _impl->world; }

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return _impl->Raycast(origin, direction, distance, layerMask);
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, int layerMask) {
    _impl->Sync();
    return _impl->PointQuery(point, layerMask);
}

bool PhysicsWorld::ColliderOverlapPoint(const Collider2D* c, Vector2 point) {
    if (!c || !c->_rt.registered) return false;
    // A collider added since the last step has no fixtures until this sync builds them.
    _impl->Sync();
    for (b2Fixture* f : c->_rt.fixtures)
        if (f->TestPoint(B(point))) return true;
    return false;
}

bool PhysicsWorld::IsTouching(const Collider2D* a, const Collider2D* b) const {
    // A collider disabled since the last step still has its old pair in the list; the registered
    // flags keep it from being reported.
    if (!a || !b || a == b || !a->_rt.registered || !b->_rt.registered) return false;
    return _impl->FindPair(a, b) != nullptr;
}

bool PhysicsWorld::IsTouchingLayers(const Collider2D* c, int layerMask) const {
    if (!c || !c->_rt.registered) return false;
    for (const auto& p : _impl->touching) {
        const Collider2D* other = p.a == c ? p.b : p.b == c ? p.a : nullptr;
        if (other && other->_rt.registered && LayerMask(layerMask).Contains(other->_rt.layer)) return true;
    }
    return false;
}

bool PhysicsWorld::IsTouching(const Rigidbody2D* body, const Collider2D* c) const {
    if (!body || !c || !c->_rt.registered) return false;
    for (const auto& p : _impl->touching) {
        if (p.a == c && p.b->_rt.registered && p.b->_rt.rigidbody == body) return true;
        if (p.b == c && p.a->_rt.registered && p.a->_rt.rigidbody == body) return true;
    }
    return false;
}

void PhysicsWorld::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    uint64_t key = PairKey(a->_id, b->_id);
    if (ignore)
        _impl->ignored.insert(key);
    else
        _impl->ignored.erase(key);
    // Refilter makes Box2D judge existing contacts again and look for ones that were refused
    // before. Without it the change would not reach two colliders whose bounds already overlap.
    for (Collider2D* c : {a, b})
        for (b2Fixture* f : c->_rt.fixtures)
            f->Refilter();
    _impl->proxiesTouched = true;
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const {
    return a && b && _impl->ignored.count(PairKey(a->_id, b->_id));
}

void PhysicsWorld::RefilterAll() {
    // For changes that can affect any pair, such as the layer matrix, so every fixture is judged
    // again.
    for (Collider2D* c : _impl->colliders)
        for (b2Fixture* f : c->_rt.fixtures)
            f->Refilter();
    _impl->proxiesTouched = true;
}

void PhysicsWorld::AddBody(Rigidbody2D* rb) { _impl->AddBody(rb); }
void PhysicsWorld::RemoveBody(Rigidbody2D* rb) { _impl->RemoveBody(rb); }
void PhysicsWorld::BodySettingsChanged(Rigidbody2D* rb) { _impl->BodySettingsChanged(rb); }

// Only registers the collider; body and fixtures come with the next Sync, when the bodies above it
// are known. The layer is taken at once, so a new collider does not look as if it had changed
// layers.
void PhysicsWorld::AddCollider(Collider2D* c) {
    if (c->_rt.registered) return;
    c->_rt.world = this;
    c->_rt.registered = true;
    c->_rt.dirty = true;
    c->_rt.layer = c->gameObject()->layer;
    _impl->colliders.push_back(c);
}

void PhysicsWorld::RemoveCollider(Collider2D* c) { _impl->RemoveCollider(c); }
// Several changes before the next Sync cost a single rebuild.
void PhysicsWorld::ColliderChanged(Collider2D* c) { c->_rt.dirty = true; }

void PhysicsWorld::TriggerFlagChanged(Collider2D* c) {
    // Switched on the existing fixtures, so the contact survives and FindPairs can see the pair
    // change its kind. Rebuild leaves the flag alone when it edits shapes in place.
    for (b2Fixture* f : c->_rt.fixtures)
        f->SetSensor(c->_isTrigger);
}

void PhysicsWorld::AddEffector(AreaEffector2D* e) {
    // A second entry would make the effector push twice per step.
    if (std::find(_impl->effectors.begin(), _impl->effectors.end(), e) == _impl->effectors.end())
        _impl->effectors.push_back(e);
}

void PhysicsWorld::RemoveEffector(AreaEffector2D* e) { std::erase(_impl->effectors, e); }
