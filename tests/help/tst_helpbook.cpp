/*
 * Opens the built help file once in initTestCase and checks it through HelpBook's queries. These
 * cover the problem list and page titles, the contents tree against the page list, and every link,
 * context number and index entry resolved by targetExists. They also cover the ranking and
 * all-words rule of search, and that files which are not help books fail to open. Every test after
 * initTestCase reads the shared m_book. QtTest runs initTestCase first and stops the run if it
 * fails, so no test sees a null book.
 */
#include "analysis/core/GraphCommandLayout.h"
#include "help/core/HelpBook.h"
#include "help/core/HelpContext.h"
#include "mainwin/core/MainCommandLayout.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The help file as built: every page well formed and in the contents, every
// link and context number leading to a page and anchor that exist, and the
// index and search finding the pages a user looks for.
class TestHelpBook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fileIsWellFormed();
    void everyPageIsInTheContentsOnce();
    void everyLinkLeadsToAnAnchorThatExists();
    void everyHelpContextLeadsToAnAnchorThatExists();
    void searchPutsThePageAboutTheWordsFirst_data();
    void searchPutsThePageAboutTheWordsFirst();
    void searchNeedsEveryWord();
    void indexIsSortedAndLeadsToPages();
    void everyMenuCommandIsFoundBySearch_data();
    void everyMenuCommandIsFoundBySearch();
    void aFileThatIsNotAHelpFileOpensNothing_data();
    void aFileThatIsNotAHelpFileOpensNothing();

private:
    bool targetExists(const QString &target) const;
    // Opened by initTestCase and read by every test. Tests never replace it, so they all see the
    // same book.
    std::unique_ptr<HelpBook> m_book;
};

void TestHelpBook::initTestCase()
{
    // The path comes from a macro the build defines. A null result fails initTestCase and with it
    // the whole run.
    m_book = HelpBook::open(QStringLiteral(VELTRO_HELP_FILE));
    QVERIFY(m_book);
}

// Splits a target such as "details.html#grid" into the page HelpBook::pageOf names and the text
// after the first '#'. It passes when that page exists and either there is no anchor or the page
// lists it. A missing page gives null, and the short-circuit then never reads its anchors.
bool TestHelpBook::targetExists(const QString &target) const
{
    const HelpPage *page = m_book->page(HelpBook::pageOf(target));
    // section(..., 1) gives everything after the first '#', or an empty string when there is none,
    // so "main-window.html" is checked as a page only.
    const QString anchor = target.section(QLatin1Char('#'), 1);
    return page && (anchor.isEmpty() || page->anchors.contains(anchor));
}

void TestHelpBook::fileIsWellFormed()
{
    // Joining all problems into the failure message shows every complaint of the loader at once,
    // not just that some exist.
    QVERIFY2(m_book->problems().isEmpty(), qPrintable(m_book->problems().join(QLatin1Char('\n'))));
    QVERIFY(m_book->page(m_book->home()));
    for (const QString &name : m_book->pages())
        QVERIFY2(!m_book->page(name)->title.isEmpty(), qPrintable(name));
}

void TestHelpBook::everyPageIsInTheContentsOnce()
{
    QStringList listed;
    // A std::function rather than a bare lambda lets walk call itself for nested topics. The root
    // passed in is not listed, only its descendants.
    std::function<void(const HelpTopic &)> walk = [&](const HelpTopic &topic) {
        for (const HelpTopic &child : topic.children) {
            listed << child.page;
            QVERIFY2(!child.title.isEmpty(), qPrintable(child.page));
            walk(child);
        }
    };
    walk(m_book->contents());
    QStringList sorted = listed;
    sorted.sort();
    // The equality holds only if pages() comes back in sorted order and every page appears in the
    // contents with nothing extra.
    QCOMPARE(sorted, m_book->pages());
    // A set drops repeats, so a page listed twice in the contents makes the set smaller than the
    // list.
    QCOMPARE(QSet<QString>(listed.cbegin(), listed.cend()).size(), listed.size());
}

