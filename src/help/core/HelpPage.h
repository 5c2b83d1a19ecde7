#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One page of the help file, read from its XHTML: its title, its text for the
// search, its index keywords and the help context numbers it answers.
//   <meta name="keywords" content="a; b"/>  index keywords of the page
//   data-keywords="a; b" on an element      keywords of that element's anchor
//   data-context="310 312" on an element    numbers shown at that element's
//                                           anchor (its id), or at the page
//                                           when it has none (the body)
struct HelpPage
{
    QString name;
    QString title;
    QString headings; // text of h1 to h3
    QString text; // all text of the body
    QStringList keywords;
    QList<QPair<QString, QString>> anchorKeywords; // keyword, target
    QHash<int, QString> contexts; // number, target
    QStringList anchors;
    QStringList links; // href values as written
    QString error; // why the page is not well formed; empty when it is

    static HelpPage parse(const QString &name, const QByteArray &xhtml);
};
