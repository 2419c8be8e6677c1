#pragma once
// The simplified folder screen ("Pastas (Simplificada)"): a lighter screen
// for case folders beside the case folder screen. It searches folders,
// creates, edits, deletes, closes and reopens them, and lists and edits the
// movements of the current folder with their follow-ups (time sheet,
// expense, deadline, document store, integration commands). The settings
// row's usa_grid_pasta_simplificada chooses, when the screen is created,
// the form layout (one folder in edit controls, the result list below) or
// the grid layout (the result in a multi-select grid: closing, reopening
// and new movements act on every selected folder).
#include "folders_quick/shared/telapastaleve.h"
#include "platform/dataset/recordset.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QDateTimeEdit;
class QGroupBox;

namespace lavrix::folders_quick {

class TfrmPastaSimplificada : public TelaPastaLeve {
    Q_OBJECT
public:
    explicit TfrmPastaSimplificada(QWidget* parent = nullptr);
    ~TfrmPastaSimplificada() override;

    // The open screen (one at most), nullptr when none.
    static TfrmPastaSimplificada* instancia();

    bool layoutGrade() const { return m_grade; }

    // Operations of the screen.
    void btnProcurarClick();
    void BtInsereClick() override;
    void BTgravaClick() override;
    void BTcancelClick() override;
    void BtOkClick() override;
    void BtapagaClick() override;
    void btnFechaClick();
    void btnReabreClick();
    bool NumeraPasta();
    void RefreshPasta(int flag);

    // Movements tab.
    void bbtInsereClick() override;
    void bbtGravarClick() override;
    void bbtCancelarClick() override;
    void bbtApagarClick() override;
    void BtGedMovClick() override;
    void BitBtn1Click() override;    // "Novo Prazo" of the movement
    void SpeedButton6Click() override; // "Nova FT" of the movement
    void SpeedButton2Click() override; // "Novo Debite"
    void BitBtn2Click();    // "Nova FT" of the folder
    void BitBtn3Click();    // "Novo Prazo" of the folder
    void btnDigitaClick();

    // Folder and movement record sets.
    db::RecordSet* qryPastas = nullptr;
    db::RecordSet* qryMov = nullptr;
    db::RecordSet* qryTipoP = nullptr;

    // The folders selected in the grid layout (the current one when none).
    QStringList pastasSelecionadas() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void montaPesquisa(QWidget* aba);
    void montaCampos(QWidget* aba);
    void montaMovimentacoes(QWidget* aba);
    void defineCamposPasta();
    void abreListas();
    void abreCodigosMov();
    void ajustaControles();
    void ajustaControlesMov();
    void aoMudarPasta();
    void mudaSituacao(bool fechar);
    void abreContrato();
    void infoContrato();
    void escolheContrato();
    void procuraArquivo(db::RecordSet* rs);
    void abreArquivo(db::RecordSet* rs);
    void botaoCliente();
    void saiCliente();
    void ajustaListaTipos(bool porIngles);
    bool gravaPasta();
    bool confirmaProcessoEncerrado();
    void auditaMov(const QString& operacao);

    bool m_grade = false;
    QString m_instalacao;
    QString m_codigoLembrado;    // the folder code of the save under way
    QString m_pastaMovInserida;  // the folder of the last movement inserted
    QStringList m_copiasPara;    // the folders a new movement is copied into

    QTabWidget* pgcPasta = nullptr;
    QWidget* tbsPesquisa = nullptr;
    QWidget* tbsDados = nullptr; // tbsPasta or tbsDadosNova
    QWidget* tbsMovimentacao = nullptr;

    // Search filters.
    QComboBox* cbStatus = nullptr;
    QLineEdit* edtNumeroPes = nullptr;
    QLineEdit* edtClientePes = nullptr;
    QLineEdit* edtDescricaoPes = nullptr;
    QLineEdit* edtSetorPes = nullptr;
    QComboBox* dblRitoPes = nullptr;
    QComboBox* dblResponsavelPes = nullptr;
    QComboBox* dblGrupoPes = nullptr;
    QComboBox* dblEmpreendimentoPes = nullptr;
    QLabel* lblEmpreendimento = nullptr;
    QComboBox* cbContas = nullptr;
    QComboBox* cbOutraParte = nullptr;
    QPushButton* btnClientePes = nullptr;

    // Folder.
    QLineEdit* edtCliente = nullptr;
    QLabel* lblNomeCliente = nullptr;
    QLineEdit* edtSetor = nullptr;
    QComboBox* cbTipoP = nullptr;
    QComboBox* cbStatusPasta = nullptr;
    QComboBox* cbParte = nullptr;
    QComboBox* dbeRito = nullptr;
    QGroupBox* gbSolicitante = nullptr;
    QTableView* dxDBTreeList1 = nullptr; // form layout's result list
    QTableView* dxDBGrid1 = nullptr;     // grid layout's result grid

    // Folder buttons of this screen.
    QPushButton* btnFecha = nullptr;
    QPushButton* btnReabre = nullptr;
    QPushButton* btnGED = nullptr;

    // Movements.
    QTableView* grdMov = nullptr;
    QPushButton* bbtInsere = nullptr;
    QPushButton* bbtGravar = nullptr;
    QPushButton* bbtCancelar = nullptr;
    QPushButton* bbtApagar = nullptr;
    QPushButton* BtGedMov = nullptr;
    QPushButton* btnDigita = nullptr;
    QComboBox* cbCodMov = nullptr;
    QLineEdit* edtDocumentoMov = nullptr;
};

// Registers the screens of this unit family (the folder screen and the
// contract boxes) with the screen registry.
void registraTelasPastaSimplificada();

} // namespace lavrix::folders_quick
