/*
 * Loads a compiled help file into memory and serves its pages, contents tree, index and search.
 * open reads the file and hands the bytes to load, which checks the header with looksLikeResource,
 * registers the bytes under a root of their own from newRoot, and then reads contents.xml before
 * the pages, because readPages gives each contents topic the title of its page. Every later lookup
 * goes through m_root and m_pages, and the destructor unregisters with the same pointer and root
 * that load registered.
 */
#include "help/core/HelpBook.h"

#include <QAtomicInt>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>

namespace {

constexpr char ContentsFile[] = "contents.xml";
constexpr char StyleSheetFile[] = "help.css";

// Each call gives a root not given before, so two books open at once never share paths;
// fetchAndAddRelaxed returns the old count, so the first root ends in 0 and the next in 1.
QString newRoot()
{
    static QAtomicInt opened;
    return QStringLiteral("/veltro-help-%1").arg(opened.fetchAndAddRelaxed(1));
}

// Reads the topic elements under the current element into parent's children, in file order,
// skipping any other element with everything inside it; the loop stops at the parent's end tag or
// at an XML error.
void readTopics(QXmlStreamReader &xml, HelpTopic &parent)
{
    while (xml.readNextStartElement()) {
        if (xml.name() != u"topic") {
            xml.skipCurrentElement();
            continue;
        }
        HelpTopic topic;
        topic.page = xml.attributes().value(QLatin1String("page")).toString();
        // The children are read before the topic is appended, because append stores a copy.
        readTopics(xml, topic);
        parent.children.append(topic);
    }
}

// A compiled resource starts with "qres", its version and the offsets of its
// tree, data and names, big-endian; each must lie inside the file. The
// resource system is given no length, so a file that fails this is refused.
bool looksLikeResource(const QByteArray &data)
{
    constexpr qsizetype HeaderSize = 20;
    if (data.size() < HeaderSize || !data.startsWith("qres"))
        return false;
    const auto offset = [&](qsizetype at) {
        const auto *b = reinterpret_cast<const uchar *>(data.constData()) + at;
        return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | b[3];
    };
    for (qsizetype at : {8, 12, 16}) {
        // Each offset must point past the header and inside the data: in a 100-byte file, 20 and
        // 99 pass while 19 and 100 fail.
        if (offset(at) < HeaderSize || offset(at) >= quint32(data.size()))
            return false;
    }
    return true;
}

} // namespace

std::unique_ptr<HelpBook> HelpBook::open(const QString &file)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return nullptr;
    std::unique_ptr<HelpBook> book(new HelpBook);
    // A book that fails to load is destroyed here, and its destructor unregisters whatever load
    // had already registered.
    if (!book->load(source.readAll()))
        return nullptr;
    return book;
}

HelpBook::~HelpBook()
{
    if (m_registered)
        QResource::unregisterResource(reinterpret_cast<const uchar *>(m_data.constData()), m_root);
}

bool HelpBook::load(const QByteArray &data)
{
    if (!looksLikeResource(data))
        return false;
    // The registration reads from m_data's buffer, so m_data stays untouched until the destructor
    // unregisters it.
    m_data = data;
    m_root = newRoot();
    m_registered
        = QResource::registerResource(reinterpret_cast<const uchar *>(m_data.constData()), m_root);
    // The contents are read through the registered root, so registration must come first; a file
    // without a usable contents tree fails as a whole.
    if (!m_registered || !readContents())
        return false;
    readPages();
    return true;
}

