#pragma once

#include "reports/core/ReportContext.h"
#include "reports/core/ReportFileType.h"
#include "reports/core/ReportTemplateList.h"

#include <QDialog>
#include <QList>
#include <memory>

class SportList;
class Database;
class Platform;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Recordset;
class ReportRun;
struct OptionSettings;

// The report dialog ("Report", objectName frm_Report): the templates found in
// the application folder, the destination (window, printer or a file of a
// chosen type) and the ascending date order. "Create Report" makes the report
// of the record set it was given, the main window's workouts (the whole
// table or a query's result), and the dialog stays open for more.
//
// The owner opens it modally after committing the record being edited:
//   ReportDialog dialog(*database, *recordset, options, sports, platform, appDir, &window);
//   Platform::instance().runModal(dialog, [&dialog] { dialog.exec(); });
class ReportDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Destination { Window, Printer, File };

    ReportDialog(Database &database, const Recordset &workouts, const OptionSettings &options,
        const SportList &sports, Platform &platform, const QString &appDir,
        QWidget *owner = nullptr);
    ~ReportDialog() override;

    QComboBox *templateList() const { return m_templates; }
    QRadioButton *destinationButton(Destination destination) const;
    QGroupBox *fileTypeFrame() const { return m_fileTypes; }
    QRadioButton *fileTypeButton(ReportFileType type) const { return m_typeButtons.at(int(type)); }
    QCheckBox *ascendingBox() const { return m_ascending; }
    QPushButton *createButton() const { return m_create; }
    QPushButton *cancelButton() const { return m_cancel; }

    Destination destination() const;
    ReportFileType fileType() const;
    // Preview windows opened from this dialog and still open.
    QList<QWidget *> previews() const;

    void createReport();

private:
    void buildControls();
    void layOut();
    void fillTemplates();
    void destinationChanged();
    std::unique_ptr<ReportRun> makeRun(const QString &templatePath) const;
    void toWindow(const QString &templatePath);
    void toPrinter(const QString &templatePath);
    void toFile(const QString &templatePath);

    Database &m_database;
    const Recordset &m_workouts;
    Platform &m_platform;
    QString m_appDir;
    ReportContext m_context;
    QList<ReportTemplateList::Entry> m_entries;

    QLabel *m_templateLabel = nullptr;
    QComboBox *m_templates = nullptr;
    QRadioButton *m_toWindow = nullptr;
    QRadioButton *m_toPrinter = nullptr;
    QRadioButton *m_toFile = nullptr;
    QGroupBox *m_fileTypes = nullptr;
    QList<QRadioButton *> m_typeButtons;
    QCheckBox *m_ascending = nullptr;
    QPushButton *m_create = nullptr;
    QPushButton *m_cancel = nullptr;
};
