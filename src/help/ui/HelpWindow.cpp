/*
 * Shows a help book in a main window: the page in a QTextBrowser, and on the left a contents tree,
 * an index list and search results, all filled from the book. Each list item stores its target
 * ("page" or "page#anchor") under TargetRole, and every path to a page ends in showTarget. Every
 * setSource emits sourceChanged, which selects the matching contents entry, so the tree follows
 * links, Back and Forward too. The tabs are added in the order of the Tab enum, and currentTab,
 * showContents and the focus lambda rely on that order.
 */
#include "help/ui/HelpWindow.h"

#include "app/core/Platform.h"
#include "app/core/Strings.h"
#include "help/core/HelpBook.h"

#include <QAction>
#include <QCollator>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The role under which contents, index and result items keep their target string.
constexpr int TargetRole = Qt::UserRole;

// The object name lets controls be found by name, as ContextHelp::assign does with findChildren.
QPushButton *button(TextId text, const char *name)
{
    auto *b = new QPushButton(Strings::text(text));
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

HelpWindow::HelpWindow(std::unique_ptr<HelpBook> book, QWidget *parent)
    : QMainWindow(parent)
    , m_book(std::move(book))
{
    // ContextHelp::contextOf passes a window's object name to HelpContexts::forWindow, so this
    // name decides the window's own help topic.
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(Strings::text(TextId::HelpWindowTitle));
    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // With link opening off, every click goes through followLink, which keeps book pages in the
    // browser and sends others to the platform.
    m_browser->setOpenLinks(false);
    // The default style sheet applies to each page loaded after this point.
    m_browser->document()->setDefaultStyleSheet(m_book->styleSheet());
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    // The signal comes before source() changes: the new page is its argument.
    connect(m_browser, &QTextBrowser::sourceChanged, this,
        [this](const QUrl &url) { selectInContents(HelpBook::pageOf(m_book->target(url))); });

    // The tabs must stay in the order ContentsTab, IndexTab, SearchTab (0, 1, 2), or the tab
    // indices used elsewhere point at the wrong tab.
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("helpTabs"));
    m_tabs->addTab(buildContentsTab(), Strings::text(TextId::HelpContentsTab));
    m_tabs->addTab(buildIndexTab(), Strings::text(TextId::HelpIndexTab));
    m_tabs->addTab(buildSearchTab(), Strings::text(TextId::HelpSearchTab));
    // Choosing the index or the search puts the cursor where the words go.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == IndexTab)
            m_indexWord->setFocus();
        else if (tab == SearchTab)
            m_searchWords->setFocus();
    });

    auto *splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    // Only the browser stretches, so extra width goes to the page; 260 and 560 set the first
    // split.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 560});
    setCentralWidget(splitter);
    // The tool bar is built after m_browser exists, because its actions connect to it.
    buildToolBar();
    resize(880, 620);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::buildToolBar()
{
    QToolBar *bar = addToolBar(Strings::text(TextId::HelpWindowTitle));
    bar->setObjectName(QStringLiteral("helpToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *back = bar->addAction(QIcon::fromTheme(QStringLiteral("go-previous")),
        Strings::text(TextId::HelpBack), m_browser, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("helpBack"));
    back->setShortcut(QKeySequence::Back);
    // Back and Forward start disabled, because a new browser has no history; backwardAvailable and
    // forwardAvailable then keep them in step.
    back->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction *forward = bar->addAction(QIcon::fromTheme(QStringLiteral("go-next")),
        Strings::text(TextId::HelpForward), m_browser, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("helpForward"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    QAction *home = bar->addAction(QIcon::fromTheme(QStringLiteral("go-home")),
        Strings::text(TextId::HelpHome), this, &HelpWindow::showContents);
    home->setObjectName(QStringLiteral("helpHome"));
}

QWidget *HelpWindow::buildContentsTab()
{
    m_contents = new QTreeWidget;
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setHeaderHidden(true);
    // fillContents adds items to m_contents, so the tree must exist first.
    fillContents();
    connect(m_contents, &QTreeWidget::itemActivated, this,
        [this](QTreeWidgetItem *item) { showTarget(item->data(0, TargetRole).toString()); });
    // A single click also opens the page; activation covers the keyboard.
    connect(m_contents, &QTreeWidget::itemClicked, this,
        [this](QTreeWidgetItem *item) { showTarget(item->data(0, TargetRole).toString()); });
    return m_contents;
}

void HelpWindow::fillContents()
{
    // A std::function lets the lambda call itself for each level of the tree. The book's root
    // topic becomes no item of its own: its children are the top-level items.
    std::function<void(const HelpTopic &, QTreeWidgetItem *)> add = [&](const HelpTopic &topic,
                                                                        QTreeWidgetItem *parent) {
        for (const HelpTopic &child : topic.children) {
            auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_contents);
            item->setText(0, child.title);
            // selectInContents compares this stored page against the shown page, so only items
            // with a matching page get selected.
            item->setData(0, TargetRole, child.page);
            add(child, item);
        }
    };
    add(m_book->contents(), nullptr);
    m_contents->expandAll();
}

QWidget *HelpWindow::buildIndexTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *prompt = new QLabel(Strings::text(TextId::HelpIndexPrompt));
    prompt->setWordWrap(true);
    m_indexWord = new QLineEdit;
    m_indexWord->setObjectName(QStringLiteral("helpIndexWord"));
    // The buddy lets the label's mnemonic put the cursor in the box.
    prompt->setBuddy(m_indexWord);
    m_index = new QListWidget;
    m_index->setObjectName(QStringLiteral("helpIndex"));
    QPushButton *display = button(TextId::HelpDisplay, "helpIndexDisplay");
    layout->addWidget(prompt);
    layout->addWidget(m_indexWord);
    layout->addWidget(m_index, 1);
    layout->addWidget(display, 0, Qt::AlignRight);
    // Filled after m_index exists, because fillIndex adds its items to it.
    fillIndex();
    // textEdited fires only on typing, not on setText, which is why showIndex calls
    // indexWordEdited itself.
    connect(m_indexWord, &QLineEdit::textEdited, this, &HelpWindow::indexWordEdited);
    // With an empty list currentItem is null, and showIndexItem then does nothing.
    connect(m_indexWord, &QLineEdit::returnPressed, this,
        [this] { showIndexItem(m_index->currentItem()); });
    connect(m_index, &QListWidget::itemActivated, this, &HelpWindow::showIndexItem);
    connect(
        display, &QPushButton::clicked, this, [this] { showIndexItem(m_index->currentItem()); });
    return page;
}

void HelpWindow::fillIndex()
{
    const QList<HelpIndexEntry> entries = m_book->index();
    // The first pass counts each keyword case-insensitively, so "Pace" and "pace" on two entries
    // make both lines show their titles.
    QHash<QString, int> perKeyword;
    for (const HelpIndexEntry &entry : entries)
        ++perKeyword[entry.keyword.toLower()];
    for (const HelpIndexEntry &entry : entries) {
        // A keyword of several topics names the topic on each of its lines.
        const QString text = perKeyword.value(entry.keyword.toLower()) > 1
            ? Strings::text(TextId::HelpIndexLine).arg(entry.keyword, entry.title)
            : entry.keyword;
        auto *item = new QListWidgetItem(text, m_index);
        // Rows keep the book's order. The scan in indexWordEdited takes the first row that passes,
        // so it lands on the expected row only when that order is alphabetical.
        item->setData(TargetRole, entry.target);
    }
}

void HelpWindow::indexWordEdited(const QString &word)
{
    // Clearing the box, or an empty index, leaves the selection where it was.
    if (word.isEmpty() || m_index->count() == 0)
        return;
    // The first keyword at or after the typed text, as in a printed index.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (int row = 0; row < m_index->count(); ++row) {
        const QString keyword = m_index->item(row)->text();
        // The scan tests the line text, which includes the title for shared keywords. Example: in
        // "pace", "speed", "swim", typing "sp" skips "pace" (no prefix, and it sorts before "sp")
        // and selects "speed".
        if (keyword.startsWith(word, Qt::CaseInsensitive) || collator.compare(keyword, word) >= 0) {
            m_index->setCurrentRow(row);
            m_index->scrollToItem(m_index->currentItem(), QAbstractItemView::PositionAtTop);
            return;
        }
    }
    // When every keyword sorts before the typed text, the last row is selected.
    m_index->setCurrentRow(m_index->count() - 1);
}

