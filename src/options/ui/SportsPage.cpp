/*
 * Builds the Sports options page and keeps it in step with a SportOptions object that it edits in
 * place. Positions are 1-based throughout: list row r shows sport r + 1, and selected() gives 0
 * when no row is current. A change of list row calls showSport, which sets every control from the
 * sport and from SportOptions' enable rules. The click handlers write their change to SportOptions
 * and, where other controls depend on it, call showSport again. refill rebuilds both name lists
 * after an add or remove and selects a position, which in turn shows that sport.
 */
#include "options/ui/SportsPage.h"

#include "app/core/FileExists.h"
#include "app/core/Messages.h"
#include "app/core/Platform.h"
#include "app/core/Strings.h"
#include "options/core/SportOptions.h"
#include "options/ui/OptionWidgets.h"
#include "sports/ui/SportImageList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace OptionWidgets;

namespace {

// Side in pixels of the sport icon label and of the pixmaps drawn into it.
constexpr int IconSize = 32;

} // namespace

SportsPage::SportsPage(SportOptions &sports, const SportImageList &images, const QString &appDir,
    bool metric, QWidget *parent)
    : QWidget(parent)
    , m_sports(sports)
    , m_images(images)
    , m_appDir(appDir)
{
    setObjectName(QStringLiteral("fraOptions4"));
    build();
    // The captions need the option buttons that build made, and refill comes last so that the
    // primary sport's row is selected and shown once every control exists.
    setMetric(metric);
    refill(m_sports.primary());
}

// Makes a captioned frame with three option buttons stacked in index order and appends them to
// buttons, so that a button's index in the list is the value passed to SportOptions when it is
// clicked.
QGroupBox *SportsPage::makeOptions(
    const char *frameName, int caption, const char *array, QList<QRadioButton *> &buttons)
{
    auto *box = make<QGroupBox>(this, QLatin1String(frameName), caption);
    auto *layout = new QVBoxLayout(box);
    for (int i = 0; i < 3; ++i) {
        auto *button = member<QRadioButton>(box, array, i);
        buttons.append(button);
        layout->addWidget(button);
    }
    return box;
}

// Tab goes down the list and its buttons, then through what is set for the
// selected sport, top to bottom.
void SportsPage::setReadingTabOrder()
{
    QList<QWidget *> order {m_list, m_add, m_remove, m_browse};
    for (QRadioButton *option : m_distance)
        order.append(option);
    for (QRadioButton *option : m_pace)
        order.append(option);
    order << m_primary << m_splitType << m_unknownSport;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void SportsPage::build()
{
    m_add = make<QPushButton>(this, QStringLiteral("cmdAddSport"), int(TextId::SportsPageAddText));
    m_remove = make<QPushButton>(
        this, QStringLiteral("cmdSportRemove"), int(TextId::SportsPageRemoveText));
    m_list = make<QListWidget>(this, QStringLiteral("lstSport"));
    auto *listLabel
        = make<QLabel>(this, QStringLiteral("lblSportList"), int(TextId::SportsPageListLabel));
    listLabel->setBuddy(m_list);
    auto *iconLabel
        = make<QLabel>(this, QStringLiteral("lblIcon"), int(TextId::SportsPageIconLabel));
    m_icon = make<QLabel>(this, QStringLiteral("imgSport"));
    m_icon->setFixedSize(IconSize, IconSize);
    m_browse
        = make<QPushButton>(this, QStringLiteral("cmdBrowse"), int(TextId::SportsPageBrowseText));
    m_distanceFrame = makeOptions(
        "fraDistance", int(TextId::SportsPageDistanceFrame), "optCurDist", m_distance);
    m_paceFrame = makeOptions("fraPace", int(TextId::SportsPagePaceFrame), "optCurPace", m_pace);
    // The pace frame keeps its grid cell while hidden, so hiding it for a sport without distance
    // does not shift the controls around it.
    QSizePolicy keep = m_paceFrame->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_paceFrame->setSizePolicy(keep);
    m_primary
        = make<QCheckBox>(this, QStringLiteral("chkPrimary"), int(TextId::SportsPagePrimaryText));
    m_splitType = make<QCheckBox>(
        this, QStringLiteral("chkSplitType"), int(TextId::SportsPageSplitTypeText));
    m_unknownSport = make<QComboBox>(this, QStringLiteral("cmbUnknownSport"));
    auto *unknownLabel = make<QLabel>(
        this, QStringLiteral("lblUnknownSport"), int(TextId::SportsPageUnknownSport));
    unknownLabel->setBuddy(m_unknownSport);

    auto *grid = new QGridLayout(this);
    grid->addWidget(listLabel, 0, 0);
    grid->addWidget(m_list, 1, 0, 4, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    grid->addLayout(buttons, 5, 0);
    auto *iconRow = new QHBoxLayout;
    iconRow->addWidget(iconLabel);
    iconRow->addWidget(m_icon);
    iconRow->addWidget(m_browse);
    iconRow->addStretch();
    grid->addLayout(iconRow, 0, 1, 1, 2);
    grid->addWidget(m_distanceFrame, 1, 1);
    grid->addWidget(m_paceFrame, 1, 2);
    grid->addWidget(m_primary, 2, 1, 1, 2);
    grid->addWidget(m_splitType, 3, 1, 1, 2);
    grid->setRowStretch(4, 1);
    auto *unknownRow = new QHBoxLayout;
    unknownRow->addWidget(unknownLabel);
    unknownRow->addWidget(m_unknownSport);
    unknownRow->addStretch();
    grid->addLayout(unknownRow, 6, 0, 1, 3);
    setReadingTabOrder();

    // A row of -1 means no current row and shows nothing; row r shows sport r + 1.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            showSport(row + 1);
    });
    for (int i = 0; i < 3; ++i) {
        connect(m_distance[i], &QRadioButton::clicked, this, [this, i] { chooseLength(i); });
        // A pace choice is stored without redrawing the page, unlike a distance choice.
        connect(m_pace[i], &QRadioButton::clicked, this, [this, i] {
            if (selected() > 0)
                m_sports.setPace(selected(), i);
        });
    }
    // Ticked stores split type 1 and unticked stores 0; showSport ticks the box only when the
    // stored kind is SplitKind::Sets.
    connect(m_splitType, &QCheckBox::clicked, this, [this](bool on) {
        if (selected() > 0)
            m_sports.setSplitType(selected(), on ? 1 : 0);
    });
    // Only ticking acts, because the primary sport changes only when another sport is made
    // primary; showSport then ticks and disables the box for the new primary.
    connect(m_primary, &QCheckBox::clicked, this, [this](bool on) {
        if (on && selected() > 0) {
            m_sports.setPrimary(selected());
            showSport(selected());
        }
    });
    // activated fires only on a user's choice, so setting the text in refill does not write back.
    connect(m_unknownSport, &QComboBox::activated, this,
        [this] { m_sports.setUnknownSport(m_unknownSport->currentText()); });
    connect(m_add, &QPushButton::clicked, this, &SportsPage::addSport);
    connect(m_remove, &QPushButton::clicked, this, &SportsPage::removeSport);
    connect(m_browse, &QPushButton::clicked, this, &SportsPage::browse);
}

