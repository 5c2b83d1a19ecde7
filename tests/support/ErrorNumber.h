#pragma once

#include "app/core/AppError.h"

#include <functional>

// The number of the AppError an action raises; 0 when it raises none.
inline int errorNumberOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const AppError &e) {
        return e.number();
    }
    return 0;
}
