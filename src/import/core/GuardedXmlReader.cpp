/*
 * Wraps QXmlStreamReader so that every token passes through next(). next() refuses DTDs and entity
 * references, turns parse errors into ImportError with line and column, and counts how deep the
 * open elements go. The three public walkers are built on next(), so these guards hold whichever
 * one a caller uses. Each walker keeps its own level counter, starting at 1 for the element it
 * stands on, and stops when that element's end tag brings the counter back to zero.
 */
#include "import/core/GuardedXmlReader.h"

#include "import/core/ImportError.h"

GuardedXmlReader::GuardedXmlReader(QByteArrayView data)
    : m_xml(data.toByteArray())
{
}

QXmlStreamReader::TokenType GuardedXmlReader::next()
{
    const QXmlStreamReader::TokenType token = m_xml.readNext();
    if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
        throw ImportError(TextId::XmlDoctype);
    if (m_xml.hasError()) {
        throw ImportError(TextId::XmlNotWellFormed,
            {QString::number(m_xml.lineNumber()), QString::number(m_xml.columnNumber()),
                m_xml.errorString()});
    }
    // The depth check runs on the start tag, so nesting that is too deep fails before its content
    // is read. With MaximumDepth 64, the 65th nested element raises m_depth to 65 and throws.
    if (token == QXmlStreamReader::StartElement && ++m_depth > MaximumDepth)
        throw ImportError(TextId::XmlTooDeep, {QString::number(MaximumDepth)});
    if (token == QXmlStreamReader::EndElement)
        --m_depth;
    return token;
}

bool GuardedXmlReader::readNextStartElement()
{
    for (;;) {
        switch (next()) {
        case QXmlStreamReader::StartElement:
            return true;
        // An end element here is the current element's own end, because any child would have
        // returned true first. Returning false leaves the reader on that end tag.
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::EndDocument:
            return false;
        default:
            break;
        }
    }
}

QString GuardedXmlReader::attribute(QStringView name) const
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    for (const QXmlStreamAttribute &a : attributes) {
        if (a.name() == name)
            return a.value().toString();
    }
    return {};
}

QString GuardedXmlReader::readElementText()
{
    QString text;
    // Text is kept only at level 1, so for <a>x<b>y</b>z</a> the result is "xz". Child elements
    // are consumed but their text is dropped.
    for (int level = 1; level > 0;) {
        switch (next()) {
        case QXmlStreamReader::Characters:
            if (level == 1)
                text += m_xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++level;
            break;
        case QXmlStreamReader::EndElement:
            --level;
            break;
        // Returning at EndDocument keeps the loop from spinning if the level never comes back to
        // zero.
        case QXmlStreamReader::EndDocument:
            return text;
        default:
            break;
        }
    }
    return text;
}

void GuardedXmlReader::skipCurrentElement()
{
    // Skips by the same level counting as readElementText, so the reader ends on the end tag of
    // the current element.
    for (int level = 1; level > 0;) {
        switch (next()) {
        case QXmlStreamReader::StartElement:
            ++level;
            break;
        case QXmlStreamReader::EndElement:
            --level;
            break;
        case QXmlStreamReader::EndDocument:
            return;
        default:
            break;
        }
    }
}
