/*
 * Enters the effector in its world's physics on enable and takes it out on disable, without
 * creating a physics system then.
 */
#include "engine/physics/AreaEffector2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

void AreaEffector2D::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Of(gameObject()->world())) w->AddEffector(this);
}

void AreaEffector2D::OnDisable() {
    if (PhysicsWorld* w = gameObject()->world()->GetSystem<PhysicsWorld>()) w->RemoveEffector(this);
}
