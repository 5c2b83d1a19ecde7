#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// A prepared SQLite statement that finalises itself. Errors become AppError
// through SqlStatement::check, with the engine numbers callers expect.
class SqlStatement
{
public:
    SqlStatement() = default;
    SqlStatement(sqlite3 *db, const QString &sql);
    ~SqlStatement();
    SqlStatement(SqlStatement &&other) noexcept;
    SqlStatement &operator=(SqlStatement &&other) noexcept;
    SqlStatement(const SqlStatement &) = delete;
    SqlStatement &operator=(const SqlStatement &) = delete;

    bool isValid() const { return m_stmt != nullptr; }
    sqlite3_stmt *handle() const { return m_stmt; }

    void bind(int index, const QVariant &value); // 1-based
    void bindInt64(int index, qint64 value);
    void bindDouble(int index, double value);
    void bindText(int index, const QString &text);
    // Text that is to reach SQLite byte for byte, such as a file name.
    void bindBytes(int index, const QByteArray &text);
    void bindNull(int index);

    bool step(); // true while a row is ready; throws on failure
    void reset();
    void exec(); // steps to the end

    int columnCount() const;
    QString columnName(int column) const;
    bool isNull(int column) const;
    qint64 int64(int column) const;
    double real(int column) const;
    QString text(int column) const;
    QVariant value(int column) const; // integer, real, text or null

    // Throws the AppError that matches SQLite's result code on db.
    static void check(sqlite3 *db, int rc, const QString &context = QString());
    static void execute(sqlite3 *db, const QString &sql);

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};
