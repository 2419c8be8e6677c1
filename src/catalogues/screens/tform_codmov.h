#pragma once
// The movement-code registry ("Movimentação"): the search, the tree of codes
// under their groups, the record of the current code with its rules, the
// audits of its save, the guarded delete, the code change across the
// database, the general workflow of a code, the listing and the export; and
// the tabs of the code's satellites: the labour fields a folder must hold,
// the decisions and sectors it admits, its standard texts and the security
// groups barred from complying with or moving its deadlines.
// Updates and deletes find the row by its old values, so a row another user
// changed meanwhile is never overwritten.
#include "catalogues/rules/codmov_regras.h"
#include "platform/dataset/recordset.h"
#include "platform/report/bandedreport.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::catalogues {

class TForm_CodMov : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CodMov(QWidget* parent = nullptr);
    ~TForm_CodMov() override;

    void SpeedButton3Click(); // "&Procurar"
    void BtOkClick();
    void BTgravaClick();
    void BTcancelClick();
    void BtInsereClick();
    void BtapagaClick();
    void Btn_Trocar_CodigoClick();
    void btnWorkflowClick();
    void btnExportarClick();
    // The decision and sector grids of a code.
    void ListaDecisao(const QString& codigo);
    void ListaSetor(const QString& codigo);
    // The labour fields of a code: marks the list from its rows, and writes
    // the marks (one transaction).
    void CarregarCamposTrabalhista(const QString& codigo);
    void SalvarCamposTrabalhista(const QString& codigo);
    void btnGravarTrabalhistaClick();
    // The standard texts of the code (by CM_Id).
    void ListaTextos(const QVariant& cmId);
    void btnInserirTextoClick();
    void btnEditarTextoClick();
    void btnGravarTextoClick();
    void btnCancelarTextoClick();
    void btnApagarTextoClick();
    // The security groups and the block rows of both block tabs.
    void ListaBloqueios();
    // Reloads the satellite tabs of the current code and the workflow button.
    void AtualizarRegistros();
    // The screen active again: the lawyers, the lists and (while browsing)
    // the codes are read again.
    void Reativa();
    // Whether the current code may be left: with unsaved labour marks the
    // user is asked first (No keeps the code; Yes forgets the marks).
    bool PodeDeixarCodigo();
    // The listing of the codes found (nullptr when none is listed).
    std::unique_ptr<report::BandedReport> relatorio() const;

    db::RecordSet* qryCodMov = nullptr;
    db::RecordSet* qryDecisao = nullptr;
    db::RecordSet* qrySetor = nullptr;
    db::RecordSet* qryTextos = nullptr;
    // The two block tabs: 0 "Bloqueio de cumprimento", 1 "Bloqueio de Alteração".
    struct AbaBloqueio {
        QWidget* aba = nullptr;
        db::RecordSet* grupos = nullptr;
        db::RecordSet* vinculos = nullptr;
        ui_common::Grid* gradeGrupos = nullptr;
        ui_common::Grid* gradeVinculos = nullptr;
        QPushButton* adiciona = nullptr;
        QPushButton* remove = nullptr;
        QLabel* aviso = nullptr;
        QString tabela;
        QString chave;
        QString arquivo;
    };
    AbaBloqueio bloqueios[2];
    void AdicionaBloqueio(AbaBloqueio& a);
    void RemoveBloqueio(AbaBloqueio& a);

    // One pending field audit of a save.
    struct TAudit {
        QString operacao;
        QString valorAntigo;
        QString valorNovo;
        QString descricao;
        QString dataSet;
    };

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* montaPesquisa();
    QWidget* montaRegistro();
    QWidget* montaTrabalhista();
    QWidget* montaTextos();
    QWidget* montaBloqueio(AbaBloqueio& a, const char* sufixo, const QString& tabela, const QString& chave,
                           const QString& arquivo, const QString& legenda);
    void ajustaTextos();
    void ajustaBloqueios();
    QList<CampoTrabalhista> camposTrabalhistas() const;
    // The code of the current row (empty without one).
    QString codigoAtual() const;
    // The CM_Id of the current row once saved (null while inserting).
    QVariant idAtual() const;
    QWidget* montaAbaVinculo(const char* nomeAba, const char* vincular, const QString& textoVincular, const char* excluir,
                             const char* grade, db::RecordSet* rs, const QList<QPair<QString, QString>>& colunas,
                             const QString& chave, const QString& tabela, const QString& modo);
    void FormShow();
    void ajustaEstado(db::DataSetState estado);
    void atualizaWorkflow();
    bool grava();
    bool grupoCadastrado(bool mostraMensagem = true);
    QString nomeSetor(const QVariant& setor) const;
    void limpa(const QString& campo);

    bool m_vinculoSetor = false;
    bool m_correcao = false;
    bool m_backOffice = false;
    bool m_preparado = false;
    bool m_abaTrabalhista = false;
    bool m_trabalhistaAlterado = false;
    QString m_codigoTrabalhista; // the code whose marks the list shows
    QList<TAudit> m_auditorias;
    QList<db::RecordSet*> m_listas; // codes, phases and instances of the record panel

    QTabWidget* Pg_Principal = nullptr;
    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtPesqSetor = nullptr;
    QComboBox* cbxPesqTipo = nullptr;
    QComboBox* cbxOrdena = nullptr;
    QCheckBox* chkFormulario = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QList<QWidget*> m_setorRegistro;
    QList<QWidget*> m_indice;
    QWidget* gbPrazo = nullptr;
    QWidget* gbExecucoes = nullptr;
    QWidget* gbFormulario = nullptr;
    QCheckBox* chkDiaUtil = nullptr;
    QCheckBox* chkDiaMisto = nullptr;
    QCheckBox* chkRestricaoData = nullptr;
    QLineEdit* edtNivelAcesso = nullptr;
    ui_common::Grid* cxDBTreeList1 = nullptr;
    QPushButton* BtOk = nullptr;
    QPushButton* BTgrava = nullptr;
    QPushButton* Btapaga = nullptr;
    QPushButton* BTcancel = nullptr;
    QPushButton* btnWorkflow = nullptr;
    QCheckBox* chkFrenteVerso = nullptr;
    QLabel* lblTotal = nullptr;
    int m_abaSetor = -1;
    QWidget* Tbs_Trabalhista = nullptr;
    QListWidget* chkListTrabalhista = nullptr;
    QPlainTextEdit* memTexto = nullptr;
    QWidget* pnlTexto = nullptr;
    QPushButton* btnInserirTexto = nullptr;
    QPushButton* btnEditarTexto = nullptr;
    QPushButton* btnGravarTexto = nullptr;
    QPushButton* btnCancelarTexto = nullptr;
    QPushButton* btnApagarTexto = nullptr;
};

} // namespace lavrix::catalogues
