/*
 * Builds and runs the modal report dialog. The constructor creates the controls, lays them out,
 * gives them captions through the text ids tagged on each, fills the template list and sizes the
 * dialog for the current destination. Create Report finds the chosen template's path and hands it
 * to toWindow, toPrinter or toFile. Each builds a fresh ReportRun through makeRun from the same
 * database, record set and context. Errors thrown there are shown as messages, and the dialog
 * stays open.
 */
#include "reports/ui/ReportDialog.h"

#include "app/core/AppError.h"
#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Strings.h"
#include "app/ui/Captions.h"
#include "db/core/Database.h"
#include "reports/core/ReportRun.h"
#include "reports/core/TemplateParser.h"
#include "reports/ui/ReportJobs.h"
#include "reports/ui/ReportPreviewWindow.h"
#include "winutil/ui/CentreWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Stores the text id on the object so that applyCaptions can give it its caption; an object tagged
// after applyCaptions has run gets no caption from it.
void tag(QObject *object, TextId id)
{
    object->setProperty(Captions::TagProperty, int(id));
}

} // namespace

ReportDialog::ReportDialog(Database &database, const Recordset &workouts,
    const OptionSettings &options, const SportList &sports, Platform &platform,
    const QString &appDir, QWidget *owner)
    : QDialog(owner)
    , m_database(database)
    , m_workouts(workouts)
    , m_platform(platform)
    , m_appDir(appDir)
    , m_context(ReportContext::make(options, sports, database.path()))
{
    setObjectName(QStringLiteral("frm_Report"));
    setModal(true);
    tag(this, TextId::ReportCaption);
    buildControls();
    layOut();
    // Captions are applied only once every control exists and is tagged.
    applyCaptions(this);
    // fillTemplates may disable Create, so it runs after that button exists.
    fillTemplates();
    // Hides the file types for the default window destination and fits the dialog's height before
    // it is shown.
    destinationChanged();
}

ReportDialog::~ReportDialog() = default;

void ReportDialog::buildControls()
{
    m_templateLabel = new QLabel(this);
    m_templateLabel->setObjectName(QStringLiteral("lblReport"));
    tag(m_templateLabel, TextId::ReportSelectLabel);
    m_templates = new QComboBox(this);
    m_templates->setObjectName(QStringLiteral("cmbReport"));
    m_templateLabel->setBuddy(m_templates);

    // Each group of option buttons is exclusive of its own: a radio button's
    // automatic exclusivity would count the file types among the destinations
    // and let the ticked destination be clicked off.
    auto *destinations = new QButtonGroup(this);
    // Each destination button reacts only to being switched on, so a change of destination runs
    // destinationChanged once, not again for the button switched off.
    auto radio = [this, destinations](const char *name, TextId id) {
        auto *button = new QRadioButton(this);
        destinations->addButton(button);
        button->setObjectName(QLatin1String(name));
        tag(button, id);
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                destinationChanged();
        });
        return button;
    };
    m_toWindow = radio("optReportWindow", TextId::ReportToWindow);
    m_toPrinter = radio("optReportPrinter", TextId::ReportToPrinter);
    m_toFile = radio("optReportFile", TextId::ReportToFile);
    {
        // Selected at design: the dialog is not laid out yet.
        const QSignalBlocker quiet(m_toWindow);
        m_toWindow->setChecked(true);
    }

    m_fileTypes = new QGroupBox(this);
    m_fileTypes->setObjectName(QStringLiteral("fraFileTypes"));
    tag(m_fileTypes, TextId::ReportFileTypesFrame);
    auto *types = new QButtonGroup(this);
    for (const ReportFileTypeInfo &type : ReportFileTypes::all()) {
        auto *button = new QRadioButton(m_fileTypes);
        types->addButton(button);
        button->setObjectName(QStringLiteral("optFileType(%1)").arg(m_typeButtons.size()));
        tag(button, type.caption);
        m_typeButtons.append(button);
    }
    // The type buttons follow the order of ReportFileTypes::all(), while this line and
    // fileTypeButton index them by enum value, so the list's order must match the enum's.
    m_typeButtons.at(int(ReportFileType::Text))->setChecked(true);

    m_ascending = new QCheckBox(this);
    m_ascending->setObjectName(QStringLiteral("chkAscending"));
    tag(m_ascending, TextId::ReportSortAscending);

    m_create = new QPushButton(this);
    m_create->setObjectName(QStringLiteral("cmdReport"));
    tag(m_create, TextId::ReportCreate);
    // Create is the default button, so Enter makes a report.
    m_create->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    tag(m_cancel, TextId::ReportCancel);
    connect(m_create, &QPushButton::clicked, this, &ReportDialog::createReport);
    // Cancel closes the dialog through reject, while Create leaves it open.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ReportDialog::layOut()
{
    auto *types = new QVBoxLayout(m_fileTypes);
    for (QRadioButton *button : m_typeButtons)
        types->addWidget(button);

    auto *grid = new QGridLayout(this);
    // Keeps the dialog at least as large as its controls need.
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    grid->addWidget(m_templateLabel, 0, 0, 1, 2);
    grid->addWidget(m_templates, 1, 0, 1, 2);
    auto *destinations = new QVBoxLayout;
    destinations->addWidget(m_toWindow);
    destinations->addWidget(m_toPrinter);
    destinations->addWidget(m_toFile);
    destinations->addWidget(m_ascending);
    grid->addLayout(destinations, 2, 0);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_create);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 1);
    grid->addWidget(m_fileTypes, 3, 0, 1, 2);
    // The empty row below the file types takes any extra height, keeping the controls at the top.
    grid->setRowStretch(4, 1);
}

