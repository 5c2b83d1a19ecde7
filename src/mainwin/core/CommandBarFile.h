#pragma once

#include "mainwin/core/CommandLayout.h"

#include <optional>

// Reads and writes the command bar's three files: the whole layout, the user's
// changes to the toolbars, and the menu-usage counts. The format is described
// at the top of CommandBarFile.cpp. A file that is missing, unreadable, of
// another kind or malformed in any part reads as std::nullopt, never as part
// of a layout. Writes replace the file atomically.
class CommandBarFile
{
public:
    enum class Content { Layout, UserChanges };

    static bool writeLayout(const QString &path, const CommandLayout &layout, Content content);
    static std::optional<CommandLayout> readLayout(const QString &path, Content content);

    static bool writeUsage(const QString &path, const MenuUsage &usage);
    static std::optional<MenuUsage> readUsage(const QString &path);
};
