/*
 * Builds four option pages (general, display, totals and print) as widgets with no parent, held by
 * a QObject until the dialog puts them on tabs. Each control starts from a field of OptionValues
 * and writes back to it on a user click or toggle. Radio choices come from the options helper,
 * which numbers the buttons from 0 and checks the one given. A units click also emits metricChosen
 * so other pages can follow.
 */
#include "options/ui/SettingsPages.h"

#include "TextId.h"

#include "app/core/Platform.h"
#include "options/core/OptionValues.h"
#include "options/ui/OptionWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace OptionWidgets;

namespace {

// The page amount box takes digits and backspace; any other typed character
// is dropped with a beep.
class DigitsOnly : public QObject
{
public:
    using QObject::QObject;

protected:
    // Non-key events go on to the base filter unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Lets through keys with no text such as arrows, control characters such as backspace, and
        // digits.
        if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isDigit())
            return false;
        // Beeps, and returning true consumes the key so the line edit never sees it.
        Platform::instance().beep();
        return true;
    }
};

// Made with no parent; the tab widget takes ownership later.
QWidget *page(const QString &name)
{
    auto *widget = new QWidget;
    widget->setObjectName(name);
    return widget;
}

// A frame of option buttons; the checked one is the index given.
QButtonGroup *options(QWidget *owner, QVBoxLayout *layout, const QString &frameName, int caption,
    const char *array, std::initializer_list<int> texts, int checked, bool sideBySide = true)
{
    // Buttons are named after the array plus their index, for example optUnits0 and optUnits1.
    QList<QAbstractButton *> buttons;
    int index = 0;
    for (int text : texts)
        buttons.append(member<QRadioButton>(owner, array, index++, text));
    auto *box = make<QGroupBox>(owner, frameName, caption);
    QBoxLayout *inner = sideBySide ? static_cast<QBoxLayout *>(new QHBoxLayout(box))
                                   : static_cast<QBoxLayout *>(new QVBoxLayout(box));
    // Each group's ids match the button order from 0, which is the id that idClicked reports.
    auto *group = new QButtonGroup(owner);
    for (int i = 0; i < buttons.size(); ++i) {
        inner->addWidget(buttons[i]);
        group->addButton(buttons[i], i);
    }
    // The stretch keeps the buttons packed at the start of the frame in either direction.
    inner->addStretch();
    // An index with no button checks nothing; for example a stored override of 3 leaves all three
    // unchecked.
    if (QAbstractButton *button = group->button(checked))
        button->setChecked(true);
    layout->addWidget(box);
    return group;
}

QCheckBox *check(QWidget *owner, const QString &name, int caption, bool ticked)
{
    auto *box = make<QCheckBox>(owner, name, caption);
    box->setChecked(ticked);
    return box;
}

} // namespace

SettingsPages::SettingsPages(OptionValues &values, QObject *parent)
    : QObject(parent)
    , m_values(values)
{
    // Each page is built once here and reached later through its accessor.
    m_general = makeGeneral();
    m_display = makeDisplay();
    m_totals = makeTotals();
    m_print = makePrint();
}