void ReportDialog::fillTemplates()
{
    // m_entries keeps the same order as the combo box items, so an item's index finds its file.
    m_entries = ReportTemplateList::available(m_appDir);
    for (const ReportTemplateList::Entry &entry : m_entries)
        m_templates->addItem(entry.caption);
    if (!m_entries.isEmpty()) {
        m_templates->setCurrentIndex(0);
        return;
    }
    // With no template found, the user is told over the dialog's owner and Create is disabled,
    // leaving only Cancel.
    m_platform.messageBox(parentWidget(),
        Strings::text(TextId::ReportNoTemplate1) + Strings::text(TextId::ReportNoTemplate2),
        MsgStyle::Information, appTitle());
    m_create->setEnabled(false);
}

QRadioButton *ReportDialog::destinationButton(Destination destination) const
{
    switch (destination) {
    case Destination::Printer:
        return m_toPrinter;
    case Destination::File:
        return m_toFile;
    case Destination::Window:
        break;
    }
    return m_toWindow;
}

ReportDialog::Destination ReportDialog::destination() const
{
    // File is checked before Printer; with neither ticked the answer is Window.
    if (m_toFile->isChecked())
        return Destination::File;
    if (m_toPrinter->isChecked())
        return Destination::Printer;
    return Destination::Window;
}

// Gives the type of the first ticked button by its position in ReportFileTypes::all(); with none
// ticked, Text.
ReportFileType ReportDialog::fileType() const
{
    for (int i = 0; i < m_typeButtons.size(); ++i) {
        if (m_typeButtons.at(i)->isChecked())
            return ReportFileTypes::all()[size_t(i)].type;
    }
    return ReportFileType::Text;
}

// The file types show only for a file; the dialog then grows to hold them
// and shrinks again without them, and stays centred over its owner.
void ReportDialog::destinationChanged()
{
    m_fileTypes->setVisible(destination() == Destination::File);
    // The layout is activated first, so that minimumSizeHint counts the file types just shown or
    // hidden.
    layout()->activate();
    resize(width(), minimumSizeHint().height());
    centreWindow(this, parentWidget());
}

// Previews are children of the dialog, so findChildren lists them until they close and delete
// themselves.
QList<QWidget *> ReportDialog::previews() const
{
    QList<QWidget *> windows;
    for (ReportPreviewWindow *preview : findChildren<ReportPreviewWindow *>())
        windows.append(preview);
    return windows;
}

// Each call parses the template again and builds a new run, reading the ascending box at that
// moment.
std::unique_ptr<ReportRun> ReportDialog::makeRun(const QString &templatePath) const
{
    return std::make_unique<ReportRun>(m_database, m_workouts, TemplateParser::load(templatePath),
        m_context, m_ascending->isChecked());
}

void ReportDialog::createReport()
{
    // An index outside the list, such as -1 when there are no templates, does nothing.
    const int index = m_templates->currentIndex();
    if (index < 0 || index >= m_entries.size())
        return;
    // The file name is joined to m_appDir directly, with no separator added.
    const QString templatePath = m_appDir + m_entries.at(index).fileName;
    Hourglass hourglass;
    try {
        switch (destination()) {
        case Destination::Window:
            toWindow(templatePath);
            break;
        case Destination::Printer:
            toPrinter(templatePath);
            break;
        case Destination::File:
            toFile(templatePath);
            break;
        }
    } catch (const std::exception &error) {
        // The hourglass is restored before the message, so the message does not appear under a
        // busy cursor.
        hourglass.restore();
        ReportJobs::showError(this, m_platform, error);
    }
}

void ReportDialog::toWindow(const QString &templatePath)
{
    // The template is read now, so that a mistake shows before any window.
    TemplateParser::load(templatePath);
    // The preview gets a maker instead of a run, so it can make fresh runs for printing and
    // export. The maker captures the dialog, which as the preview's parent outlives it.
    auto *preview = new ReportPreviewWindow(
        [this, templatePath] { return makeRun(templatePath); }, m_platform, m_appDir, this);
    preview->show();
}

void ReportDialog::toPrinter(const QString &templatePath)
{
    std::unique_ptr<ReportRun> run = makeRun(templatePath);
    // A false result, the print dialog being cancelled, needs nothing more here.
    ReportJobs::print(this, m_platform, *run);
}

void ReportDialog::toFile(const QString &templatePath)
{
    // The save dialog offers only the chosen type's filter and adds that type's extension by
    // default.
    const ReportFileTypeInfo &type = ReportFileTypes::of(fileType());
    FileDialogRequest request;
    request.owner = this;
    request.title = Strings::text(TextId::ReportSaveTitle);
    request.filter = Strings::text(type.filter);
    request.filterIndex = 1;
    request.initialDir = m_appDir;
    request.defaultExt = Strings::text(type.extension);
    request.flags = FileDialogFlag::HideReadOnly | FileDialogFlag::OverwritePrompt;
    const std::optional<FileDialogResult> chosen = m_platform.saveFile(request);
    // Cancelling the save dialog ends here, before the template is read or any run is made.
    if (!chosen)
        return;
    std::unique_ptr<ReportRun> run = makeRun(templatePath);
    ReportJobs::writeFile(this, *run, type.type, chosen->fileName);
}
