#pragma once

#include "options/core/OptionsModel.h"

#include <QDialog>

class OptionsHost;
class QTabWidget;
class Settings;
class SportImageList;

// The options dialog: seven pages on a tab strip over working copies of the
// settings. OK applies and closes, Apply applies and stays, Cancel closes
// and discards; applying stores and applies only what differs, through the
// host that owns the dialog.
class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    OptionsDialog(OptionsHost &host, Settings &settings, const SportImageList &images,
        QWidget *parent = nullptr);

    QTabWidget *pages() const { return m_tabs; }
    const OptionsModel &model() const { return m_model; }

    void apply();

private:
    void build(const SportImageList &images);

    OptionsHost &m_host;
    Settings &m_settings;
    OptionsModel m_model;
    QTabWidget *m_tabs = nullptr;
};
