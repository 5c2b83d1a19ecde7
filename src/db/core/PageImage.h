#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A database file read as SQLite pages, whatever its header says: the page
// size is taken from the header when the pages agree with it, and otherwise
// from the layout of the pages themselves (the size under which most pages
// read as b-tree pages whose cells lie inside them). Every page the file
// holds is there, also the last one of a file cut short, which reads as
// zeros past the cut.
class PageImage
{
public:
    // Throws FileNotFound when the file cannot be read.
    explicit PageImage(const QString &path);
    ~PageImage();
    PageImage(const PageImage &) = delete;
    PageImage &operator=(const PageImage &) = delete;

    int pageSize() const { return m_pageSize; }
    // Bytes of each page that hold content (the page less its reserved tail).
    int usableSize() const { return m_pageSize - m_reserved; }
    quint32 pageCount() const { return m_pageCount; }
    // 1 UTF-8, 2 UTF-16le, 3 UTF-16be.
    int textEncoding() const { return m_encoding; }
    // The first trunk page of the freelist as the header gives it; 0 for none.
    quint32 freelistTrunk() const;

    // The page numbered from 1; pageSize() bytes. Null past the end.
    const uchar *page(quint32 number) const;

    // Where the b-tree header of a page starts: after the file header on page 1.
    static int btreeHeaderAt(quint32 number) { return number == 1 ? 100 : 0; }

    // Whether the page reads as a b-tree page of the given page size: a known
    // kind, and a cell pointer array whose cells start inside the page.
    static bool looksLikeBtree(const uchar *page, int headerAt, int pageSize);

private:
    int inferPageSize() const;
    int countBtreePages(int pageSize) const;

    QFile m_file;
    const uchar *m_data = nullptr;
    qint64 m_size = 0;
    QByteArray m_header; // the first 100 bytes, zero-padded
    QByteArray m_lastPage; // the last page of a file cut short, zero-padded
    int m_pageSize = 4096;
    int m_reserved = 0;
    quint32 m_pageCount = 0;
    int m_encoding = 1;
};
