#pragma once

#include "help/core/HelpEntries.h"
#include "help/core/HelpPage.h"
#include "help/core/HelpSearch.h"

#include <QByteArray>
#include <QMap>
#include <QUrl>
#include <memory>

// The help file (velt32.hlp in the application folder): a compiled Qt resource
// holding XHTML pages, their style sheet and pictures, and contents.xml, the
// contents tree:
//   <contents home="index.html"><topic page="a.html"><topic page="b.html"/>...
// Opening reads the whole file and maps it under a root of its own, so the
// pages load as qrc: URLs while the book lives and the file itself may change.
class HelpBook
{
public:
    // Null when the file is missing, unreadable or not a help file.
    static std::unique_ptr<HelpBook> open(const QString &file);
    ~HelpBook();
    HelpBook(const HelpBook &) = delete;
    HelpBook &operator=(const HelpBook &) = delete;

    QString home() const { return m_home; }
    const HelpTopic &contents() const { return m_contents; }
    QStringList pages() const { return m_pages.keys(); }
    const HelpPage *page(const QString &name) const;
    QString title(const QString &target) const;
    QString styleSheet() const;

    // Where a page or "page#anchor" loads from, and back.
    QUrl url(const QString &target) const;
    QString target(const QUrl &url) const;

    // The target of a help context number; empty when the file has none.
    QString targetOfContext(int number) const;
    // The index in keyword order; a keyword of several topics has a line each.
    QList<HelpIndexEntry> index() const;
    QList<HelpSearchHit> search(const QString &words) const { return m_search.find(words); }

    // What is wrong with the file: pages that are not well formed, contents
    // entries without their page, numbers given to two targets.
    QStringList problems() const { return m_problems; }

    static QString pageOf(const QString &target);

private:
    HelpBook() = default;
    bool load(const QByteArray &data);
    bool readContents();
    void readPages();
    QByteArray resource(const QString &name) const;

    QByteArray m_data;
    QString m_root;
    bool m_registered = false;
    QString m_home;
    HelpTopic m_contents;
    QMap<QString, HelpPage> m_pages;
    QMap<int, QString> m_contexts;
    HelpSearch m_search;
    QStringList m_problems;
};
