#pragma once
// "Banco de Dados": the choice of a database from the connection list DB.Lav.
#include "core/files/connectionlist.h"

#include <QDialog>
#include <QList>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace lavrix::shell {

class TForm_dBase : public QDialog {
    Q_OBJECT
public:
    explicit TForm_dBase(QWidget* parent = nullptr);

    // Reads DB.Lav of the installation folder (or the given file), fills the
    // dialog and either sets the choice at once (fewer than two entries) or
    // shows the dialog modally.
    void Inicia(const QString& path = {});

    // "Selecionar".
    void BitBtn1Click();

    const QList<core::TDBase>& entries() const { return m_entries; }
    int radioGroupHeight() const { return m_groupHeight; }
    // Whether Inicia showed the dialog.
    bool wasShown() const { return m_shown; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fill(int lineCount);
    void choose(const core::TDBase& entry);
    void RadioGroup1Click();

    QGroupBox* m_group;
    QVBoxLayout* m_groupLayout;
    QPushButton* m_select;
    QList<QRadioButton*> m_radios;
    QList<core::TDBase> m_entries;
    int m_groupHeight = 0;
    bool m_shown = false;
};

} // namespace lavrix::shell
