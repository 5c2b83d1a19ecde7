#pragma once

#include "winutil/ui/AnimationClip.h"

#include <QString>
#include <memory>

// Where animation clips come from: the application's own numbered clips and
// animation files.
class AnimationClips
{
public:
    // The file-copy clip shown while records are copied between databases.
    static constexpr int FileCopy = 101;

    // nullptr when there is no such clip or the file cannot be read.
    static std::unique_ptr<AnimationClip> fromResource(int id);
    static std::unique_ptr<AnimationClip> fromFile(const QString &fileName);
};