QWidget *SettingsPages::makeGeneral()
{
    QWidget *widget = page(QStringLiteral("fraOptions0"));
    auto *layout = new QVBoxLayout(widget);
    auto *amountRow = new QHBoxLayout;
    auto *label = make<QLabel>(
        widget, QStringLiteral("lblScrollByAmount"), int(TextId::SettingsPagePageAmountLabel));
    auto *amount = make<QLineEdit>(widget, QStringLiteral("txtScrollByAmount"));
    label->setBuddy(amount);
    // With two characters and only digits allowed, the amount can be 0 to 99, or empty.
    amount->setMaxLength(2);
    // Wide enough for four zeros plus 12 pixels of padding.
    amount->setMaximumWidth(amount->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    // Set before the textChanged connection, so loading does not write the value back.
    amount->setText(QString::number(m_values.options.scrollByAmount));
    amount->installEventFilter(new DigitsOnly(amount));
    // Every edit passes the raw text to OptionValues, including an empty box.
    connect(amount, &QLineEdit::textChanged, this,
        [this](const QString &text) { m_values.setScrollByAmountText(text); });
    amountRow->addWidget(label);
    amountRow->addWidget(amount);
    amountRow->addStretch();
    layout->addLayout(amountRow);

    // The buttons are Metric (0) and English (1).
    QButtonGroup *units = options(widget, layout, QStringLiteral("fraDistance"),
        int(TextId::SettingsPageDistanceFrame), "optUnits",
        {int(TextId::SettingsPageMetricText), int(TextId::SettingsPageEnglishText)},
        m_values.options.metric ? 0 : 1);
    // Replaces the generic optUnits0 and optUnits1 names with their own names.
    units->button(0)->setObjectName(QStringLiteral("optMetric"));
    units->button(1)->setObjectName(QStringLiteral("optEnglish"));
    // The value is stored first, then announced, so a listener reads the new setting.
    connect(units, &QButtonGroup::idClicked, this, [this](int id) {
        m_values.options.metric = id == 0;
        Q_EMIT metricChosen(m_values.options.metric);
    });

    QButtonGroup *week
        = options(widget, layout, QStringLiteral("fraWeek"), int(TextId::SettingsPageWeekFrame),
            "optWeek", {int(TextId::SettingsPageSundayText), int(TextId::SettingsPageMondayText)},
            m_values.options.defaultWeek == OptionValues::mondayText() ? 1 : 0);
    week->button(0)->setObjectName(QStringLiteral("optSunday"));
    week->button(1)->setObjectName(QStringLiteral("optMonday"));
    connect(week, &QButtonGroup::idClicked, this, [this](int id) {
        m_values.options.defaultWeek
            = id == 1 ? OptionValues::mondayText() : OptionValues::sundayText();
    });
    layout->addStretch();
    return widget;
}

QWidget *SettingsPages::makeDisplay()
{
    QWidget *widget = page(QStringLiteral("fraOptions1"));
    auto *layout = new QVBoxLayout(widget);
    QButtonGroup *autoload = options(widget, layout, QStringLiteral("fraAutoLoad"),
        int(TextId::SettingsPageAutoLoadFrame), "optAuto",
        {int(TextId::SettingsPageOnText), int(TextId::SettingsPageOffText)},
        m_values.options.autoload ? 0 : 1);
    autoload->button(0)->setObjectName(QStringLiteral("optAutoOn"));
    autoload->button(1)->setObjectName(QStringLiteral("optAutoOff"));
    connect(autoload, &QButtonGroup::idClicked, this,
        [this](int id) { m_values.options.autoload = id == 0; });

    auto *weight = check(widget, QStringLiteral("chkWeight"), int(TextId::SettingsPageWeightText),
        m_values.options.showWeight);
    auto *heartRate = check(widget, QStringLiteral("chkHeartRate"),
        int(TextId::SettingsPageHeartRateText), m_values.options.showHeartRate);
    connect(
        weight, &QCheckBox::toggled, this, [this](bool on) { m_values.options.showWeight = on; });
    connect(heartRate, &QCheckBox::toggled, this,
        [this](bool on) { m_values.options.showHeartRate = on; });
    // The two field boxes sit side by side in one frame.
    layout->addWidget(frame(widget, QStringLiteral("fraFields"),
        int(TextId::SettingsPageFieldsFrame), {weight, heartRate}, true));

    QButtonGroup *tips = options(widget, layout, QStringLiteral("fraToolTips"),
        int(TextId::SettingsPageToolTipsFrame), "optTooltips",
        {int(TextId::SettingsPageOnText), int(TextId::SettingsPageOffText)},
        m_values.options.showToolTips ? 0 : 1);
    connect(tips, &QButtonGroup::idClicked, this,
        [this](int id) { m_values.options.showToolTips = id == 0; });
    QButtonGroup *state = options(widget, layout, QStringLiteral("fraWinState"),
        int(TextId::SettingsPageWindowFrame), "optWinState",
        {int(TextId::SettingsPageNormalText), int(TextId::SettingsPageMaximizeText)},
        m_values.maximize ? 1 : 0);
    // Button 1 is Maximize, so maximize is stored as true only for it.
    connect(state, &QButtonGroup::idClicked, this, [this](int id) { m_values.maximize = id == 1; });

    auto *tip = check(widget, QStringLiteral("chkShowTip"), int(TextId::SettingsPageShowTipText),
        m_values.showTip);
    connect(tip, &QCheckBox::toggled, this, [this](bool on) { m_values.showTip = on; });
    layout->addWidget(tip);
    layout->addStretch();
    return widget;
}

QWidget *SettingsPages::makeTotals()
{
    QWidget *widget = page(QStringLiteral("fraOptions3"));
    auto *layout = new QVBoxLayout(widget);
    // Binds a check box to a bool field by reference, so a toggle writes that field itself rather
    // than a copy.
    const auto box = [this, widget](const char *name, int caption, bool &value) {
        auto *check = ::check(widget, QLatin1String(name), caption, value);
        connect(check, &QCheckBox::toggled, this, [&value](bool on) { value = on; });
        return check;
    };
    layout->addWidget(
        frame(widget, QStringLiteral("fraTotals"), int(TextId::SettingsPageTotalsFrame),
            {box("chkWeekTotals", int(TextId::SettingsPageWeekTotalsText),
                 m_values.options.autoCalcWeek),
                box("chkMonthTotals", int(TextId::SettingsPageMonthTotalsText),
                    m_values.options.autoCalcMonth),
                box("chkYearTotals", int(TextId::SettingsPageYearTotalsText),
                    m_values.options.autoCalcYear),
                box("chkAllTotals", int(TextId::SettingsPageAllTotalsText),
                    m_values.options.autoCalcAll)}));
    layout->addStretch();
    return widget;
}

QWidget *SettingsPages::makePrint()
{
    QWidget *widget = page(QStringLiteral("fraOptions5"));
    auto *layout = new QVBoxLayout(widget);
    // The stored override picks the checked button (0 Auto, 1 On, 2 Off), and a click stores the
    // button id back.
    QButtonGroup *driver = options(widget, layout, QStringLiteral("fraDOver"),
        int(TextId::SettingsPageDriverFrame), "optDOver",
        {int(TextId::SettingsPageAutoText), int(TextId::SettingsPageOnText),
            int(TextId::SettingsPageOffText)},
        m_values.driverOverride);
    connect(
        driver, &QButtonGroup::idClicked, this, [this](int id) { m_values.driverOverride = id; });
    QButtonGroup *clipping = options(widget, layout, QStringLiteral("fraCOver"),
        int(TextId::SettingsPageClippingFrame), "optCOver",
        {int(TextId::SettingsPageAutoText), int(TextId::SettingsPageOnText),
            int(TextId::SettingsPageOffText)},
        m_values.clippingOverride);
    connect(clipping, &QButtonGroup::idClicked, this,
        [this](int id) { m_values.clippingOverride = id; });
    auto *colour = check(widget, QStringLiteral("chkPrintColor"),
        int(TextId::SettingsPagePrintColourText), m_values.printColour);
    // toggled also fires on setChecked, but the box is already set before this connection exists.
    connect(colour, &QCheckBox::toggled, this, [this](bool on) { m_values.printColour = on; });
    layout->addWidget(colour);
    layout->addStretch();
    return widget;
}
