/*
 * Works out a file's kind from its first bytes and its name. The FIT signature is checked first.
 * XML content is classified by whichever known root element appears earliest in its head. Only
 * content that is not XML falls back to the extension. isImportable is a test on the name alone,
 * used when folders are scanned.
 */
#include "import/core/ImportFileKind.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// How much of an XML file is looked at for its root element.
constexpr qsizetype XmlHead = 4096;

QString extension(const QString &fileName)
{
    return QFileInfo(fileName).suffix().toLower();
}

bool looksLikeXml(QByteArrayView head)
{
    // Skips a UTF-8 byte-order mark and any leading whitespace. An empty or all-blank head is not
    // XML.
    qsizetype i = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < head.size() && QChar::isSpace(uchar(head[i])))
        ++i;
    return i < head.size() && head[i] == '<';
}

ImportFileKind xmlKind(QByteArrayView head)
{
    // The optional prefix lets namespaced roots such as <x:gpx> match. The trailing character
    // class stops longer names like <gpxData> from matching.
    static const QRegularExpression tcx(QStringLiteral(R"(<(\w+:)?TrainingCenterDatabase[\s>/])"));
    static const QRegularExpression gpx(QStringLiteral(R"(<(\w+:)?gpx[\s>/])"));
    // The head is read as Latin-1, so non-ASCII bytes decode to other characters. The ASCII
    // element names are still found, and only the first 4096 bytes are searched.
    const QString text = QString::fromLatin1(head.first(std::min(head.size(), XmlHead)));
    const qsizetype atTcx = text.indexOf(tcx), atGpx = text.indexOf(gpx);
    // When both roots appear, the earlier one wins. For example, a TCX root at offset 50 and a
    // "<gpx" at offset 900 gives Tcx.
    if (atTcx >= 0 && (atGpx < 0 || atTcx < atGpx))
        return ImportFileKind::Tcx;
    if (atGpx >= 0)
        return ImportFileKind::Gpx;
    return ImportFileKind::Unknown;
}

} // namespace

ImportFileKind ImportFileKinds::detect(QByteArrayView head, const QString &fileName)
{
    // The signature is checked before the name, so a FIT file named .gpx is still read as FIT.
    // Heads shorter than 12 bytes skip this test.
    if (head.size() >= 12 && head.sliced(8, 4) == QByteArrayView(".FIT"))
        return ImportFileKind::Fit;
    const QString ext = extension(fileName);
    if (looksLikeXml(head)) {
        const ImportFileKind kind = xmlKind(head);
        if (kind != ImportFileKind::Unknown)
            return kind;
        // The reader says what is wrong with a file that claims to be one.
        if (ext == QLatin1String("tcx"))
            return ImportFileKind::Tcx;
        if (ext == QLatin1String("gpx"))
            return ImportFileKind::Gpx;
        return ImportFileKind::Unknown;
    }
    if (ext == QLatin1String("csv") || ext == QLatin1String("txt") || ext == QLatin1String("tsv"))
        return ImportFileKind::Csv;
    if (ext == QLatin1String("fit"))
        return ImportFileKind::Fit; // the decoder names what is wrong
    return ImportFileKind::Unknown;
}

bool ImportFileKinds::isImportable(const QString &fileName)
{
    const QString ext = extension(fileName);
    return ext == QLatin1String("fit") || ext == QLatin1String("tcx") || ext == QLatin1String("gpx")
        || ext == QLatin1String("csv");
}
