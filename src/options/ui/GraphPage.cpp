/*
 * Builds the Graph options page and writes each user edit straight into the shared GraphOptions
 * styles, or into two OptionSettings fields for the period and span. The element list picks which
 * colour slot the colour controls edit. Only elements from DataLine to BestFitLine also have a
 * pattern. Patterns and the point shape are stored 1-based, while the combo rows are 0-based, so
 * each write adds 1 and each read clamps and subtracts 1. The constructor calls build and then
 * showStyles, and useDefaults reuses showStyles to refresh the widgets after the styles are reset.
 */
#include "options/ui/GraphPage.h"

#include "app/core/OptionSettings.h"
#include "app/core/Platform.h"
#include "app/core/Strings.h"
#include "options/core/ColourTable.h"
#include "options/core/GraphOptions.h"
#include "options/ui/OptionWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

using namespace OptionWidgets;

namespace {

// Stored pattern values run from 1 to PatternCount; showing one clamps it into that range before
// subtracting 1.
constexpr int PatternCount = 7;
// Stored point shapes run from 1 to ShapeCount, so combo row 0 is shape 1.
constexpr int ShapeCount = 11;

// Adds count captions with consecutive text ids starting at firstText, so combo row i carries text
// firstText + i.
void fill(QComboBox *list, int firstText, int count)
{
    for (int i = 0; i < count; ++i)
        list->addItem(Strings::text(firstText + i));
}

// The line an element draws, or -1 for an element that is not a line.
int lineOf(int element)
{
    return element >= GraphStyles::DataLine && element <= GraphStyles::BestFitLine
        ? element - GraphStyles::DataLine
        : -1;
}

// Unpacks the low byte as red, the next as green and the third as blue, ignoring the top byte; for
// example 0x00FF00 becomes QColor(0, 255, 0).
QColor qColour(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

GraphPage::GraphPage(
    GraphOptions &graph, OptionSettings &options, Settings &settings, QWidget *parent)
    : QWidget(parent)
    , m_graph(graph)
    , m_options(options)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("fraOptions2"));
    // build must run first, because showStyles reads and sets the widgets it creates.
    build();
    showStyles();
}

