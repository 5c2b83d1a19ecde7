#pragma once

#include <QByteArrayView>
#include <QString>

// The kinds of file the import reads.
enum class ImportFileKind { Unknown, Fit, Tcx, Gpx, Csv };

namespace ImportFileKinds {

// By content first (the FIT header's ".FIT", the root element of an XML
// file), by the name's extension for CSV files, whose content says nothing.
ImportFileKind detect(QByteArrayView head, const QString &fileName);
// Whether a folder's file is taken into an import, by its extension.
bool isImportable(const QString &fileName);

} // namespace ImportFileKinds
