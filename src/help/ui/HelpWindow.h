#pragma once

#include <QMainWindow>
#include <memory>

class HelpBook;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

// The help window: a topic of the help file on the right, and on the left its
// contents tree, its index and its full-text search. It owns the book it
// shows; the platform keeps one window per help file and brings it forward.
class HelpWindow : public QMainWindow
{
    Q_OBJECT
public:
    enum Tab { ContentsTab, IndexTab, SearchTab };

    explicit HelpWindow(std::unique_ptr<HelpBook> book, QWidget *parent = nullptr);
    ~HelpWindow() override;

    const HelpBook &book() const { return *m_book; }

    // The contents tab and the first page.
    void showContents();
    // The index tab with the key typed into its box.
    void showIndex(const QString &key);
    // The topic of a help context number; the first page when it has none.
    void showContext(int number);
    // The topic of an index keyword, or the index when it leads to several.
    void showKeyword(const QString &keyword);
    // A page or "page#anchor" of the book.
    void showTarget(const QString &target);

    // The page and anchor shown now.
    QString currentTarget() const;
    Tab currentTab() const;

private:
    QWidget *buildContentsTab();
    QWidget *buildIndexTab();
    QWidget *buildSearchTab();
    void buildToolBar();
    void fillContents();
    void fillIndex();
    void selectInContents(const QString &page);
    void followLink(const QUrl &url);
    void indexWordEdited(const QString &word);
    void showIndexItem(QListWidgetItem *item);
    void runSearch();
    void showSearchItem(QListWidgetItem *item);

    std::unique_ptr<HelpBook> m_book;
    QTabWidget *m_tabs = nullptr;
    QTextBrowser *m_browser = nullptr;
    QTreeWidget *m_contents = nullptr;
    QLineEdit *m_indexWord = nullptr;
    QListWidget *m_index = nullptr;
    QLineEdit *m_searchWords = nullptr;
    QListWidget *m_results = nullptr;
    QLabel *m_searchStatus = nullptr;
    QString m_lastSearch;
};
