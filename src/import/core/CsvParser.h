#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Splits comma-separated text into rows of fields. The separator is the one
// of comma, semicolon and tab that occurs most often (outside quotes) in the
// first row; a tie goes to the comma. A field may be enclosed in double
// quotes, and then holds separators, line breaks and doubled quotes ("" for
// one "). Rows end with LF, CRLF or CR; empty rows are dropped. A leading
// byte-order mark is ignored.
//
// Limits keep hostile input bounded: a text holds at most MaximumRows rows,
// a row at most MaximumFields fields and a field at most MaximumFieldLength
// characters; beyond any, or with a quote left open at the end, parsing
// throws ImportError.
class CsvParser
{
public:
    static constexpr int MaximumRows = 200000;
    static constexpr int MaximumFields = 256;
    static constexpr int MaximumFieldLength = 65536;

    struct Row
    {
        int line = 0; // 1-based line of the text where the row starts
        QStringList fields;
    };

    explicit CsvParser(const QString &text);

    QChar separator() const { return m_separator; }
    // Every row, the header row first.
    QList<Row> rows();

private:
    static QChar detectSeparator(QStringView text);
    bool readRow(Row &row);
    void endField(Row &row, QString &field);

    QString m_text;
    qsizetype m_at = 0;
    int m_line = 1;
    QChar m_separator;
};