void TestHelpBook::everyLinkLeadsToAnAnchorThatExists()
{
    for (const QString &name : m_book->pages()) {
        for (const QString &link : m_book->page(name)->links) {
            // A link that starts with '#' points into its own page, so the page name goes in
            // front: "#grid" on details.html becomes "details.html#grid".
            const QString target = link.startsWith(QLatin1Char('#')) ? name + link : link;
            QVERIFY2(targetExists(target), qPrintable(name + QStringLiteral(" -> ") + link));
        }
    }
}

void TestHelpBook::everyHelpContextLeadsToAnAnchorThatExists()
{
    // The failure message gives the context's number, so a broken mapping names itself.
    for (const HelpContext context : HelpContexts::All) {
        const QString target = m_book->targetOfContext(int(context));
        QVERIFY2(targetExists(target), qPrintable(QString::number(int(context))));
    }
    // Exact spot checks pin three mappings. A number with no entry, here 1, must give an empty
    // string, not a page.
    QCOMPARE(m_book->targetOfContext(int(HelpContext::DateBox)),
        QStringLiteral("record-view.html#date"));
    QCOMPARE(
        m_book->targetOfContext(int(HelpContext::SplitsGrid)), QStringLiteral("details.html#grid"));
    QCOMPARE(
        m_book->targetOfContext(int(HelpContext::MainWindow)), QStringLiteral("main-window.html"));
    QCOMPARE(m_book->targetOfContext(1), QString());
}

void TestHelpBook::searchPutsThePageAboutTheWordsFirst_data()
{
    // Each row holds the words typed and the page that must be the first hit. The rows cover
    // ignored case, spaces and punctuation, two words, the start of a word, and a file extension.
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("page");
    QTest::newRow("pace") << "pace"
                          << "units-and-pace.html";
    QTest::newRow("capitals and punctuation") << "  PACE! "
                                              << "units-and-pace.html";
    QTest::newRow("two words") << "compact backup"
                               << "databases.html";
    QTest::newRow("a prefix") << "templ"
                              << "templates.html";
    QTest::newRow("splits") << "splits"
                            << "details.html";
    QTest::newRow("what's this") << "what's this"
                                 << "getting-help.html";
    QTest::newRow("command line") << "command line"
                                  << "desktop.html";
    QTest::newRow("a graph file type") << "svg"
                                       << "graph-export.html";
}

void TestHelpBook::searchPutsThePageAboutTheWordsFirst()
{
    QFETCH(QString, words);
    QFETCH(QString, page);
    const QList<HelpSearchHit> hits = m_book->search(words);
    QVERIFY(!hits.isEmpty());
    QCOMPARE(hits.first().page, page);
    // The hit's title must be the page's own title, so a result list shows what the page itself is
    // called.
    QCOMPARE(hits.first().title, m_book->page(page)->title);
}

void TestHelpBook::searchNeedsEveryWord()
{
    const QList<HelpSearchHit> pace = m_book->search(QStringLiteral("pace"));
    const QList<HelpSearchHit> paceAndSwim = m_book->search(QStringLiteral("pace swimming"));
    // Strictly fewer hits means at least one page mentions pace but not swimming. Each remaining
    // hit must hold both "pace" and the stem "swim" in its lowercased text.
    QVERIFY(paceAndSwim.size() < pace.size());
    for (const HelpSearchHit &hit : paceAndSwim) {
        const QString text = m_book->page(hit.page)->text.toLower();
        QVERIFY2(text.contains(QLatin1String("pace")) && text.contains(QLatin1String("swim")),
            qPrintable(hit.page));
    }
    // One word found nowhere empties the whole result, and a query of nothing but spaces and
    // punctuation finds nothing.
    QVERIFY(m_book->search(QStringLiteral("pace xyzzy")).isEmpty());
    QVERIFY(m_book->search(QStringLiteral("  ,; ")).isEmpty());
    // Two letters find whole words only: "pa" is not the start of "pace".
    QVERIFY(m_book->search(QStringLiteral("pa")).isEmpty());
}