void SportsPage::setMetric(bool metric)
{
    // Index 0 means no distance, 1 the short unit and 2 the long one; only the captions follow the
    // units, and the ticked buttons stay as they are.
    const int distance[] = {int(TextId::SportsPageNoneText),
        metric ? int(TextId::UnitMeters) : int(TextId::UnitYards),
        metric ? int(TextId::UnitKilometers) : int(TextId::UnitMiles)};
    // The three pace choices are a speed per hour, minutes per long unit and minutes per 100 short
    // units, in that index order.
    const int pace[] = {metric ? int(TextId::UnitKilometersPerHour) : int(TextId::UnitMilesPerHour),
        metric ? int(TextId::UnitMinutesPerKilometer) : int(TextId::UnitMinutesPerMile),
        metric ? int(TextId::UnitMinutesPer100Meters) : int(TextId::UnitMinutesPer100Yards)};
    for (int i = 0; i < 3; ++i) {
        m_distance[i]->setText(Strings::text(distance[i]));
        m_pace[i]->setText(Strings::text(pace[i]));
    }
}

int SportsPage::selected() const
{
    // currentRow is -1 with no selection, which gives position 0.
    return m_list->currentRow() + 1;
}

void SportsPage::refill(int position)
{
    // Signals are blocked while the list is rebuilt, so clearing and refilling do not show the
    // sports of passing rows; the setCurrentRow below, with signals on, shows the wanted one.
    m_list->blockSignals(true);
    m_list->clear();
    m_list->addItems(m_sports.names());
    m_list->blockSignals(false);
    m_unknownSport->clear();
    m_unknownSport->addItems(m_sports.names());
    // Refilling loses the combo's choice, so the stored unknown sport is selected again by its
    // name.
    m_unknownSport->setCurrentText(m_sports.unknownSport());
    m_add->setEnabled(m_sports.addEnabled());
    // Position 3 selects row 2 and shows sport 3. Position 0 asks for row -1, the current row
    // after clear(), so nothing changes and nothing is shown.
    m_list->setCurrentRow(position - 1);
}

