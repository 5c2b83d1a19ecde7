/*
 * A dialog for viewing and editing the detail rows of one workout. A DataControl holds the
 * workout's recordset, the read-only grid shows it through DetailGridModel, and a row of bound
 * boxes below the grid edits the current record. Box and name edits write into the record at once.
 * Saving or moving calls updateRecord, which sends validate back here, where DetailValidation may
 * cancel the store. The m_loading flag marks when showValues is filling the boxes, so those
 * changes are not written back. Grid clicks are queued to gridRowChosen, and closing stores any
 * pending row first.
 */
#include "details/ui/DetailsWindow.h"

#include "analysis/core/DetailSeries.h"
#include "analysis/core/PointGraph.h"
#include "app/core/AppError.h"
#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/core/NumericText.h"
#include "app/core/Platform.h"
#include "app/core/Strings.h"
#include "app/ui/Captions.h"
#include "db/core/DataControl.h"
#include "db/core/Database.h"
#include "db/core/DateSerial.h"
#include "db/core/DbError.h"
#include "db/core/Recordset.h"
#include "details/core/DetailGridModel.h"
#include "details/core/DetailKeyFilter.h"
#include "details/core/DetailValidation.h"
#include "details/ui/DetailPrintDocument.h"
#include "help/core/HelpContext.h"
#include "help/ui/ContextHelp.h"
#include "winutil/ui/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// These are indexes into m_buttons. Each button's caption id is DetailsFirstButtonCaption plus its
// index, so the order must match those texts.
enum Button : int { InsertButton, SaveButton, DeleteButton, PrintButton, CloseButton };

constexpr int NameLength = 30;
constexpr int WidthMarginTwips = 150;
constexpr int BoxPadding = 12; // pixels beside a value box's text
constexpr int ShownRows = 10; // grid rows in view when the window opens
constexpr int FirstCompletionKey = 48; // "0"
constexpr int LastCompletionKey = 90; // "Z"
// This dynamic property holds a value box's index, and eventFilter uses it to tell the value boxes
// from the other watched widgets.
constexpr char BoxProperty[] = "detailBox";

// A store or move that validation cancelled ends with this error number; callers treat it as quiet
// and skip the error report.
bool isCancellation(const std::exception &error)
{
    const auto *appError = dynamic_cast<const AppError *>(&error);
    return appError && appError->number() == DbError::ActionCancelled;
}

// Null or invalid values show as empty. Floats use 7 significant digits and doubles use 15, with
// the point swapped for the context separator; for example, the float 12.5 with ',' shows "12,5".
// Other types show their plain text.
QString formatValue(const QVariant &value, QChar separator)
{
    if (!value.isValid() || value.isNull())
        return QString();
    QString text;
    if (value.typeId() == QMetaType::Float)
        text = QString::number(value.toFloat(), 'g', 7);
    else if (value.typeId() == QMetaType::Double)
        text = QString::number(value.toDouble(), 'g', 15);
    else
        return value.toString();
    return text.replace(u'.', separator);
}

} // namespace

