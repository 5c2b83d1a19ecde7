#pragma once

#include <QString>
#include <QVariant>
#include <vector>

// The values of a record set's index field, one per row in index order, kept
// compactly: plain doubles for a numeric or date field, strings for a text
// field, with nulls (which sort first) marked apart.
class IndexValues
{
public:
    void reset(bool text);
    void clear();
    size_t size() const { return m_null.size(); }

    void appendNumber(double value);
    void appendText(QString value);
    void appendNull();
    void insert(size_t at, const QVariant &value);
    void erase(size_t at);

    QVariant at(size_t i) const;
    // <0, 0, >0 as the value at i sorts before, with, or after the key, in
    // ascending order; text compares without regard to letter case.
    int compare(size_t i, const QVariant &key) const;

private:
    bool m_text = false;
    std::vector<double> m_numbers;
    std::vector<QString> m_texts;
    std::vector<quint8> m_null; // bytes, not bits: inserts and erases move them in one copy
};
