/*
 * Turns one XHTML page into a HelpPage in a single pass of a stream reader: start, end and
 * characters react to each event and keep the title, body and heading state between them. A parse
 * error does not stop the result; whatever was read before it stays, and the error goes to
 * page.error.
 */
#include "help/core/HelpPage.h"

#include <QXmlStreamReader>

namespace {

// Splits on ';' and tidies each item, so "a; ;  b  c " gives "a" and "b c".
QStringList splitList(const QString &text)
{
    QStringList items;
    for (const QString &item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = item.simplified();
        if (!trimmed.isEmpty())
            items << trimmed;
    }
    return items;
}

bool isHeading(QStringView element)
{
    return element == u"h1" || element == u"h2" || element == u"h3";
}

struct PageReader
{
    HelpPage &page;
    QXmlStreamReader xml;
    // Counts the open h1 to h3 elements; text is added to the headings while this is above 0.
    int headingDepth = 0;
    bool inTitle = false;
    bool inBody = false;

    void start()
    {
        const QStringView element = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (element == u"title")
            inTitle = true;
        else if (element == u"body")
            inBody = true;
        else if (isHeading(element))
            ++headingDepth;
        if (element == u"meta" && attributes.value(QLatin1String("name")) == u"keywords")
            page.keywords << splitList(attributes.value(QLatin1String("content")).toString());
        if (element == u"a" && attributes.hasAttribute(QLatin1String("href")))
            page.links << attributes.value(QLatin1String("href")).toString();
        const QString id = attributes.value(QLatin1String("id")).toString();
        if (!id.isEmpty())
            page.anchors << id;
        // An element with id "date" in "record-view.html" gives the target
        // "record-view.html#date"; without an id, its numbers and keywords go to the page.
        const QString target = id.isEmpty() ? page.name : page.name + QLatin1Char('#') + id;
        for (const QString &number : attributes.value(QLatin1String("data-context"))
                                         .toString()
                                         .split(QLatin1Char(' '), Qt::SkipEmptyParts))
            page.contexts.insert(number.toInt(), target);
        for (const QString &keyword :
            splitList(attributes.value(QLatin1String("data-keywords")).toString()))
            page.anchorKeywords.append({keyword, target});
    }

    void end()
    {
        const QStringView element = xml.name();
        // Ending a p, td or li element adds a space, so "<td>a</td><td>b</td>" reads as "a b"
        // rather than "ab".
        if (element == u"title")
            inTitle = false;
        else if (isHeading(element))
            --headingDepth;
        else if (element == u"p" || element == u"td" || element == u"li" || isHeading(element))
            page.text += QLatin1Char(' ');
    }

    void characters()
    {
        const QString text = xml.text().toString();
        if (inTitle)
            page.title += text.simplified();
        // Text of the head, apart from the title, is not added to the page text.
        if (!inBody)
            return;
        page.text += text;
        if (headingDepth > 0)
            page.headings += text + QLatin1Char(' ');
    }

    void read()
    {
        // The loop ends at the end of the document or at the first error, since atEnd is true
        // after either.
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                start();
                break;
            case QXmlStreamReader::EndElement:
                end();
                break;
            case QXmlStreamReader::Characters:
                characters();
                break;
            default:
                break;
            }
        }
        if (xml.hasError())
            page.error = QStringLiteral("%1:%2: %3")
                             .arg(page.name)
                             .arg(xml.lineNumber())
                             .arg(xml.errorString());
        // Runs of whitespace, including the spaces added by end, collapse to single spaces once,
        // here.
        page.text = page.text.simplified();
        page.headings = page.headings.simplified();
    }
};

} // namespace

HelpPage HelpPage::parse(const QString &name, const QByteArray &xhtml)
{
    HelpPage page;
    page.name = name;
    PageReader reader {page, QXmlStreamReader(xhtml)};
    reader.read();
    return page;
}
