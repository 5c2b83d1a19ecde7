#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// One field of a FIT message definition: its number in the message, its size
// in bytes and its base type (the type number in the low five bits).
struct FitFieldDefinition
{
    quint8 number = 0;
    quint8 size = 0;
    quint8 baseType = 0;
    quint16 offset = 0; // from the start of the message's data
};

// A definition message: the layout every following data message of its
// local type shares until the local type is defined again.
struct FitDefinition
{
    quint16 globalNumber = 0;
    bool bigEndian = false;
    std::vector<FitFieldDefinition> fields;
    int size = 0; // bytes of one data message, developer fields included
};

// A view of one data message while the decoder stands on it: values are read
// straight from the file's bytes in the definition's byte order. A value the
// protocol marks invalid (all bits set for unsigned types, the largest value
// for signed ones, zero for the "z" types) reads as absent, as does a field
// the message does not have or whose type does not fit the request. Arrays
// read as their first element.
class FitMessage
{
public:
    FitMessage(const FitDefinition &definition, const char *data, std::optional<quint32> timestamp)
        : m_definition(definition)
        , m_data(data)
        , m_timestamp(timestamp)
    {
    }

    quint16 globalNumber() const { return m_definition.globalNumber; }
    // Field 253, or the time a compressed-timestamp header gave the message.
    std::optional<quint32> timestamp() const;

    std::optional<quint64> unsignedValue(int field) const;
    std::optional<qint64> signedValue(int field) const;
    // An integer field divided by its scale.
    std::optional<double> scaled(int field, double scale) const;
    QString text(int field) const;

    // Number of the timestamp field in every message that has one.
    static constexpr int TimestampField = 253;

private:
    const FitFieldDefinition *find(int field) const;
    quint64 raw(const FitFieldDefinition &field, int size) const;

    const FitDefinition &m_definition;
    const char *m_data;
    std::optional<quint32> m_timestamp;
};
