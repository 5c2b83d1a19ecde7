#include "winutil/ui/AnimationClip.h"

AnimationClip::~AnimationClip() = default;