void HelpWindow::showIndexItem(QListWidgetItem *item)
{
    if (item)
        showTarget(item->data(TargetRole).toString());
}

QWidget *HelpWindow::buildSearchTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *prompt = new QLabel(Strings::text(TextId::HelpSearchPrompt));
    prompt->setWordWrap(true);
    m_searchWords = new QLineEdit;
    m_searchWords->setObjectName(QStringLiteral("helpSearchWords"));
    prompt->setBuddy(m_searchWords);
    QPushButton *list = button(TextId::HelpListTopics, "helpListTopics");
    auto *row = new QHBoxLayout;
    row->addWidget(m_searchWords, 1);
    row->addWidget(list);
    m_results = new QListWidget;
    m_results->setObjectName(QStringLiteral("helpSearchResults"));
    m_searchStatus = new QLabel;
    m_searchStatus->setObjectName(QStringLiteral("helpSearchStatus"));
    QPushButton *display = button(TextId::HelpDisplay, "helpSearchDisplay");
    layout->addWidget(prompt);
    layout->addLayout(row);
    layout->addWidget(m_searchStatus);
    layout->addWidget(m_results, 1);
    layout->addWidget(display, 0, Qt::AlignRight);
    connect(m_searchWords, &QLineEdit::returnPressed, this, &HelpWindow::runSearch);
    connect(list, &QPushButton::clicked, this, &HelpWindow::runSearch);
    connect(m_results, &QListWidget::itemActivated, this, &HelpWindow::showSearchItem);
    connect(
        display, &QPushButton::clicked, this, [this] { showSearchItem(m_results->currentItem()); });
    return page;
}

