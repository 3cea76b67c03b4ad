/*
 * Spawns a copy of the effect template at the ball's x on each ball contact.
 */
#include "rally/Ceiling.h"

#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"

void Ceiling::OnCollisionEnter2D(const Collision2D& collision) {
    if (!ForceFieldObj || !collision.gameObject || !collision.gameObject->CompareTag("ball")) return;
    GameObject* field = Instantiate(ForceFieldObj);
    field->SetActive(true);
    Vector3 p = field->transform.position();
    // For a ball at x 5 the object goes to -17.19, which puts the picture at 5.
    field->transform.SetPosition(
        {collision.gameObject->transform.position().x - ForceFieldOffsetX, p.y, p.z});
}
