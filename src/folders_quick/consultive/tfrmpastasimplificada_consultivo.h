#pragma once
// The consultive folder screen ("Pastas ( Consultivo )"): the folder screen
// of consultive (advisory) folders, the folders whose IDForm is 3. It
// searches, creates, edits and deletes them and, on the same "Dados" tab,
// keeps the movements of the current folder with their decisions, time
// sheets and deadlines; a movement whose code requires a time sheet asks
// the time-sheet subsystem for one, and a movement started by the agenda's
// deadline compliance is linked to that deadline when saved.
#include "folders_quick/consultive/regraspastaconsultivo.h"
#include "folders_quick/shared/telapastaleve.h"
#include "platform/dataset/recordset.h"
#include "ui_common/telapastaconsultivo.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::folders_quick {

class PainelPesquisaConsultivo;

class TfrmPastaSimplificada_Consultivo : public TelaPastaLeve, public ui_common::TelaPastaConsultivo {
    Q_OBJECT
public:
    explicit TfrmPastaSimplificada_Consultivo(QWidget* parent = nullptr);
    ~TfrmPastaSimplificada_Consultivo() override;

    // The screen the global reference holds (the last created), nullptr when none.
    static TfrmPastaSimplificada_Consultivo* instancia();

    // The opening sequence of the callers (existia: the screen was open before).
    void AbrePasta(const AberturaPastaConsultivo& abertura, bool existia);

    // ui_common::TelaPastaConsultivo
    void ProcuraPasta(const QString& pasta, bool mostraDados) override;
    bool IniciaCumprimentoPrazo(const ui_common::CumprimentoPrazoPasta& prazo, std::function<void(int)> aoFechar) override;

    // Folder part.
    void btnProcurarClick();
    void btnLimparClick();
    void BtInsereClick() override;
    void BTgravaClick() override;
    void BTcancelClick() override;
    void BtOkClick() override;
    void BtapagaClick() override;
    void dbeClienteExit();
    void dbeSetorExit();
    void btnSegurancaClick();
    void btnFatMinimoClick();
    bool NumeraPasta();
    void RefreshPasta();
    void AtualizaListasPasta();
    void SugereResponsavel();

    // Movement part.
    void bbtInsereClick() override;
    void bbtGravarClick() override;
    void bbtCancelarClick() override;
    void bbtApagarClick() override;
    void BtGedMovClick() override;
    void BitBtn1Click() override;      // "Novo Prazo" of the movement
    void SpeedButton6Click() override; // "Nova FT" of the movement
    void SpeedButton2Click() override; // "Novo Debite"
    void BitBtn2Click();      // "Nova FT" of the folder
    void BitBtn3Click();      // "Novo Prazo" of the folder
    void AplicaMostraCliente();
    void cxGridFTMovDBTableViewNumeroPropertiesButtonClick();
    void Cx_Prazos_NumPropertiesButtonClick();
    void cx_PrazoPasta_NumPropertiesButtonClick();

    db::RecordSet* qryPastas = nullptr;
    db::RecordSet* qryProcMov = nullptr;
    db::RecordSet* qryFichaMov = nullptr;
    db::RecordSet* TPrazoMov = nullptr;
    db::RecordSet* TPrazoPasta = nullptr;
    db::RecordSet* qryDecisao = nullptr;
    db::RecordSet* qryCodMov = nullptr;
    db::RecordSet* qryAdvogado = nullptr;

    // The deadline a movement save is to comply with (0 when none).
    int prazoCumprimento() const { return m_prazoCumprir; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void montaDados(QWidget* aba);
    void montaMovimentacoes(QWidget* caixa);
    void montaPrazosPasta(QWidget* aba);
    void defineListas();
    void leCodigosMov(bool porVinculo);
    void aoMudarPasta();
    void aoMudarMovimentacao();
    void leDecisoes();
    void reabreListasMovimentacao();
    void ajustaControles();
    void ajustaControlesMov();
    bool gravaPasta();
    void aposGravarPasta();
    void obrigacaoFichaTempo();
    void cumprimentoPrazo();
    void abreFichaNumero(const QVariant& numero);
    void abrePrazoNumero(const QVariant& numero);
    QString setorReferencia() const;

    QString m_instalacao;
    QString m_codigoLembrado;   // the folder code of the save under way
    QString m_pastaMovInserida; // the folder of the last movement inserted
    bool m_naoHaNumero = false; // "NAOHANUMERO": an insert started from an empty list
    bool m_suspendeRefresh = false;
    bool m_vinculoSetor = false;
    bool m_movSetorAdv = false;
    bool m_habilitaCumprir = false;
    bool m_fechaAoGravar = false;
    bool m_mostrado = false;
    int m_prazoCumprir = 0;
    std::function<void(int)> m_aoFecharCumprimento;

    QTabWidget* pgcPasta = nullptr;
    PainelPesquisaConsultivo* tbsPesquisa = nullptr;
    QWidget* tbsPasta = nullptr;
    QWidget* tbsPrazosPasta = nullptr;
    QTableView* dxDBTreeList1 = nullptr;

    // Search filters.
    QComboBox* cbStatus = nullptr;
    QLineEdit* edtNumeroPasta = nullptr;
    QLineEdit* edtClientePes = nullptr;
    QLineEdit* edtSetorPes = nullptr;

    // Folder.
    QLineEdit* dbeCliente = nullptr;
    QLineEdit* dbeSetor = nullptr;
    QLineEdit* dbeContrato = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtNumero = nullptr;
    QPushButton* btnCliente = nullptr;
    QPushButton* btnSetor = nullptr;
    QPushButton* spbcontrato = nullptr;
    QPushButton* BtGed = nullptr;
    QPushButton* btnFatMinimo = nullptr;
    ui_common::ListaRestrita* dblResponsavel = nullptr;

    // Movements.
    QGroupBox* gbMovimentacoes = nullptr;
    QTabWidget* pgcMov = nullptr;
    QTableView* grdMov = nullptr;
    ui_common::ListaRestrita* dblCodMov = nullptr;
    ui_common::ListaRestrita* dblAdvMov = nullptr;
    QComboBox* dblDecisao = nullptr;
    QPushButton* bbtInsere = nullptr;
    QPushButton* bbtGravar = nullptr;
    QPushButton* bbtCancelar = nullptr;
    QPushButton* bbtApagar = nullptr;
    QPushButton* BtGedMov = nullptr;
    QTableView* cxGridFTMov = nullptr;
    QTableView* Cx_Prazos = nullptr;
    QTableView* cx_PrazoPasta = nullptr;
};

// Registers the consultive folder screen with the screen registry.
void registraTelaPastaConsultivo();

} // namespace lavrix::folders_quick
