/*
 * Creates clips by source: id FileCopy gives the built-in file-copy clip, and any other id gives
 * nullptr. A file becomes a MovieClip, dropped when it fails isValid.
 */
#include "winutil/ui/AnimationClip.h"

#include "winutil/ui/FileCopyClip.h"
#include "winutil/ui/MovieClip.h"

AnimationClip::~AnimationClip() = default;

std::unique_ptr<AnimationClip> AnimationClip::fromResource(int id)
{
    if (id == FileCopy)
        return std::make_unique<FileCopyClip>();
    return nullptr;
}

std::unique_ptr<AnimationClip> AnimationClip::fromFile(const QString &fileName)
{
    auto clip = std::make_unique<MovieClip>(fileName);
    if (!clip->isValid())
        return nullptr;
    return clip;
}
