#pragma once
// "Propostas": the proposals of one client, numbered, closed or refused,
// with their documents and the client's agenda entries. One instance; the
// client chosen last is kept for the whole run of the program.
#include "ui_common/cadastro/tfrmcadastropadrao.h"
#include "ui_common/telapropostas.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace lavrix::contracts {

class TForm_Propostas : public ui_common::TfrmCadastroPadrao, public ui_common::TelaPropostas {
    Q_OBJECT
public:
    explicit TForm_Propostas(QWidget* parent = nullptr);
    ~TForm_Propostas() override;

    // The open instance, if any.
    static TForm_Propostas* aberta();
    // The client the screen works on.
    static QString clienteAtual();

    void Inicia(const QString& cliente) override;
    void AbreProposta(const QString& numero, const QString& cliente) override;

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void btnGravarClick() override;
    void btnApagarClick() override;
    void btnOkClick() override;
    void qryPadraoBeforePost(db::RecordSet& ds) override;
    void dsPadraoStateChange() override;

    void btnNumerarClick();
    void btnFechadaClick();
    void btnRecusadaClick();
    void btnGEDClick();
    void btnNovoPrazoClick();
    void btnSetorClick();
    void tipoEscolhido();
    // Opens the agenda on the entry of the list's current row.
    void abrePrazoDaLista();
    void carregaAgenda();

    QLineEdit* edtPesqNumero = nullptr;
    QComboBox* cbxPesqStatus = nullptr;
    QWidget* pnlNumerar = nullptr;
    QComboBox* cbxTipo = nullptr;
    QWidget* tbsAgenda = nullptr;
    QTableWidget* grdAgenda = nullptr;
    QPushButton* btnNumerar = nullptr;
    QPushButton* btnFechada = nullptr;
    QPushButton* btnRecusada = nullptr;
    QPushButton* btnGED = nullptr;
    QPushButton* btnNovoPrazo = nullptr;
    QPushButton* btnSetor = nullptr;

protected:
    void imprime() override;

private:
    void montaPesquisa();
    void montaDados();
    void montaBotoes();
    void desfecho(bool fechar);
    // The save of the row being edited, then the search again on it.
    void grava();
    QString clienteDaLinha() const;

    bool m_numerada = false;
};

// Registers "TForm_Propostas" (one instance; the entry "Inicia(<client>)").
void registraTelaPropostas();

} // namespace lavrix::contracts
