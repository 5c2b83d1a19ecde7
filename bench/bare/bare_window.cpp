// veltro-bare-window: the yardstick of the start-up and key-repeat figures. A
// plain Qt main window with a menu bar and a table view over the workouts of
// the database named on the command line, newest first, read by bare SQLite:
// the keys in order when it opens, a row's fields when the view draws it.
// With VELTRO_MOVE_LOG set, the time of every change of the current row is
// appended to that file, as the program's own trace does.

#include <QAbstractTableModel>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableView>
#include <sqlite3.h>
#include <vector>

namespace {

class WorkoutRows : public QAbstractTableModel
{
public:
    explicit WorkoutRows(const QString &path)
    {
        if (path.isEmpty()
            || sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr))
            return;
        sqlite3_stmt *keys = nullptr;
        sqlite3_prepare_v2(
            m_db, "SELECT rowid FROM Athlete ORDER BY Date DESC, rowid", -1, &keys, nullptr);
        while (keys && sqlite3_step(keys) == SQLITE_ROW)
            m_keys.push_back(sqlite3_column_int64(keys, 0));
        sqlite3_finalize(keys);
        sqlite3_prepare_v2(m_db, "SELECT * FROM Athlete WHERE rowid = ?1", -1, &m_row, nullptr);
        m_columns = m_row ? sqlite3_column_count(m_row) : 0;
    }
    ~WorkoutRows() override
    {
        sqlite3_finalize(m_row);
        sqlite3_close(m_db);
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_keys.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_columns;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !m_row)
            return {};
        sqlite3_bind_int64(m_row, 1, m_keys[size_t(index.row())]);
        QVariant value;
        if (sqlite3_step(m_row) == SQLITE_ROW)
            value = QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(m_row, index.column())));
        sqlite3_reset(m_row);
        return value;
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_row = nullptr;
    std::vector<sqlite3_int64> m_keys;
    int m_columns = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare table"));
    for (const char *menu : {"&File", "&Edit", "&View", "&Help"})
        window.menuBar()
            ->addMenu(QString::fromLatin1(menu))
            ->addAction(QStringLiteral("&Close"), &window, &QWidget::close);
    auto *view = new QTableView(&window);
    WorkoutRows rows(args.size() > 1 ? args.at(1) : QString());
    view->setModel(&rows);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    window.setCentralWidget(view);
    const QString log = qEnvironmentVariable("VELTRO_MOVE_LOG");
    QFile trace(log);
    if (!log.isEmpty() && trace.open(QIODevice::Append | QIODevice::Unbuffered)) {
        QObject::connect(
            view->selectionModel(), &QItemSelectionModel::currentRowChanged, &window, [&trace] {
                trace.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '\n');
            });
    }
    window.resize(800, 600);
    window.show();
    if (rows.rowCount() > 0)
        view->setCurrentIndex(rows.index(0, 0));
    view->setFocus();
    return QApplication::exec();
}