DetailsWindow::DetailsWindow(
    const DetailsContext &context, const DetailPrintOptions &print, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_print(print)
    , m_layout(DetailLayout::forSport(context.sport))
{
    // Building comes first, then captions. applyMode runs after applyCaptions, so its box captions
    // are the ones shown. updateButtons runs last because it reads the open recordset and the
    // model.
    buildWindow();
    applyCaptions(this);
    applyMode();
    openRows();
    loadNames();
    updateButtons();
}

DetailsWindow::~DetailsWindow() = default;

// ---- Building

void DetailsWindow::buildWindow()
{
    setObjectName(QStringLiteral("frmSplits"));
    setProperty(Captions::TagProperty, int(TextId::DetailsWindowCaption));
    m_data = new DataControl(this);
    m_data->setObjectName(QStringLiteral("datSplits"));
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("dbgSplits"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid only chooses a row; all editing goes through the boxes below it.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buildEditRow());
    layout->addWidget(buildButtons());
    connect(m_data, &DataControl::validate, this,
        [this](DataControl::Action action, bool save, bool *cancel) {
            validate(action, save, cancel);
        });
    connect(m_data, &DataControl::valuesChanged, this, &DetailsWindow::showValues);
    connect(m_data, &DataControl::editModeChanged, this, &DetailsWindow::updateButtons);
    connect(m_data, &DataControl::reposition, this, &DetailsWindow::selectCurrentRow);
}

QWidget *DetailsWindow::buildEditRow()
{
    auto *row = new QWidget(this);
    auto *grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    // This creates one more caption than there are boxes: caption 0 is for the name, and caption i
    // + 1 is for box i.
    for (int i = 0; i <= DetailLayout::BoxCount; ++i) {
        m_captions[i] = new QLabel(row);
        m_captions[i]->setObjectName(QStringLiteral("lblItem%1").arg(i));
        grid->addWidget(m_captions[i], 0, i);
    }
    m_captions[0]->setProperty(Captions::TagProperty, int(TextId::DetailsNameCaption));
    m_nameBox = new QComboBox(row);
    m_nameBox->setObjectName(QStringLiteral("cmbExercise"));
    m_nameBox->setEditable(true);
    // Typed names are not added to the list; the list comes only from loadNames.
    m_nameBox->setInsertPolicy(QComboBox::NoInsert);
    m_nameBox->setCompleter(nullptr); // completion follows the name list's own rule
    m_nameBox->lineEdit()->setMaxLength(NameLength);
    // Keys reach the combo box, which hands them straight to its line edit:
    // both are watched for the completion.
    m_nameBox->installEventFilter(this);
    m_nameBox->lineEdit()->installEventFilter(this);
    m_nameBox->setMinimumContentsLength(12);
    connect(m_nameBox, &QComboBox::editTextChanged, this, &DetailsWindow::nameEdited);
    grid->addWidget(m_nameBox, 1, 0);
    for (int i = 0; i < DetailLayout::BoxCount; ++i) {
        m_boxes[i] = new QLineEdit(row);
        m_boxes[i]->setObjectName(QStringLiteral("txtFields%1").arg(i));
        m_boxes[i]->setProperty(BoxProperty, i);
        m_boxes[i]->installEventFilter(this);
        // As wide as the longest number a box takes, not as a text box.
        m_boxes[i]->setMaximumWidth(
            m_boxes[i]->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + BoxPadding);
        // textChanged fires both on typing and on showValues' setText calls; boxEdited tells them
        // apart by m_loading.
        connect(m_boxes[i], &QLineEdit::textChanged, this, [this, i] { boxEdited(i); });
        grid->addWidget(m_boxes[i], 1, i + 1);
    }
    m_paceCaption = new QLabel(row);
    m_paceCaption->setObjectName(QStringLiteral("lblPaceName"));
    m_paceCaption->setProperty(Captions::TagProperty, int(TextId::DetailsPaceCaption));
    m_pace = new QLabel(row);
    m_pace->setObjectName(QStringLiteral("lblPace"));
    m_pace->setFrameShape(QFrame::Panel);
    m_pace->setFrameShadow(QFrame::Sunken);
    m_pace->setMinimumWidth(m_pace->fontMetrics().horizontalAdvance(QStringLiteral("00:00 MPHM")));
    // The pace label is watched so that a double click opens the pace graph.
    m_pace->installEventFilter(this);
    grid->addWidget(m_paceCaption, 0, DetailLayout::BoxCount + 1);
    grid->addWidget(m_pace, 1, DetailLayout::BoxCount + 1);
    m_totalTime = new QLabel(row);
    m_totalTime->setObjectName(QStringLiteral("lblTotaltime"));
    // These hidden labels hold the Totaltime and Workout No values of the current record.
    m_totalTime->hide();
    m_workNumber = new QLabel(row);
    m_workNumber->setObjectName(QStringLiteral("lblWorkNumber"));
    m_workNumber->hide();
    grid->setColumnStretch(0, 2);
    return row;
}

QWidget *DetailsWindow::buildButtons()
{
    auto *row = new QWidget(this);
    auto *buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        m_buttons[i] = new QPushButton(row);
        m_buttons[i]->setObjectName(QStringLiteral("cmdDetails%1").arg(i));
        m_buttons[i]->setProperty(
            Captions::TagProperty, int(TextId::DetailsFirstButtonCaption) + i);
        // No button becomes default on focus, so Insert stays the default button that Enter
        // triggers.
        m_buttons[i]->setAutoDefault(false);
        buttons->addWidget(m_buttons[i]);
    }
    m_buttons[InsertButton]->setDefault(true);
    // Save stays off until updateButtons finds an edit under way.
    m_buttons[SaveButton]->setEnabled(false);
    connect(m_buttons[InsertButton], &QPushButton::clicked, this, &DetailsWindow::insertRow);
    connect(m_buttons[SaveButton], &QPushButton::clicked, this, &DetailsWindow::saveRow);
    connect(m_buttons[DeleteButton], &QPushButton::clicked, this, &DetailsWindow::deleteRow);
    connect(m_buttons[PrintButton], &QPushButton::clicked, this, &DetailsWindow::printRows);
    m_previewButton = new QPushButton(Strings::text(TextId::DetailsPreviewButton), row);
    m_previewButton->setObjectName(QStringLiteral("cmdPreview"));
    m_previewButton->setAutoDefault(false);
    buttons->insertWidget(buttons->indexOf(m_buttons[PrintButton]) + 1, m_previewButton);
    // Tab goes along the row as it is shown.
    setTabOrder(m_buttons[PrintButton], m_previewButton);
    setTabOrder(m_previewButton, m_buttons[CloseButton]);
    connect(m_previewButton, &QPushButton::clicked, this, &DetailsWindow::previewRows);
    connect(m_buttons[CloseButton], &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

// Captions, lengths and visibility of the value boxes, the pace and the help
// topics of the mode.
void DetailsWindow::applyMode()
{
    for (int i = 0; i < DetailLayout::BoxCount; ++i) {
        const DetailBox &box = m_layout.boxes[i];
        m_boxes[i]->setVisible(box.visible());
        m_captions[i + 1]->setVisible(box.visible());
        // A hidden box gets a maximum length of 0, so it takes no text.
        m_boxes[i]->setMaxLength(box.visible() ? box.maxLength : 0);
        m_captions[i + 1]->setText(box.visible() ? Strings::text(box.caption) : QString());
    }
    m_paceCaption->setVisible(m_layout.paceShown());
    m_pace->setVisible(m_layout.paceShown());
    ContextHelp::assign(this, HelpContexts::detailsControls(m_layout.weightSets()));
}

void DetailsWindow::openRows()
{
    // The recordset of this workout's rows is handed to DataControl, which owns it from here on.
    std::unique_ptr<Recordset> rows = m_context.database->openRecordset(
        m_layout.rowsSql(m_context.workoutNumber), RecordsetType::Dynaset);
    m_data->setRecordset(std::move(rows));
    DetailPace pace {m_context.sport, m_context.metric, m_context.decimalSeparator};
    m_model = new DetailGridModel(m_data, m_layout, pace, this);
    m_grid->setModel(m_model);
    // This is connected only after setModel, because the view replaces its selection model when a
    // model is set.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            // The move may store the row being edited and re-read the grid:
            // it runs once the view has finished changing its selection.
            const int row = current.row();
            QMetaObject::invokeMethod(
                this, [this, row] { gridRowChosen(row); }, Qt::QueuedConnection);
        });
    setUpGrid();
    selectCurrentRow();
    showValues();
}

