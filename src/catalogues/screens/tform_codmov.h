#pragma once
// The movement-code registry ("Movimentação"): the search, the tree of codes
// under their groups, the record of the current code with its rules, the
// audits of its save, the guarded delete, the code change across the
// database, the general workflow of a code, the listing and the export; and
// the tabs of the code's satellites: the labour fields a folder must hold,
// the decisions and sectors it admits, its standard texts and the security
// groups barred from complying with or moving its deadlines. The record and
// the labour, texts and block tabs are panels of their own; the statements
// are in data/consultascodmov.h.
// Updates and deletes find the row by its old values, so a row another user
// changed meanwhile is never overwritten.
#include "catalogues/data/vinculoscatalogo.h"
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

class PainelBloqueioCodMov;
class PainelRegistroCodMov;
class PainelTextosCodMov;
class PainelTrabalhistaCodMov;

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

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // One pending field audit of a save.
    struct TAudit {
        QString operacao;
        QString valorAntigo;
        QString valorNovo;
        QString descricao;
        QString dataSet;
    };

    QWidget* montaPesquisa();
    QWidget* montaAbaVinculo(const char* nomeAba, const char* vincular, const QString& textoVincular, const char* excluir,
                             const char* grade, db::RecordSet* rs, const QList<QPair<QString, QString>>& colunas,
                             TabelaVinculo vinculo, const QString& modo);
    void ListaDecisao(const QString& codigo);
    void ListaSetor(const QString& codigo);
    void ListaBloqueios();
    void FormShow();
    void ajustaEstado(db::DataSetState estado);
    void ajustaArvore();
    void atualizaWorkflow();
    bool grava();
    bool grupoCadastrado(bool mostraMensagem = true);
    // Whether the row still holds the values it was read with (warns if not).
    bool linhaInalterada();
    QString nomeSetor(const QVariant& setor) const;
    void mostraTotal();

    bool m_vinculoSetor = false;
    bool m_correcao = false;
    bool m_preparado = false;
    bool m_abaTrabalhista = false;
    QList<TAudit> m_auditorias;

    QTabWidget* m_abas = nullptr;
    QLineEdit* m_pesqCodigo = nullptr;
    QLineEdit* m_pesqDescricao = nullptr;
    QLineEdit* m_pesqSetor = nullptr;
    QComboBox* m_pesqTipo = nullptr;
    QComboBox* m_ordem = nullptr;
    QCheckBox* m_somenteFormulario = nullptr;
    PainelRegistroCodMov* m_registro = nullptr;
    PainelTrabalhistaCodMov* m_trabalhista = nullptr;
    PainelTextosCodMov* m_textos = nullptr;
    PainelBloqueioCodMov* m_bloqueios[2] = {nullptr, nullptr};
    int m_abaSetor = -1;
    ui_common::Grid* m_arvore = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_grava = nullptr;
    QPushButton* m_apaga = nullptr;
    QPushButton* m_cancela = nullptr;
    QPushButton* m_workflow = nullptr;
    QCheckBox* m_frenteVerso = nullptr;
    QLabel* m_total = nullptr;
};

} // namespace lavrix::catalogues