QByteArray HelpBook::resource(const QString &name) const
{
    QFile file(QLatin1Char(':') + m_root + QLatin1Char('/') + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool HelpBook::readContents()
{
    const QByteArray text = resource(QLatin1String(ContentsFile));
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || xml.name() != u"contents")
        return false;
    m_home = xml.attributes().value(QLatin1String("home")).toString();
    readTopics(xml, m_contents);
    // A damaged contents.xml is only reported; the topics read before the error stay, and only a
    // missing home attribute fails the book.
    if (xml.hasError())
        m_problems << QStringLiteral("%1: %2").arg(QLatin1String(ContentsFile), xml.errorString());
    return !m_home.isEmpty();
}

void HelpBook::readPages()
{
    // Only the .html files directly under the root, in name order; pictures and the style sheet
    // are not parsed.
    const QStringList names = QDir(QLatin1Char(':') + m_root)
                                  .entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const HelpPage page = HelpPage::parse(name, resource(name));
        if (!page.error.isEmpty())
            m_problems << page.error;
        for (auto it = page.contexts.cbegin(); it != page.contexts.cend(); ++it) {
            // A number given by two pages is reported, and the page later in name order wins
            // because insert replaces the value.
            if (m_contexts.contains(it.key()))
                m_problems << QStringLiteral("context %1 given to %2 and %3")
                                  .arg(it.key())
                                  .arg(m_contexts.value(it.key()), it.value());
            m_contexts.insert(it.key(), it.value());
        }
        m_search.addPage(page);
        m_pages.insert(name, page);
    }
    // A std::function, so the lambda can call itself on each level; the root topic has no page, so
    // it gets an empty title and is not reported.
    std::function<void(HelpTopic &)> title = [&](HelpTopic &topic) {
        topic.title = this->title(topic.page);
        if (!topic.page.isEmpty() && !m_pages.contains(topic.page))
            m_problems << QStringLiteral("contents name a missing page: %1").arg(topic.page);
        for (HelpTopic &child : topic.children)
            title(child);
    };
    title(m_contents);
}

const HelpPage *HelpBook::page(const QString &name) const
{
    const auto found = m_pages.constFind(name);
    return found == m_pages.constEnd() ? nullptr : &*found;
}

QString HelpBook::pageOf(const QString &target)
{
    // The text before the first '#': "a.html#date" gives "a.html", and a target without '#' comes
    // back whole.
    return target.section(QLatin1Char('#'), 0, 0);
}

QString HelpBook::title(const QString &target) const
{
    const HelpPage *found = page(pageOf(target));
    return found ? found->title : QString();
}

QString HelpBook::styleSheet() const
{
    return QString::fromUtf8(resource(QLatin1String(StyleSheetFile)));
}

QUrl HelpBook::url(const QString &target) const
{
    QUrl url(QStringLiteral("qrc:") + m_root + QLatin1Char('/') + pageOf(target));
    const QString anchor = target.section(QLatin1Char('#'), 1);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}

QString HelpBook::target(const QUrl &url) const
{
    const QString prefix = m_root + QLatin1Char('/');
    QString path = url.path();
    if (!path.startsWith(prefix))
        return QString();
    path = path.mid(prefix.size());
    return url.hasFragment() ? path + QLatin1Char('#') + url.fragment() : path;
}

QString HelpBook::targetOfContext(int number) const
{
    return m_contexts.value(number);
}

QList<HelpIndexEntry> HelpBook::index() const
{
    QList<HelpIndexEntry> entries;
    for (const HelpPage &page : m_pages) {
        for (const QString &keyword : page.keywords)
            entries.append({keyword, page.name, page.title});
        for (const auto &anchored : page.anchorKeywords)
            entries.append({anchored.first, anchored.second, page.title});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Sorted by keyword ignoring case, then by page title; the sort is stable, so ties keep their
    // order: pages in name order, and within a page its meta keywords before its anchored ones.
    std::stable_sort(
        entries.begin(), entries.end(), [&](const HelpIndexEntry &a, const HelpIndexEntry &b) {
            const int order = collator.compare(a.keyword, b.keyword);
            return order != 0 ? order < 0 : collator.compare(a.title, b.title) < 0;
        });
    // One line per keyword and page.
    entries.erase(std::unique(entries.begin(), entries.end(),
                      [](const HelpIndexEntry &a, const HelpIndexEntry &b) {
                          // Only neighbouring entries collapse, and the sort puts those of one
                          // keyword and page side by side; the first is kept, so a keyword in both
                          // a page's meta tag and one of its anchors leads to the page itself.
                          return a.keyword.compare(b.keyword, Qt::CaseInsensitive) == 0
                              && pageOf(a.target) == pageOf(b.target);
                      }),
        entries.end());
    return entries;
}
