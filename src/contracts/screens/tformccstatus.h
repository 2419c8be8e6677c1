#pragma once
// "Status": the statuses of client contract instruments (each also the
// action that leads to it) and, on the second tab, the people of the
// current status. "&Gravar" and "&OK" save through the same checks; a
// deleted status takes its people with it.
#include "contracts/data/contratocliente.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace lavrix::contracts {

class TFormCCStatus : public QDialog {
    Q_OBJECT
public:
    explicit TFormCCStatus(QWidget* parent = nullptr);

    // Mode 2: consultation (nothing on the status tab can change).
    void inicia(int modo);
    void btnAtualizarClick();
    void btnProcurarClick();
    void btnInserirClick();
    void btnEditarClick();
    void btnCancelaClick();
    // Answers whether the status was saved (or nothing was pending).
    bool btnGravarClick();
    void btnOkClick();
    void btnApagarClick();
    void btnPInserirClick();
    void btnPGravarClick();
    void btnPCancelaClick();
    void btnPApagarClick();

    QTabWidget* pgcStatus;
    QWidget* tabStatus;
    QWidget* tabPessoas;
    QComboBox* cbxPesqInstrumento;
    QPushButton* btnLimpaInstrumento;
    QPushButton* btnProcurar;
    QTableWidget* grdStatus;
    QWidget* pnlDados;
    QLineEdit* edtDescricao;
    QLineEdit* edtVaiPara;
    QLineEdit* edtMostra;
    QLineEdit* edtMenssagem;
    QGroupBox* rgFinaliza;
    QButtonGroup* grupoFinaliza;
    QSpinBox* spnPrazo;
    QCheckBox* chkMostraInfoAd;
    QComboBox* cbxInstrumento;
    QWidget* navStatus;
    QPushButton* btnInserir;
    QPushButton* btnEditar;
    QPushButton* btnGravar;
    QPushButton* btnCancela;
    QPushButton* btnApagar;
    QPushButton* btnAtualizar;
    QPushButton* btnOk;
    QTableWidget* grdPessoas;
    QComboBox* cbxPessoa;
    QComboBox* cbxTipo;
    QPushButton* btnPInserir;
    QPushButton* btnPGravar;
    QPushButton* btnPCancela;
    QPushButton* btnPApagar;

private:
    void montaStatus();
    void montaPessoas();
    void carregaListas();
    void mostraStatus(int id);
    void statusAtualMudou();
    void mostraNoPainel(const StatusContratoCliente& st);
    StatusContratoCliente doPainel() const;
    // Reloads the people of the current status, selecting the row with that id.
    void carregaPessoas(int selecionar = 0);
    int pessoaAtual() const;
    void mostraPessoa();
    void pessoaAtualMudou();
    void editaPessoaAtual();
    void aplicaEstado();
    int idAtual() const;

    QList<StatusContratoCliente> m_status;
    QList<PessoaStatus> m_pessoas;
    bool m_editando = false;
    bool m_inserindo = false;
    bool m_pessoaEditando = false;
    int m_pessoaId = 0;  // the row being edited; 0 while inserting
    int m_modo = 0;
};

} // namespace lavrix::contracts
