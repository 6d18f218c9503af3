/*
 * Binds each animation component to the tag that templates use, which differs from the class name
 * for `Particles` and `Skeleton`.
 */
#include "engine/animation/register.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/particle_effect.h"
#include "engine/animation/skeleton_body.h"
#include "engine/scene/component_registry.h"

void RegisterAnimation() {
  RegisterComponent<AnimationClip>("AnimationClip");
  RegisterComponent<ClipPlayer>("ClipPlayer");
  RegisterComponent<ParticleEffect>("Particles");
  RegisterComponent<SkeletonBody>("Skeleton");
}
