#pragma once
// "Integraçâo com o Tornel": the logged user's records of one day in the
// activity tracker's database, turned into one new time sheet (their active
// times summed, their applications and details as its observation) and
// marked as exported there; the marks can be taken back.
#include "case_utilities/data/registrostornel.h"
#include "case_utilities/rules/configuracaotornel.h"

#include <QDialog>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::case_utilities {

class ModeloTornel;

class TFrm_Tornel : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Tornel(QWidget* parent = nullptr);
    ~TFrm_Tornel() override;

    // Showing the window: the file, the connection, the first search. Runs
    // once, after the window is first shown; a failure closes it.
    void FormShow();
    void BtdadosClick();
    void BitBtn1Click();
    void Button1Click();

    bool conectado() const { return m_conexao != nullptr; }
    const QString& usuario() const { return m_usuario; }
    // The listed records; empty while the list is closed.
    const std::vector<RegistroTornel>& registros() const { return m_registros; }

    QLineEdit* DDini;
    QLineEdit* Eapl;
    QLineEdit* Euser;
    QGroupBox* RDexportado;
    QRadioButton* rbTodos;
    QRadioButton* rbGeradas;
    QRadioButton* rbNaoGeradas;
    QPushButton* Btdados;
    QPushButton* Button1;
    QPushButton* BitBtn1;
    QCheckBox* Ckapl;
    QCheckBox* CkDet;
    ui_common::Grid* cxGrid1;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void fechaLista();
    QList<RegistroTornel> selecionados() const;
    void abreFicha(const QString& tempo, const QString& data, const QString& obs);

    ConfiguracaoTornel m_config;
    std::unique_ptr<ConexaoTornel> m_conexao;
    QString m_usuario;
    std::vector<RegistroTornel> m_registros;
    ModeloTornel* m_modelo = nullptr;
    bool m_mostrada = false;
};

} // namespace lavrix::case_utilities
