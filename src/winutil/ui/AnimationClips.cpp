/*
 * Builds clips the same way as AnimationClip's own factories: FileCopy gives the file-copy clip,
 * other ids give nullptr, and unreadable files give nullptr.
 */
#include "winutil/ui/AnimationClips.h"

#include "winutil/ui/FileCopyClip.h"
#include "winutil/ui/MovieClip.h"

std::unique_ptr<AnimationClip> AnimationClips::fromResource(int id)
{
    if (id == FileCopy)
        return std::make_unique<FileCopyClip>();
    return nullptr;
}

std::unique_ptr<AnimationClip> AnimationClips::fromFile(const QString &fileName)
{
    auto clip = std::make_unique<MovieClip>(fileName);
    if (!clip->isValid())
        return nullptr;
    return clip;
}
