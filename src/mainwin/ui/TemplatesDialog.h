#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class AppState;
class DataControl;
class RecordPanel;
class SportList;

// The frequent-records window: saves the record view's workout as a named
// template of the open database and deletes templates. Modal, owned by the
// main window; closing it rebuilds the toolbar's list of templates from its
// own list: it announces the names it ends with.
class TemplatesDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int NameLength = 15;

    struct Record
    {
        DataControl &data;
        const AppState &state;
        const RecordPanel &panel;
        const SportList &sports;
        // The record view's sport, a 1-based position of the sports; the
        // window is modal, so it stays while the window is open.
        int currentSport = 0;
    };

    // The record is what "Add" saves; names are the templates of the toolbar's list.
    TemplatesDialog(const Record &record, const QStringList &names, QWidget *parent);

    QLineEdit *nameEdit() const { return m_name; }
    QListWidget *templateList() const { return m_list; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *closeButton() const { return m_close; }

    void addCurrentWorkout();
    void deleteSelected();
    void done(int result) override;

Q_SIGNALS:
    // Once, as the window closes: the names of the templates, in list order.
    void templatesChanged(const QStringList &names);

private:
    void buildControls();
    void addTemplate(const QString &name);

    Record m_record;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_savedLabel = nullptr;
    QLineEdit *m_name = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_close = nullptr;
    bool m_unloaded = false;
};