// A column of a given width is never narrower than its heading.
void DetailsWindow::setUpGrid()
{
    // Example: a 1440-twip column at 15 twips per pixel becomes 96 pixels, or the heading's hint
    // if that is wider; columns with no width keep the view's default.
    const double twipsPerPixel = Twips::perPixelX(this);
    QHeaderView *header = m_grid->horizontalHeader();
    for (int i = 0; i < m_layout.columns.size(); ++i) {
        const DetailColumn &column = m_layout.columns.at(i);
        m_grid->setColumnHidden(i, column.hidden);
        if (column.widthTwips > 0)
            m_grid->setColumnWidth(
                i, qMax(qRound(column.widthTwips / twipsPerPixel), header->sectionSizeHint(i)));
    }
    fitToGrid();
}

// The window opens as wide as the grid's columns, and a little margin, or as
// the edit row and the buttons when they are wider; and as tall as its
// controls with ten rows of the grid in view.
void DetailsWindow::fitToGrid()
{
    // At 15 twips per pixel, 150 twips is a 10-pixel margin.
    const int margin = qRound(WidthMarginTwips / Twips::perPixelX(this));
    const int gridWidth = m_grid->verticalHeader()->sizeHint().width()
        + m_grid->horizontalHeader()->length() + 2 * m_grid->frameWidth();
    const QMargins outer = QDialog::layout()->contentsMargins();
    const QSize hint = QDialog::layout()->sizeHint();
    const int width = qMax(hint.width(), outer.left() + gridWidth + margin + outer.right());
    const int gridHeight = m_grid->horizontalHeader()->sizeHint().height()
        + ShownRows * m_grid->verticalHeader()->defaultSectionSize() + 2 * m_grid->frameWidth()
        + m_grid->horizontalScrollBar()->sizeHint().height();
    // The height is the layout's hint, with the grid's own hint swapped for room for the header,
    // ten rows, the frame and a horizontal scroll bar.
    resize(width, hint.height() - m_grid->sizeHint().height() + gridHeight);
}

