#pragma once
// The movement-code registry ("Movimentação"): the search, the tree of codes
// under their groups, the record of the current code with its rules, the
// audits of its save, the guarded delete, the code change across the
// database, the general workflow of a code, the listing and the export.
// Updates and deletes find the row by its old values, so a row another user
// changed meanwhile is never overwritten.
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
    // Reloads the link tabs of the current code and the workflow button.
    void AtualizarRegistros();
    // The listing of the codes found (nullptr when none is listed).
    std::unique_ptr<report::BandedReport> relatorio() const;

    db::RecordSet* qryCodMov = nullptr;
    db::RecordSet* qryDecisao = nullptr;
    db::RecordSet* qrySetor = nullptr;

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

private:
    QWidget* montaPesquisa();
    QWidget* montaRegistro();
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
    QList<TAudit> m_auditorias;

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
};

} // namespace lavrix::catalogues
