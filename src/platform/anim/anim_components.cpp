/*
 * Adds Animator to the scene registry, in the list labelled "platform/anim".
 */
#include "platform/anim/anim_components.h"

#include "platform/anim/animator.h"
#include "platform/scene/registry.h"

namespace sb {

void RegisterAnimComponents() {
    registry::List list("platform/anim");
    list.Add<Animator>();
}

}  // namespace sb