void SportsPage::showIcon(int position)
{
    const QString &image = m_sports.sport(position).image();
    // A stored image that names an existing file is loaded from it at icon size; any other value
    // is looked up in the sport image list.
    m_icon->setPixmap(fileExists(image) ? QIcon(image).pixmap(IconSize, IconSize)
                                        : m_images.pixmap(image, IconSize));
}

void SportsPage::showSport(int position)
{
    // While m_showing is true, chooseLength ignores clicks and this method can set the option
    // buttons.
    m_showing = true;
    const Sport &sport = m_sports.sport(position);
    showIcon(position);
    const bool primary = position == m_sports.primary();
    m_primary->setChecked(primary);
    m_primary->setEnabled(!primary);
    m_remove->setEnabled(m_sports.canRemove(position));
    // qBound keeps a stored kind or pace outside 0..2 on an existing button: a pace of 5 ticks
    // button 2.
    m_distance[qBound(0, int(sport.distanceKind()), 2)]->setChecked(true);
    // Pace applies only to a sport with a distance; the hidden frame keeps its place.
    m_paceFrame->setVisible(sport.distanceKind() != DistanceKind::None);
    m_pace[qBound(0, sport.pace(), 2)]->setChecked(true);
    for (int i = 0; i < 3; ++i) {
        m_distance[i]->setEnabled(SportOptions::distanceEnabled(position));
        m_pace[i]->setEnabled(m_sports.paceEnabled(position, i));
    }
    m_browse->setEnabled(SportOptions::browseEnabled(position));
    m_splitType->setEnabled(SportOptions::splitTypeEnabled(position));
    m_splitType->setChecked(sport.splitType() == SplitKind::Sets);
    m_showing = false;
}

void SportsPage::chooseLength(int length)
{
    const int position = selected();
    // Nothing is chosen while showSport runs or when no sport is selected.
    if (m_showing || position <= 0)
        return;
    m_sports.chooseLength(position, length);
    // The page is redrawn because the pace frame's visibility follows the distance kind.
    showSport(position);
}

void SportsPage::addSport()
{
    const int previous = selected();
    const QString name = Platform::instance()
                             .inputBox(this, Strings::text(TextId::SportsPageAddPrompt),
                                 Strings::text(TextId::SportsPageAddTitle))
                             .value_or(QString());
    // A cancelled prompt gives an empty name.
    switch (m_sports.add(name)) {
    case SportOptions::AddResult::Added:
        // The lists are rebuilt with the last sport selected.
        refill(m_sports.count());
        return;
    case SportOptions::AddResult::TooLong:
        showMessage(Strings::text(TextId::SportsPageMaxLengthPrefix)
                + QString::number(SportOptions::MaxNameLength)
                + Strings::text(TextId::SportsPageMaxLengthSuffix),
            MsgStyle::Exclamation, QString(), this);
        break;
    case SportOptions::AddResult::Duplicate:
        showMessage(
            Strings::text(TextId::SportsPageDuplicateName), MsgStyle::Exclamation, QString(), this);
        break;
    case SportOptions::AddResult::Empty:
        break;
    }
    // A refused or empty name leaves the lists as they were, with the row that was current before
    // the prompt.
    m_list->setCurrentRow(previous - 1);
}

void SportsPage::removeSport()
{
    const int position = selected();
    // The same canRemove rule enables the Remove button in showSport.
    if (!m_sports.canRemove(position))
        return;
    m_sports.remove(position);
    // After a removal the last sport is selected and shown.
    refill(m_sports.count());
}

void SportsPage::browse()
{
    const int position = selected();
    if (!SportOptions::browseEnabled(position))
        return;
    FileDialogRequest request;
    request.owner = this;
    request.title = Strings::text(TextId::SportsPageIconTitle);
    // The icon filter and the picture filter are joined with '|' into one filter text.
    request.filter = Strings::text(TextId::SportsPageIconFilter) + QLatin1Char('|')
        + Strings::text(TextId::SportsPagePictureFilter);
    request.filterIndex = 1;
    request.initialDir = m_appDir;
    request.defaultExt = Strings::text(TextId::SportsPageIconExtension);
    request.flags = FileDialogFlag::FileMustExist | FileDialogFlag::HideReadOnly;
    const std::optional<FileDialogResult> chosen = Platform::instance().openFile(request);
    if (!chosen)
        return;
    QImageReader reader(chosen->fileName);
    // The chosen file is decoded in full; a file that Qt cannot read as an image is refused with a
    // message, and the sport keeps its icon.
    if (reader.read().isNull()) {
        showMessage(Strings::text(TextId::SportsPageNotAPicture), MsgStyle::Exclamation,
            Strings::text(TextId::SportsPageIconError), this);
        return;
    }
    m_sports.setImage(position, chosen->fileName);
    // The stored path names an existing file, so showIcon loads the icon from it.
    showIcon(position);
}