void DetailsWindow::loadNames()
{
    // The typed name is kept across the reload. m_loading is raised so that clearing and refilling
    // the list does not write to the record through nameEdited. It is then put back as it was,
    // since this can run during another load.
    m_names.load(*m_context.database, m_layout);
    const QString text = m_nameBox->currentText();
    const bool loading = m_loading;
    m_loading = true;
    m_nameBox->clear();
    m_nameBox->addItems(m_names.names());
    m_nameBox->setEditText(text);
    m_loading = loading;
}

// ---- Bound boxes

bool DetailsWindow::editable() const
{
    // A value can be stored only while adding a row or while a current record exists.
    const Recordset *rows = m_data->recordset();
    return rows && (m_data->editMode() == EditMode::Adding || rows->hasCurrent());
}

void DetailsWindow::showValues()
{
    // Filling the boxes fires their change signals; m_loading stops boxEdited and nameEdited from
    // writing those values back.
    m_loading = true;
    const QChar separator = m_context.decimalSeparator;
    m_nameBox->setEditText(m_data->value(m_layout.nameField).toString());
    for (int i = 0; i < DetailLayout::BoxCount; ++i) {
        const DetailBox &box = m_layout.boxes[i];
        m_boxes[i]->setText(
            box.visible() ? formatValue(m_data->value(box.field), separator) : QString());
    }
    // Only split layouts carry a Totaltime field.
    if (m_layout.splits())
        m_totalTime->setText(formatValue(m_data->value(QStringLiteral("Totaltime")), separator));
    m_workNumber->setText(formatValue(m_data->value(QStringLiteral("Workout No")), separator));
    m_loading = false;
    showPace();
}

QString DetailsWindow::boxText(int box) const
{
    return m_boxes[box]->text();
}

