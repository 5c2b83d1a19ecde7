#pragma once

#include <QList>
#include <QString>

// A target is a page of the help file, optionally with an anchor:
// "record-view.html" or "record-view.html#date".

// One entry of the contents tree; the tree's root has no page of its own.
struct HelpTopic
{
    QString page;
    QString title;
    QList<HelpTopic> children;
};

// One line of the index: a keyword and the topic it leads to.
struct HelpIndexEntry
{
    QString keyword;
    QString target;
    QString title; // of the target's page
};

// A page found by the full-text search, best first.
struct HelpSearchHit
{
    QString page;
    QString title;
    int score = 0;
};