void HelpWindow::runSearch()
{
    // The text is saved so that showSearchItem marks the searched words even after the box is
    // edited.
    m_results->clear();
    m_lastSearch = m_searchWords->text();
    const QList<HelpSearchHit> hits = m_book->search(m_lastSearch);
    for (const HelpSearchHit &hit : hits) {
        auto *item = new QListWidgetItem(hit.title, m_results);
        item->setData(TargetRole, hit.page);
    }
    // The status line is empty whenever there are results.
    m_searchStatus->setText(hits.isEmpty() ? Strings::text(TextId::HelpNoTopics) : QString());
    if (!hits.isEmpty()) {
        // The first hit is selected and shown at once.
        m_results->setCurrentRow(0);
        showSearchItem(m_results->item(0));
    }
}

void HelpWindow::showSearchItem(QListWidgetItem *item)
{
    if (!item)
        return;
    showTarget(item->data(TargetRole).toString());
    // Mark where the first word asked for appears.
    const QStringList words = HelpSearch::wordsOf(m_lastSearch);
    if (!words.isEmpty())
        m_browser->find(words.first());
}

void HelpWindow::showContents()
{
    m_tabs->setCurrentIndex(ContentsTab);
    showTarget(m_book->home());
}

void HelpWindow::showIndex(const QString &key)
{
    m_tabs->setCurrentIndex(IndexTab);
    m_indexWord->setText(key);
    indexWordEdited(key);
    m_indexWord->setFocus();
    // The current page stays; only a browser with nothing shown yet gets the first page.
    if (m_browser->source().isEmpty())
        showTarget(m_book->home());
}

void HelpWindow::showContext(int number)
{
    const QString target = m_book->targetOfContext(number);
    if (m_tabs->currentIndex() != ContentsTab)
        m_tabs->setCurrentIndex(ContentsTab);
    // A number the book maps to no target falls back to the first page, on the contents tab.
    showTarget(target.isEmpty() ? m_book->home() : target);
}

void HelpWindow::showKeyword(const QString &keyword)
{
    QStringList targets;
    // The match is exact but case-insensitive. One target opens directly; none or several open the
    // index with the keyword typed in.
    for (const HelpIndexEntry &entry : m_book->index()) {
        if (entry.keyword.compare(keyword, Qt::CaseInsensitive) == 0)
            targets << entry.target;
    }
    if (targets.size() == 1)
        showTarget(targets.first());
    else
        showIndex(keyword);
}

void HelpWindow::showTarget(const QString &target)
{
    // An empty target, or one whose page the book does not have, leaves the current page showing.
    if (target.isEmpty() || !m_book->page(HelpBook::pageOf(target)))
        return;
    // setSource emits sourceChanged, and through the constructor's connection that selects the
    // page in the contents.
    m_browser->setSource(m_book->url(target));
}

void HelpWindow::followLink(const QUrl &url)
{
    // Relative links resolve against the current page. qrc links stay in the browser, and anything
    // else goes to the platform as the link was written.
    const QUrl resolved = m_browser->source().resolved(url);
    if (resolved.scheme() == QLatin1String("qrc"))
        m_browser->setSource(resolved);
    else
        Platform::instance().openUrl(url.toString());
}

void HelpWindow::selectInContents(const QString &page)
{
    // The iterator walks the whole tree depth-first. The first item with the page wins, and no
    // match leaves the selection unchanged.
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        if ((*it)->data(0, TargetRole).toString() == page) {
            m_contents->setCurrentItem(*it);
            return;
        }
    }
}

QString HelpWindow::currentTarget() const
{
    return m_book->target(m_browser->source());
}

HelpWindow::Tab HelpWindow::currentTab() const
{
    // The cast relies on the tab order matching the Tab enum.
    return Tab(m_tabs->currentIndex());
}