void DetailsWindow::boxEdited(int box)
{
    // The pace is updated before the guard, so it follows both loaded and typed values.
    showPace();
    if (m_loading || !editable() || !m_layout.boxes[box].visible())
        return;
    const QString text = boxText(box);
    // A cleared box reads 0 again.
    if (text.isEmpty()) {
        // setText fires boxEdited again with "0", and that call stores 0.
        m_boxes[box]->setText(QStringLiteral("0"));
        return; // the change to "0" stores the value
    }
    const QChar separator = m_context.decimalSeparator;
    try {
        // A text that is no number stays as typed; the validation refuses it.
        m_data->setValue(m_layout.boxes[box].field,
            NumericText::isNumeric(text, separator) ? QVariant(NumericText::value(text, separator))
                                                    : QVariant(text));
    } catch (const std::exception &error) {
        reportFailure(error);
    }
}

void DetailsWindow::nameEdited()
{
    if (m_loading || !editable())
        return;
    try {
        m_data->setValue(m_layout.nameField, m_nameBox->currentText());
    } catch (const std::exception &error) {
        reportFailure(error);
    }
}

// The pace of the row being edited, by the sport's pace formatter.
void DetailsWindow::showPace()
{
    if (!m_layout.paceShown()) {
        m_pace->clear();
        return;
    }
    DetailPace pace {m_context.sport, m_context.metric, m_context.decimalSeparator};
    // Boxes 0 to 3 are distance, hours, minutes and seconds, as in DetailValidation::Box.
    m_pace->setText(pace.ofBoxes(boxText(0), boxText(1), boxText(2), boxText(3)));
}

// ---- Validation and states

void DetailsWindow::validate(int, bool save, bool *cancel)
{
    // The flag is reset on every validate, so it describes only the latest attempt.
    m_detailInvalid = false;
    // Only saves are checked, and weight-set layouts are never checked.
    if (!save || m_layout.weightSets())
        return;
    DetailValidation::Input input {boxText(DetailValidation::Distance),
        boxText(DetailValidation::Hours), boxText(DetailValidation::Minutes),
        boxText(DetailValidation::Seconds), boxText(DetailValidation::HeartRate),
        m_context.decimalSeparator};
    // A hidden distance box is left out, so its text cannot fail the check.
    if (!m_layout.boxes[DetailValidation::Distance].visible())
        input.distance.clear();
    const DetailValidation::Result result = DetailValidation::check(input);
    if (!result.passed()) {
        m_detailInvalid = true;
        *cancel = true;
        showMessage(result.message, MsgStyle::Exclamation, QString(), this);
        focusBox(result.focus);
        return;
    }
    // The computed total is written to both the hidden label and the record before the store goes
    // on.
    m_totalTime->setText(formatValue(QVariant(result.totalSeconds), m_context.decimalSeparator));
    m_data->setValue(QStringLiteral("Totaltime"), result.totalSeconds);
}

void DetailsWindow::focusBox(int box)
{
    // None (-1) and any out-of-range box leave focus where it is.
    if (box < 0 || box >= DetailLayout::BoxCount)
        return;
    m_boxes[box]->setFocus(Qt::OtherFocusReason);
    m_boxes[box]->selectAll();
}

void DetailsWindow::updateButtons()
{
    const bool adding = m_data->editMode() == EditMode::Adding;
    const bool rows = m_data->hasRecords();
    m_buttons[InsertButton]->setEnabled(!adding);
    // Save is on in any edit mode; Insert, Delete, Print and Preview are off while a row is being
    // added.
    m_buttons[SaveButton]->setEnabled(m_data->editMode() != EditMode::None);
    m_buttons[DeleteButton]->setEnabled(!adding && rows);
    m_buttons[PrintButton]->setEnabled(!adding && rows);
    m_previewButton->setEnabled(!adding && rows);
    setEditEnabled(editable());
    // When no edit is pending and the grid's row count differs from the recordset's, for example
    // after a new row is stored, the grid is reloaded.
    if (m_data->editMode() == EditMode::None && m_model && m_data->recordset()
        && m_model->rowCount() != m_data->recordset()->recordCount())
        m_model->reload();
}

void DetailsWindow::setEditEnabled(bool enabled)
{
    m_nameBox->setEnabled(enabled);
    for (QLineEdit *box : m_boxes)
        box->setEnabled(enabled);
}

