#pragma once

#include <QByteArrayView>
#include <QString>
#include <QXmlStreamReader>

// An XML pull reader for files from outside: it refuses a document type
// declaration (and with it every entity definition, so no entity can expand
// without bound), entity references other than the five predefined ones, and
// elements nested deeper than MaximumDepth. Any refusal or malformation
// throws ImportError naming the line and column.
class GuardedXmlReader
{
public:
    static constexpr int MaximumDepth = 64;

    explicit GuardedXmlReader(QByteArrayView data);

    // Moves to the next child element of the current element; false once the
    // current element ends (or the document, at the top).
    bool readNextStartElement();
    // The local name of the current element (without its namespace prefix).
    QStringView name() const { return m_xml.name(); }
    QString attribute(QStringView name) const;
    // The text of the current element, nested elements' text left out; the
    // reader then stands on its end.
    QString readElementText();
    void skipCurrentElement();

private:
    QXmlStreamReader::TokenType next();

    QXmlStreamReader m_xml;
    int m_depth = 0;
};
