#include "help/core/HelpContext.h"

#include <QHash>

int HelpContexts::forWindow(const QString &objectName)
{
    static const QHash<QString, HelpContext> windows = {
        {QStringLiteral("frmVelt"), HelpContext::MainWindow},
        {QStringLiteral("frmSplits"), HelpContext::DetailsWindow},
        {QStringLiteral("frm_Summary"), HelpContext::TotalsWindow},
        {QStringLiteral("frm_VTGraph"), HelpContext::GraphWindow},
        {QStringLiteral("frmGraphFile"), HelpContext::GraphImageOptions},
        {QStringLiteral("frm_Query"), HelpContext::QueryWindow},
        {QStringLiteral("frm_Report"), HelpContext::ReportWindow},
        {QStringLiteral("frm_Pref"), HelpContext::OptionsWindow},
        {QStringLiteral("frm_Find"), HelpContext::FindWindow},
        {QStringLiteral("frm_Frequent"), HelpContext::TemplatesWindow},
        {QStringLiteral("frmFileCopy"), HelpContext::AppendWindow},
        {QStringLiteral("frmTip"), HelpContext::TipWindow},
        {QStringLiteral("frmabout"), HelpContext::AboutWindow},
    };
    const auto found = windows.constFind(objectName);
    return found == windows.constEnd() ? 0 : int(*found);
}