// Each entry of the main window's and the graph window's menus, by the words
// of its caption as the menu shows it: a user who searches for what a menu
// offers finds the page about it.
void TestHelpBook::everyMenuCommandIsFoundBySearch_data()
{
    QTest::addColumn<QString>("words");
    for (const CommandLayout &layout :
        {MainCommandLayout::designed(), GraphCommandLayout::designed()}) {
        for (const BandDef &band : layout.bands) {
            // Only popup bands count here. Bands of any other kind are skipped.
            if (band.kind != BandKind::Popup)
                continue;
            for (const BandEntry &entry : band.tools) {
                const ToolDef *tool = layout.tool(entry.tool);
                // Entries without a tool, without a caption, or that open a submenu through a
                // non-empty popup have no page of their own to look for.
                if (!tool || tool->caption.isEmpty() || !tool->popup.isEmpty())
                    continue;
                QString words = tool->caption;
                // Removing '&' drops the mnemonic marker and removing "..." drops the ellipsis, so
                // "&Repair Database..." becomes "Repair Database".
                words.remove(u'&').remove(QStringLiteral("...")).remove(u'\t');
                words = words.section(u'\t', 0, 0).trimmed();
                if (!words.isEmpty())
                    QTest::newRow(qPrintable(band.name + u' ' + tool->name)) << words;
            }
        }
    }
}

void TestHelpBook::everyMenuCommandIsFoundBySearch()
{
    QFETCH(QString, words);
    QVERIFY2(!m_book->search(words).isEmpty(), qPrintable(words));
}

void TestHelpBook::indexIsSortedAndLeadsToPages()
{
    const QList<HelpIndexEntry> index = m_book->index();
    // The index must hold more than 100 keywords.
    QVERIFY(index.size() > 100);
    // Each adjacent pair is compared without regard to case. The <= 0 lets equal keywords sit next
    // to each other.
    for (qsizetype i = 1; i < index.size(); ++i)
        QVERIFY2(index[i - 1].keyword.compare(index[i].keyword, Qt::CaseInsensitive) <= 0,
            qPrintable(index[i].keyword));
    bool pace = false;
    for (const HelpIndexEntry &entry : index) {
        QVERIFY2(targetExists(entry.target), qPrintable(entry.keyword));
        // Besides every target resolving, at least one entry must map the keyword "pace" exactly
        // to units-and-pace.html.
        pace = pace
            || (entry.keyword == QLatin1String("pace")
                && entry.target == QLatin1String("units-and-pace.html"));
    }
    QVERIFY(pace);
}

void TestHelpBook::aFileThatIsNotAHelpFileOpensNothing_data()
{
    // Each row is the content of a file that must not open: nothing, plain text, and two byte
    // strings that, as their row names say, stop short or hold offsets past the end.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("This is not a help file.\n");
    QTest::newRow("cut short") << QByteArray("qres\0\0\0\3", 8);
    QTest::newRow("offsets past the end")
        << QByteArray("qres\0\0\0\3\0\0\x10\0\0\0\x10\0\0\0\x10\0\0\0\0\0", 24);
}

void TestHelpBook::aFileThatIsNotAHelpFileOpensNothing()
{
    QFETCH(QByteArray, content);
    // QTemporaryDir deletes itself and the file written into it when the test returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("velt32.hlp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // Besides the written file, a path that doesn't exist and the directory itself must also give
    // null.
    QVERIFY(!HelpBook::open(path));
    QVERIFY(!HelpBook::open(dir.filePath(QStringLiteral("missing.hlp"))));
    QVERIFY(!HelpBook::open(dir.path()));
}

QTEST_GUILESS_MAIN(TestHelpBook)
#include "tst_helpbook.moc"
