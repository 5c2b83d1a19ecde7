/*
 * Keeps one index key per row in two parallel arrays. m_null always has an entry for each row, and
 * only the array chosen by reset() holds the values. Every append, insert and erase touches both
 * arrays, so index i means the same row in each.
 */
#include "db/core/IndexValues.h"

#include "db/core/SqlFunctions.h"

void IndexValues::reset(bool text)
{
    clear();
    m_text = text;
}

void IndexValues::clear()
{
    m_numbers.clear();
    m_texts.clear();
    m_null.clear();
}

void IndexValues::appendNumber(double value)
{
    m_numbers.push_back(value);
    m_null.push_back(false);
}

void IndexValues::appendText(QString value)
{
    m_texts.push_back(std::move(value));
    m_null.push_back(false);
}

void IndexValues::appendNull()
{
    // A placeholder keeps the value array aligned with m_null, since a null has no value of its
    // own.
    if (m_text)
        m_texts.emplace_back();
    else
        m_numbers.push_back(0);
    m_null.push_back(true);
}

void IndexValues::insert(size_t at, const QVariant &value)
{
    const bool null = value.isNull() || !value.isValid();
    if (m_text)
        m_texts.insert(m_texts.begin() + qsizetype(at), null ? QString() : value.toString());
    else
        m_numbers.insert(m_numbers.begin() + qsizetype(at), null ? 0 : value.toDouble());
    m_null.insert(m_null.begin() + qsizetype(at), null);
}

void IndexValues::erase(size_t at)
{
    if (m_text)
        m_texts.erase(m_texts.begin() + qsizetype(at));
    else
        m_numbers.erase(m_numbers.begin() + qsizetype(at));
    m_null.erase(m_null.begin() + qsizetype(at));
}

QVariant IndexValues::at(size_t i) const
{
    if (m_null[i])
        return QVariant();
    return m_text ? QVariant(m_texts[i]) : QVariant(m_numbers[i]);
}

int IndexValues::compare(size_t i, const QVariant &key) const
{
    const bool keyNull = key.isNull() || !key.isValid();
    // Two nulls compare equal, and a null sorts before any value.
    if (m_null[i] || keyNull)
        return bool(m_null[i]) == keyNull ? 0 : (m_null[i] ? -1 : 1);
    if (m_text) {
        // Both sides go to UTF-8 for compareNoCase, which takes byte strings with lengths.
        const QByteArray x = m_texts[i].toUtf8(), y = key.toString().toUtf8();
        return SqlFunctions::compareNoCase(
            x.constData(), int(x.size()), y.constData(), int(y.size()));
    }
    const double x = m_numbers[i], y = key.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}