void GraphPage::build()
{
    m_elements = make<QListWidget>(this, QStringLiteral("lstGraph"));
    // One row per colour slot, so a row number doubles as the index into styles.colours.
    for (int i = 0; i < GraphStyles::ColourCount; ++i)
        m_elements->addItem(Strings::text(int(TextId::GraphPageFirstElement) + i));
    m_patterns = member<QComboBox>(this, "cmbGraph", 0);
    fill(m_patterns, int(TextId::GraphPageFirstPattern), PatternCount);
    // Stays disabled until selectElement picks a line element.
    m_patterns->setEnabled(false);
    m_shapes = member<QComboBox>(this, "cmbGraph", 1);
    fill(m_shapes, int(TextId::GraphPageFirstShape), ShapeCount);
    m_colours = member<QComboBox>(this, "cmbGraph", 2);
    // Rows 0..Count-1 match ColourTable indices one for one; showElementColour may later append a
    // single extra row at index Count.
    for (int i = 0; i < ColourTable::Count; ++i)
        m_colours->addItem(ColourTable::name(i));
    m_colourButton = make<QPushButton>(
        this, QStringLiteral("cmdColor"), int(TextId::GraphPageColourButtonText));
    m_doubleBuffered
        = member<QCheckBox>(this, "chkGraph", 0, int(TextId::GraphPageDoubleBufferedText));
    m_holes = member<QCheckBox>(this, "chkGraph", 1, int(TextId::GraphPageHolesText));
    auto *defaults = make<QPushButton>(
        this, QStringLiteral("cmdSetDefault"), int(TextId::GraphPageDefaultsText));

    // Makes a captioned label and ties it to its control, so the label's mnemonic moves focus
    // there.
    const auto label = [this](const char *name, int text, QWidget *buddy) {
        auto *widget = make<QLabel>(this, QLatin1String(name), text);
        widget->setBuddy(buddy);
        return widget;
    };
    auto *grid = new QGridLayout(this);
    grid->addWidget(label("lblGraph0", int(TextId::GraphPageElementsLabel), m_elements), 0, 0);
    // The list spans grid rows 1 to 6 of column 0, while colour, pattern and shape sit beside it
    // in column 1.
    grid->addWidget(m_elements, 1, 0, 6, 1);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(m_colours, 1);
    colourRow->addWidget(m_colourButton);
    grid->addLayout(colourRow, 1, 1);
    grid->addWidget(label("lblGraph1", int(TextId::GraphPagePatternsLabel), m_patterns), 2, 1);
    grid->addWidget(m_patterns, 3, 1);
    grid->addWidget(label("lblGraph2", int(TextId::GraphPageShapeLabel), m_shapes), 4, 1);
    grid->addWidget(m_shapes, 5, 1);
    auto *checks = new QHBoxLayout;
    checks->addWidget(m_doubleBuffered);
    checks->addWidget(m_holes);
    checks->addStretch();
    grid->addLayout(checks, 7, 0, 1, 2);
    grid->addWidget(makePeriodFrames(), 8, 0, 1, 2);
    auto *defaultRow = new QHBoxLayout;
    defaultRow->addStretch();
    defaultRow->addWidget(defaults);
    grid->addLayout(defaultRow, 9, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // Must come after makePeriodFrames, because the tab order finds the radio buttons by object
    // name.
    setReadingTabOrder(defaults);

    // currentRowChanged also reports -1 when no row is current, and selectElement ignores that.
    connect(m_elements, &QListWidget::currentRowChanged, this, &GraphPage::selectElement);
    // activated fires only on user choice, so the setCurrentIndex calls in showElementColour never
    // write a colour back.
    connect(m_colours, &QComboBox::activated, this, &GraphPage::chooseColourEntry);
    connect(m_colourButton, &QPushButton::clicked, this, &GraphPage::chooseCustomColour);
    // A pattern is stored only while a line element is selected; row 0 is stored as 1.
    connect(m_patterns, &QComboBox::activated, this, [this](int index) {
        const int line = lineOf(element());
        if (line >= 0)
            m_graph.styles.linePatterns[line] = index + 1;
    });
    // Combo row 0 is stored as shape 1.
    connect(m_shapes, &QComboBox::activated, this,
        [this](int index) { m_graph.styles.pointShape = index + 1; });
    // clicked, unlike toggled, does not fire on setChecked, so showStyles can set these boxes
    // without writing the values back.
    connect(m_doubleBuffered, &QCheckBox::clicked, this,
        [this](bool on) { m_graph.styles.doubleBuffered = on; });
    connect(m_holes, &QCheckBox::clicked, this, [this](bool on) { m_graph.styles.holes = on; });
    connect(defaults, &QPushButton::clicked, this, &GraphPage::useDefaults);
}

// Tab goes from the list to the colour, pattern and shape beside it, then
// down the page.
void GraphPage::setReadingTabOrder(QWidget *defaults)
{
    QList<QWidget *> order {
        m_elements, m_colours, m_colourButton, m_patterns, m_shapes, m_doubleBuffered, m_holes};
    // These names must match the ones given in makePeriodFrames; a missing name would append a
    // null pointer to the chain.
    for (const char *name : {"optDTPWeekly", "optDTPMonthly", "optDTPYear", "optSix", "optYear"})
        order.append(findChild<QRadioButton *>(QLatin1String(name)));
    order.append(defaults);
    // Chains each widget to the next, so Tab follows the list order from start to end.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QWidget *GraphPage::makePeriodFrames()
{
    auto *weekly = make<QRadioButton>(
        this, QStringLiteral("optDTPWeekly"), int(TextId::GraphPageWeeklyText));
    auto *monthly = make<QRadioButton>(
        this, QStringLiteral("optDTPMonthly"), int(TextId::GraphPageMonthlyText));
    auto *yearly
        = make<QRadioButton>(this, QStringLiteral("optDTPYear"), int(TextId::GraphPageYearlyText));
    auto *six
        = make<QRadioButton>(this, QStringLiteral("optSix"), int(TextId::GraphPageSixMonthsText));
    auto *year
        = make<QRadioButton>(this, QStringLiteral("optYear"), int(TextId::GraphPageOneYearText));
    auto *holder = new QWidget(this);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    // Period and span go in two frames side by side, each one its own exclusive radio group.
    row->addWidget(frame(this, QStringLiteral("fraDTP"), int(TextId::GraphPagePeriodFrame),
        {weekly, monthly, yearly}));
    row->addWidget(
        frame(this, QStringLiteral("fraGraphFor"), int(TextId::GraphPageSpanFrame), {six, year}));
    // Checked once in their frames, so that the two choices stay apart.
    QRadioButton *periods[] = {weekly, monthly, yearly};
    // The stored period is clamped to 0..2, so a stored 5 checks Yearly and a negative value
    // checks Weekly.
    periods[qBound(0, m_options.defaultGraphPeriod, 2)]->setChecked(true);
    (m_options.graphYear ? year : six)->setChecked(true);
    // Each period button stores its own index, the same index used to check it above.
    for (int i = 0; i < 3; ++i) {
        connect(periods[i], &QRadioButton::clicked, this,
            [this, i] { m_options.defaultGraphPeriod = i; });
    }
    connect(six, &QRadioButton::clicked, this, [this] { m_options.graphYear = false; });
    connect(year, &QRadioButton::clicked, this, [this] { m_options.graphYear = true; });

    return holder;
}

void GraphPage::showStyles()
{
    m_doubleBuffered->setChecked(m_graph.styles.doubleBuffered);
    m_holes->setChecked(m_graph.styles.holes);
    // Clamps the stored shape to 1..ShapeCount, so 0 shows the first shape and 12 shows the last.
    m_shapes->setCurrentIndex(qBound(1, m_graph.styles.pointShape, ShapeCount) - 1);
    // setCurrentRow(0) on a row that is already current emits nothing, so selectElement is called
    // directly to refresh the patterns and colour.
    if (m_elements->currentRow() == 0)
        selectElement(0);
    else
        m_elements->setCurrentRow(0);
}

int GraphPage::element() const
{
    return m_elements->currentRow();
}

void GraphPage::selectElement(int element)
{
    // -1 arrives when the list has no current row.
    if (element < 0)
        return;
    const int line = lineOf(element);
    m_patterns->setEnabled(line >= 0);
    if (line >= 0)
        m_patterns->setCurrentIndex(qBound(1, m_graph.styles.linePatterns[line], PatternCount) - 1);
    showElementColour();
}

void GraphPage::showElementColour()
{
    // Callers call this only with a selected element, because element() indexes the colour array
    // unchecked.
    const qint32 colour = m_graph.styles.colours[element()];
    const int index = ColourTable::indexOf(colour);
    if (index >= 0) {
        m_colours->setCurrentIndex(index);
        paintColourButton(ColourTable::value(index));
        return;
    }
    // The Undefined row is appended only once; afterwards the count stays at Count + 1 and the row
    // is reused.
    if (m_colours->count() == ColourTable::Count)
        m_colours->addItem(Strings::text(TextId::GraphPageUndefinedText));
    m_colours->setCurrentIndex(ColourTable::Count);
    paintColourButton(colour);
}

void GraphPage::chooseColourEntry(int index)
{
    // The Undefined row, at index Count, carries no table colour, so choosing it changes nothing.
    if (index >= ColourTable::Count || element() < 0)
        return;
    const qint32 colour = ColourTable::value(index);
    m_graph.styles.colours[element()] = colour;
    paintColourButton(colour);
}

void GraphPage::chooseCustomColour()
{
    if (element() < 0)
        return;
    const qint32 current = m_graph.styles.colours[element()];
    // The Automatic marker is not handed to the colour picker; the picker starts from 0xFFFFFF
    // instead. An empty result means the picker was dismissed and nothing changes.
    const std::optional<qint32> chosen = Platform::instance().chooseColor(
        this, current == GraphStyles::Automatic ? 0xFFFFFF : current);
    if (!chosen)
        return;
    m_graph.styles.colours[element()] = *chosen;
    // Goes through showElementColour rather than just painting the button, so the combo moves to
    // the matching table row, or to Undefined when the chosen colour is not in the table.
    showElementColour();
}

// The button shows the colour as a swatch; "Automatic" shows none, leaving
// the button's own face.
void GraphPage::paintColourButton(qint32 colour)
{
    // The raw value is kept as a dynamic property even when no swatch is drawn.
    m_colourButton->setProperty("colour", colour);
    if (colour == GraphStyles::Automatic) {
        m_colourButton->setIcon(QIcon());
        return;
    }
    // A 16 by 16 solid square is used as the button icon.
    QPixmap swatch(16, 16);
    swatch.fill(qColour(colour));
    m_colourButton->setIcon(QIcon(swatch));
}

void GraphPage::useDefaults()
{
    m_graph.useDefaults(m_settings);
    // Refreshes the styles, shape, check boxes and current element; the period and span buttons
    // are not reset here.
    showStyles();
}
