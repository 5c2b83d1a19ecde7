/*
 * Builds the modal options dialog around an OptionsModel that is loaded from the settings and host
 * before any page is made. The pages then edit that model's working values in place. Seven pages
 * go on a tab strip in a fixed order, and a metric choice on the general page is forwarded to the
 * sports page. OK and Apply both call apply, which hands the model to the host and reports any
 * exception instead of letting it escape.
 */
#include "options/ui/OptionsDialog.h"

#include "TextId.h"

#include "app/core/AppState.h"
#include "app/core/Hourglass.h"
#include "app/core/Messages.h"
#include "app/ui/Captions.h"
#include "options/core/OptionsHost.h"
#include "options/ui/GraphPage.h"
#include "options/ui/InsightPage.h"
#include "options/ui/OptionWidgets.h"
#include "options/ui/SettingsPages.h"
#include "options/ui/SportsPage.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace OptionWidgets;

namespace {

} // namespace

OptionsDialog::OptionsDialog(
    OptionsHost &host, Settings &settings, const SportImageList &images, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("frm_Pref"));
    // The Tag property carries the caption number of the dialog's title.
    setProperty(Captions::TagProperty, int(TextId::OptionsCaption));
    // Held until the constructor returns, covering loading, building and captioning.
    Hourglass hourglass;
    // Loading comes first because every page reads its starting values from the model when it is
    // built.
    m_model.load(settings, host);
    build(images);
    // Runs after build, so every control's Tag and every tab's caption number already exist.
    applyCaptions(this);
    m_tabs->setCurrentIndex(0);
}

void OptionsDialog::build(const SportImageList &images)
{
    m_tabs = make<QTabWidget>(this, QStringLiteral("tbstpOptions"));
    // The page holder is a QObject child of the dialog; its widgets have no parent until addTab
    // adopts them.
    auto *pages = new SettingsPages(m_model.values, this);
    auto *sports = new SportsPage(
        m_model.sports, images, m_host.appState().appDir(), m_model.values.options.metric);
    // Keeps the sports page's units in step with a metric or English click on the general page.
    connect(pages, &SettingsPages::metricChosen, sports, &SportsPage::setMetric);
    // The array order is the tab order: General, Display, Graph, Totals, Sports, Print, Insight.
    const std::pair<QWidget *, int> tabs[] = {{pages->general(), int(TextId::OptionsGeneralTab)},
        {pages->display(), int(TextId::OptionsDisplayTab)},
        {new GraphPage(m_model.graph, m_model.values.options, m_settings),
            int(TextId::OptionsGraphTab)},
        {pages->totals(), int(TextId::OptionsTotalsTab)}, {sports, int(TextId::OptionsSportsTab)},
        {pages->print(), int(TextId::OptionsPrintTab)},
        {new InsightPage(m_model.insight, m_host.sports()), int(TextId::OptionsInsightTab)}};
    for (const auto &[page, caption] : tabs) {
        // The tab starts without text; its caption number is stored as tab data.
        const int index = m_tabs->addTab(page, QString());
        m_tabs->tabBar()->setTabData(index, caption);
    }

    auto *buttons = new QDialogButtonBox(this);
    // member names the buttons cmdOptions0, cmdOptions1 and cmdOptions2.
    auto *ok = member<QPushButton>(this, "cmdOptions", 0, int(TextId::OptionsOkText));
    auto *cancel = member<QPushButton>(this, "cmdOptions", 1, int(TextId::OptionsCancelText));
    auto *applyButton = member<QPushButton>(this, "cmdOptions", 2, int(TextId::OptionsApplyText));
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    buttons->addButton(applyButton, QDialogButtonBox::ApplyRole);
    // apply catches its own errors, so accept follows even after an error has been reported.
    connect(ok, &QPushButton::clicked, this, [this] {
        apply();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(applyButton, &QPushButton::clicked, this, &OptionsDialog::apply);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

void OptionsDialog::apply()
{
    // A failure is shown to the user and the dialog stays open with its working values.
    try {
        Hourglass hourglass;
        m_model.apply(m_settings, m_host);
    } catch (const std::exception &error) {
        reportError(error, this);
    }
}
