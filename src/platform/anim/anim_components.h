#pragma once

namespace sb {

// Registers the scene type name of the animator: Animator.
void RegisterAnimComponents();

}  // namespace sb
