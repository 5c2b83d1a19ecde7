#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class frmVelt;

// The frequent-records window: saves the record view's workout as a named
// template of the open database and deletes templates. Modal, owned by the
// main window; closing it rebuilds the toolbar's list of templates from its
// own list.
class frm_Frequent : public QDialog
{
    Q_OBJECT
public:
    static constexpr int NameLength = 15;

    explicit frm_Frequent(frmVelt &window);

    QLineEdit *txt_RecordName() const { return m_name; }
    QListWidget *lst_FrequentRecords() const { return m_list; }
    QPushButton *cmdAdd() const { return m_add; }
    QPushButton *cmdDelete() const { return m_delete; }
    QPushButton *cmdClose() const { return m_close; }

    void Add();
    void Delete();
    void done(int result) override;

private:
    void buildControls();
    void addTemplate(const QString &name);
    void rebuildCombo();

    frmVelt &m_window;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_savedLabel = nullptr;
    QLineEdit *m_name = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_close = nullptr;
    bool m_unloaded = false;
};
