/*
 * Finds the rows a damaged SQLite file still holds by reading its pages directly, and builds a
 * schema list, the sqlite_sequence counters and, for each table, a map from rowid to the place the
 * row lies. The constructor works in a fixed order. It reads the b-tree under page 1 for schema
 * rows and table roots, claims the pages under each root, and then marks the freelist. Next it
 * reads the claimed leaves, and last it sweeps every table leaf page that is still unclaimed. A
 * vector of page uses, indexed by page number, lets each pass skip the pages an earlier pass took.
 * keep decides which copy of a rowid survives, and values reads a kept row again through the
 * b-tree reader when it is asked for.
 */
#include "db/core/PageSalvage.h"

#include "db/core/BtreeReader.h"
#include "db/core/PageImage.h"
#include "db/core/WorkoutSchema.h"

#include <QSet>
#include <QtEndian>
#include <vector>

namespace {

// Unknown pages are left for the orphan sweep; Live pages were reached from a root, Free pages
// from the freelist, and the sweep skips both.
enum class PageUse : quint8 { Unknown, Live, Free };

const QString SchemaTable = QStringLiteral("sqlite_master");
const QString CounterTable = QStringLiteral("sqlite_sequence");

// The order matters: layoutTableOf returns the first table that fits, so a row whose shape fits
// two of these goes to the earlier one.
QList<TableDef> layoutTables()
{
    return {WorkoutSchema::athlete(), WorkoutSchema::frequent(), WorkoutSchema::splits(),
        WorkoutSchema::splitsW()};
}

// An invalid variant and a null one both count as SQL NULL.
bool isNull(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

// Integers are told apart from reals only by the variant type the reader produced.
bool isInteger(const QVariant &v)
{
    return v.typeId() == QMetaType::LongLong;
}

bool isNumber(const QVariant &v)
{
    return isInteger(v) || v.typeId() == QMetaType::Double;
}

bool isText(const QVariant &v)
{
    return v.typeId() == QMetaType::QString;
}

// Whether a value can be one of a field of this type as the layout stores it.
bool fitsField(const FieldDef &field, const QVariant &value)
{
    // A null fits every field, so a row made only of nulls fits any layout table with as many
    // fields.
    if (isNull(value))
        return true;
    // Integer-like fields need a stored integer; the real, currency and date fields accept
    // integers as well as reals.
    switch (field.type) {
    case DataType::Boolean:
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long:
        return isInteger(value);
    case DataType::Currency:
    case DataType::Single:
    case DataType::Double:
    case DataType::Date:
        return isNumber(value);
    case DataType::Text:
    case DataType::Memo:
        return isText(value);
    }
    // Reached only for a type the switch does not list.
    return false;
}

bool fitsTable(const TableDef &table, const QList<QVariant> &values)
{
    // The value count must equal the field count exactly, so a row with one value more or fewer
    // fits no table.
    if (values.size() != table.fields.size())
        return false;
    for (int i = 0; i < values.size(); ++i) {
        if (!fitsField(table.fields.at(i), values.at(i)))
            return false;
    }
    return true;
}

// Letter case is ignored, as it is everywhere table names are matched here.
bool isLayoutTable(const QString &name)
{
    for (const TableDef &t : layoutTables()) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The layout table a row's shape fits; empty for none.
QString layoutTableOf(const QList<QVariant> &values)
{
    for (const TableDef &table : layoutTables()) {
        if (fitsTable(table, values))
            return table.name;
    }
    return {};
}

// The five sqlite_master columns are type, name, tbl_name, rootpage and sql; rootpage may be null
// or an integer, and sql may be null or text.
bool isSchemaRow(const QList<QVariant> &v)
{
    static const QStringList kinds {QStringLiteral("table"), QStringLiteral("index"),
        QStringLiteral("view"), QStringLiteral("trigger")};
    return v.size() == 5 && isText(v.at(0)) && kinds.contains(v.at(0).toString()) && isText(v.at(1))
        && isText(v.at(2)) && (isNull(v.at(3)) || isInteger(v.at(3)))
        && (isNull(v.at(4)) || isText(v.at(4)));
}

// A sqlite_sequence row is a text name followed by an integer counter.
bool isCounterRow(const QList<QVariant> &v)
{
    return v.size() == 2 && isText(v.at(0)) && isInteger(v.at(1));
}

// The table leaf pages of the b-tree under root, claiming each page met for
// it; a page already claimed, or of another kind, ends that branch.
QList<quint32> leavesUnder(const BtreeReader &reader, quint32 root, std::vector<PageUse> &use)
{
    QList<quint32> leaves;
    // Depth-first walk with an explicit stack, so a deep or looping tree cannot overflow the call
    // stack.
    std::vector<quint32> pending {root};
    while (!pending.empty()) {
        const quint32 page = pending.back();
        pending.pop_back();
        // Page 0, pages past the file and pages already claimed are skipped; skipping claimed
        // pages also stops a loop of damaged child pointers.
        if (page == 0 || page >= use.size() || use[page] == PageUse::Live)
            continue;
        const BtreeReader::Kind kind = reader.kind(page);
        // Leaves, damaged or not, are claimed and returned, and interior pages are claimed and
        // their children are queued; a page of any other kind stays unclaimed.
        if (kind == BtreeReader::Kind::TableLeaf || kind == BtreeReader::Kind::DamagedTableLeaf) {
            use[page] = PageUse::Live;
            leaves << page;
        } else if (kind == BtreeReader::Kind::TableInterior) {
            use[page] = PageUse::Live;
            for (quint32 child : reader.children(page))
                pending.push_back(child);
        }
    }
    return leaves;
}

// Marks the pages of the freelist, as far as its trunk pages read as such: a
// trunk whose next page or leaf count or leaves lie outside the file ends it.
void markFreelist(const PageImage &image, std::vector<PageUse> &use)
{
    const quint32 pages = image.pageCount();
    // A trunk page begins with its next pointer and leaf count, 4 bytes each, followed by 4-byte
    // leaf numbers: with 4096 usable bytes at most 1022 leaves fit.
    const quint32 maxLeaves = quint32(image.usableSize() / 4 - 2);
    // Remembers the trunks already visited so that a freelist that loops back on itself ends.
    QSet<quint32> seen;
    for (quint32 trunk = image.freelistTrunk();
         trunk != 0 && trunk <= pages && !seen.contains(trunk);) {
        seen.insert(trunk);
        const uchar *page = image.page(trunk);
        const quint32 next = qFromBigEndian<quint32>(page);
        const quint32 count = qFromBigEndian<quint32>(page + 4);
        // A bad next pointer or count ends the walk before this trunk or its leaves are marked.
        if (next > pages || count > maxLeaves)
            return;
        QList<quint32> leaves;
        for (quint32 i = 0; i < count; ++i) {
            const quint32 leaf = qFromBigEndian<quint32>(page + 8 + 4 * i);
            // Leaf numbers below 2 or past the file also end the walk; none of this trunk's pages
            // are marked then.
            if (leaf < 2 || leaf > pages)
                return;
            leaves << leaf;
        }
        // Only Unknown pages become Free, so a page a table reached stays Live even when the
        // freelist names it.
        for (quint32 p : leaves + QList<quint32> {trunk}) {
            if (use[p] == PageUse::Unknown)
                use[p] = PageUse::Free;
        }
        trunk = next;
    }
}

// rows() hands out a reference, so a table with no rows gets this shared empty map.
const std::map<qint64, PageSalvage::Row> NoRows;

} // namespace

PageSalvage::PageSalvage(const QString &path)
    : m_image(std::make_unique<PageImage>(path))
    , m_reader(std::make_unique<BtreeReader>(*m_image))
{
    const PageImage &image = *m_image;
    const BtreeReader &reader = *m_reader;
    const quint32 pages = image.pageCount();
    // Indexed by page number; slot 0 is unused, so the vector has one more slot than there are
    // pages.
    std::vector<PageUse> use(size_t(pages) + 1, PageUse::Unknown);
    // Counts pages of any b-tree kind; foundPages uses this count to decide whether the file is a
    // database at all.
    for (quint32 p = 1; p <= pages; ++p)
        m_btreePages += reader.kind(p) != BtreeReader::Kind::Other ? 1 : 0;

    // The schema's own b-tree gives the roots; the freelist is marked next,
    // so that a page a table reaches is its own even if the freelist names it.
    QList<QPair<QString, quint32>> roots;
    QSet<QString> known;
    // Page 1 is the root of the schema table's own b-tree.
    for (quint32 leaf : leavesUnder(reader, 1, use)) {
        for (const BtreeReader::Cell &cell : reader.cells(leaf, &m_unreadableCells)) {
            if (!isSchemaRow(cell.values))
                continue;
            const SchemaEntry entry {cell.values.at(0).toString(), cell.values.at(1).toString(),
                cell.values.at(2).toString(), cell.values.at(4).toString()};
            m_schema.append(entry);
            // Names are stored lower-case so that the orphan sweep recognises a name it has
            // already seen, whatever its case.
            known.insert(entry.name.toLower());
            // Only table entries with an integer root give roots; indexes, views and triggers
            // appear in the schema only.
            if (entry.type == QLatin1String("table") && isInteger(cell.values.at(3)))
                roots.append({entry.name, quint32(cell.values.at(3).toLongLong())});
        }
    }
    // leaves[t] belongs to roots[t]; the two lists stay aligned by index.
    std::vector<QList<quint32>> leaves;
    for (const auto &[table, root] : roots)
        leaves.push_back(root < 2 ? QList<quint32>() : leavesUnder(reader, root, use));
    markFreelist(image, use);
    for (size_t t = 0; t < leaves.size(); ++t) {
        const QString &table = roots.at(qsizetype(t)).first;
        if (leaves[t].isEmpty())
            continue;
        const bool counters = table.compare(CounterTable, Qt::CaseInsensitive) == 0;
        for (quint32 leaf : leaves[t]) {
            // What a damaged leaf gives is taken for a layout table only in a layout shape.
            const bool damaged
                = reader.kind(leaf) == BtreeReader::Kind::DamagedTableLeaf && isLayoutTable(table);
            for (const BtreeReader::Cell &cell : reader.cells(leaf, &m_unreadableCells)) {
                // A cell from a damaged leaf of a layout table is counted as unreadable unless it
                // fits some layout table's shape.
                if (damaged && layoutTableOf(cell.values).isEmpty()) {
                    ++m_unreadableCells;
                    continue;
                }
                // A sqlite_sequence cell that is not a counter row is dropped without being
                // counted.
                if (counters) {
                    if (isCounterRow(cell.values))
                        m_counters.insert(
                            cell.values.at(0).toString(), cell.values.at(1).toLongLong());
                } else {
                    keep(table, leaf, cell, true);
                }
            }
        }
    }
    // The sweep starts at page 2 because page 1 belongs to the schema tree.
    for (quint32 p = 2; p <= pages; ++p) {
        const BtreeReader::Kind kind = reader.kind(p);
        if (use[p] != PageUse::Unknown
            || (kind != BtreeReader::Kind::TableLeaf
                && kind != BtreeReader::Kind::DamagedTableLeaf))
            continue;
        for (const BtreeReader::Cell &cell : reader.cells(p, &m_unreadableCells)) {
            // A schema row on an orphan page is added only if its name is new, so a live entry of
            // the same name wins.
            if (isSchemaRow(cell.values)) {
                if (!known.contains(cell.values.at(1).toString().toLower()))
                    m_schema.append({cell.values.at(0).toString(), cell.values.at(1).toString(),
                        cell.values.at(2).toString(), cell.values.at(4).toString()});
                known.insert(cell.values.at(1).toString().toLower());
            } else if (isCounterRow(cell.values)) {
                // Counters read from the live sqlite_sequence tree come first and are not
                // overwritten here.
                if (!m_counters.contains(cell.values.at(0).toString()))
                    m_counters.insert(cell.values.at(0).toString(), cell.values.at(1).toLongLong());
            } else {
                // Any other row is placed by its shape or counted as unplaced.
                keepOrphan(p, cell);
            }
        }
    }
}

PageSalvage::~PageSalvage() = default;

void PageSalvage::keep(const QString &table, quint32 page, const BtreeReader::Cell &cell, bool live)
{
    const QList<QVariant> &values = cell.values;
    const qint64 rowid = cell.rowid;
    const bool complete = cell.complete;
    QString target = table;
    // Looks up the layout definition of the table the row was found under; a table outside the
    // layout keeps every row it reaches.
    if (std::optional<TableDef> own = [&]() -> std::optional<TableDef> {
            for (const TableDef &t : layoutTables()) {
                if (t.name.compare(table, Qt::CaseInsensitive) == 0)
                    return t;
            }
            return std::nullopt;
        }()) {
        // A row of a layout table whose shape is another layout table's, and
        // not its own, was reached through a damaged pointer.
        const QString shape = layoutTableOf(values);
        // For example, a row found under one layout table's root that fails that table's shape but
        // fits another layout table's is filed under the other; a row that fits neither stays
        // where it was found.
        if (!fitsTable(*own, values) && !shape.isEmpty())
            target = shape;
    }
    const QString key = target.toLower();
    // Records the spelling seen most recently for each lower-case key.
    m_tableNames.insert(key, target);
    std::map<qint64, Row> &rows = m_rows[key];
    const auto it = rows.find(rowid);
    if (it != rows.end()) {
        const Row &had = it->second;
        // For example, a live but incomplete copy already held is replaced by a live complete
        // copy, but not by an orphan copy, even a complete one.
        const bool better = (live && !had.live) || (live == had.live && complete && !had.complete);
        if (!better)
            return;
    }
    // Only the place is stored; an offset within a page of at most 65536 bytes fits in 16 bits.
    rows[rowid] = Row {page, quint16(cell.at), complete, live};
}

void PageSalvage::keepOrphan(quint32 page, const BtreeReader::Cell &cell)
{
    // An orphan row goes to the first layout table its shape fits.
    const QString table = layoutTableOf(cell.values);
    if (table.isEmpty()) {
        ++m_unplacedRows;
        return;
    }
    keep(table, page, cell, false);
}

QList<QVariant> PageSalvage::values(const Row &row) const
{
    BtreeReader::Cell cell;
    // Reads the cell again from the image at its stored page and offset.
    m_reader->cellAt(row.page, row.at, &cell);
    return cell.values;
}

const std::map<qint64, PageSalvage::Row> &PageSalvage::rows(const QString &table) const
{
    const auto it = m_rows.constFind(table.toLower());
    // The name is folded to lower case to match the keys keep stored.
    return it == m_rows.constEnd() ? NoRows : *it;
}

QStringList PageSalvage::tablesWithRows() const
{
    QStringList names;
    // The names come out in hash order, which is not fixed, and each is spelt as it was last
    // found.
    for (auto it = m_rows.constBegin(); it != m_rows.constEnd(); ++it) {
        if (!it->empty())
            names << m_tableNames.value(it.key());
    }
    return names;
}