void DetailsWindow::selectCurrentRow()
{
    if (!m_model)
        return;
    const int row = m_model->currentRow();
    const QModelIndex current = m_grid->currentIndex();
    if (row < 0 || (current.isValid() && current.row() == row))
        return;
    // Blocking stops this programmatic selection from firing currentRowChanged and queuing another
    // gridRowChosen. Column 1 is used for the current index.
    QSignalBlocker block(m_grid->selectionModel());
    m_grid->selectionModel()->setCurrentIndex(
        m_model->index(row, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_grid->viewport()->update();
}

void DetailsWindow::gridRowChosen(int row)
{
    // A queued call for the row that is already current does nothing.
    if (row < 0 || row == m_model->currentRow())
        return;
    try {
        // Moving may store the row being edited; if that fails or is cancelled, the grid is put
        // back on the record that is still current.
        m_data->setAbsolutePosition(row);
    } catch (const std::exception &error) {
        if (!isCancellation(error))
            reportFailure(error);
        selectCurrentRow();
    }
}

// ---- Commands

void DetailsWindow::insertRow()
{
    try {
        m_data->addNew();
        // The new row is tied to this workout before anything else is typed.
        m_data->setValue(QStringLiteral("Workout No"), m_context.workoutNumber);
        m_workNumber->setText(QString::number(m_context.workoutNumber));
    } catch (const std::exception &error) {
        if (!isCancellation(error))
            reportFailure(error);
        return;
    }
    updateButtons();
    // The new row is not in the grid yet, so no grid row should look chosen.
    m_grid->clearSelection();
    m_nameBox->setFocus(Qt::OtherFocusReason);
}

void DetailsWindow::saveRow()
{
    // The name is read before storing, because moving afterwards refills the box.
    const QString name = m_nameBox->currentText();
    try {
        m_data->updateRecord();
        m_model->reload();
        m_data->moveLast();
    } catch (const std::exception &error) {
        if (!isCancellation(error))
            reportFailure(error);
        return;
    }
    Q_EMIT rowStored();
    // The name list is reloaded only for a name not already listed, compared without regard to
    // case.
    if (!name.isEmpty() && !m_names.names().contains(name, Qt::CaseInsensitive))
        loadNames();
    updateButtons();
    m_buttons[InsertButton]->setFocus(Qt::OtherFocusReason);
}

void DetailsWindow::deleteRow()
{
    // Four consecutive text ids make up the confirmation, one per line, with a final line break.
    const QString text = Strings::joined({int(TextId::ConfirmDeletionFirstLine),
                                             int(TextId::ConfirmDeletionFirstLine) + 1,
                                             int(TextId::ConfirmDeletionFirstLine) + 2,
                                             int(TextId::ConfirmDeletionFirstLine) + 3},
                             QStringLiteral("\n"))
        + QLatin1Char('\n');
    const MsgResult answer = showMessage(text, MsgStyle::OkCancel | MsgStyle::Exclamation,
        Strings::text(TextId::ConfirmDeletionTitle), this);
    if (answer != MsgResult::Ok)
        return;
    try {
        m_data->deleteRecord();
        m_model->reload();
        // After a delete, the first row becomes current, or the boxes are cleared when none
        // remain.
        if (m_data->hasRecords())
            m_data->moveFirst();
        else
            showValues();
    } catch (const std::exception &error) {
        if (!isCancellation(error))
            reportFailure(error);
    }
    updateButtons();
}

QString DetailsWindow::printHeader() const
{
    const QDate date = DateSerial::toDate(m_context.workoutDate);
    return m_context.sport.sportName() + Strings::text(TextId::DetailsWorkoutDetailsHeader)
        + QLocale().toString(date, QLocale::ShortFormat);
}

void DetailsWindow::printRows()
{
    try {
        // No setup means the print dialog was cancelled.
        std::optional<PrintSetup> setup = Platform::instance().choosePrinter(this, PrintSetup());
        if (!setup)
            return; // the print dialog was cancelled
        DetailPrintDocument document(*m_model, printHeader(), m_print);
        // A failed print becomes a printer error, which is reported below.
        if (!Platform::instance().print(this, *setup, document))
            throw AppError::printerError();
    } catch (const std::exception &error) {
        reportFailure(error);
    }
}

void DetailsWindow::previewRows()
{
    try {
        DetailPrintDocument document(*m_model, printHeader(), m_print);
        Platform::instance().printPreview(this, document);
    } catch (const std::exception &error) {
        reportFailure(error);
    }
}

void DetailsWindow::openDetailGraph(int field)
{
    // A graph needs the exercise name; a name of blanks counts as none.
    const QString name = m_nameBox->currentText().trimmed();
    if (name.isEmpty()) {
        showMessage(
            Strings::text(TextId::DetailsNoNameForGraph), MsgStyle::Information, QString(), this);
        return;
    }
    DetailRequest request;
    request.sport = &m_context.sport;
    request.field = field;
    request.name = name;
    request.currentDate = m_context.workoutDate;
    request.wholeYear = m_context.graphWholeYear;
    request.metric = m_context.metric;
    PointGraph graph;
    try {
        // The hourglass lasts only while the series is read.
        Hourglass hourglass;
        graph = DetailSeries::open(*m_context.database, request);
    } catch (const std::exception &error) {
        reportFailure(error);
        return;
    }
    // The signal is sent only when the series was read without error.
    Q_EMIT detailGraph(graph);
}

void DetailsWindow::reportFailure(const std::exception &error)
{
    reportError(error, this);
}

// ---- Closing

// A row being added or changed is stored before the window goes; when it
// fails its validation the window stays open.
bool DetailsWindow::storePendingRow()
{
    if (m_data->editMode() == EditMode::None)
        return true;
    try {
        m_data->updateRecord();
    } catch (const std::exception &error) {
        if (!isCancellation(error))
            reportFailure(error);
        return false;
    }
    Q_EMIT rowStored();
    return true;
}

void DetailsWindow::done(int result)
{
    if (!storePendingRow())
        return;
    // The recordset is detached only after any pending row has been stored.
    m_data->detachRecordset();
    QDialog::done(result);
}

// ---- Keys and mouse

bool DetailsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Key releases on either the combo box or its line edit trigger completion. Returning false
    // lets the key go on as usual.
    const bool nameBox = watched == m_nameBox || watched == m_nameBox->lineEdit();
    if (nameBox && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key >= FirstCompletionKey && key <= LastCompletionKey)
            completeName();
        return false;
    }
    // Only the value boxes carry this property, so a valid value marks a value box.
    const QVariant box = watched->property(BoxProperty);
    if (box.isValid() && event->type() == QEvent::KeyPress)
        return filterKey(box.toInt(), static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (box.isValid()) {
            openDetailGraph(box.toInt());
            return true;
        }
        if (watched == m_pace) {
            openDetailGraph(DetailLayout::PaceField);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool DetailsWindow::filterKey(int box, QKeyEvent *event)
{
    const QString text = event->text();
    // Keys with no text, and Ctrl or Alt combinations, are not filtered.
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // The typed character is judged against the box's current text; a refused character returns
    // true so it is not typed.
    return !DetailKeyFilter::accepts(
        m_layout.weightSets(), box, text.at(0), boxText(box), m_context.decimalSeparator);
}

// Proposes the first listed name that starts with what is typed before the
// caret, with its remaining letters selected so that typing goes on over them.
void DetailsWindow::completeName()
{
    QLineEdit *edit = m_nameBox->lineEdit();
    const QString prefix = edit->text().left(edit->cursorPosition());
    if (const std::optional<QString> name = m_names.completion(prefix))
        edit->setText(*name);
    // The selection runs backward from the end to the prefix. Example: prefix "Ru" completed to
    // "Running" gives setSelection(7, -5), which selects "nning" and leaves the caret after "Ru".
    edit->setSelection(edit->text().size(), prefix.size() - edit->text().size());
}
