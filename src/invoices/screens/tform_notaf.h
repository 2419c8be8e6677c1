#pragma once
// "Notas Fiscais": the register of service invoices. The staff search any
// invoice (tab "Pesquisa"), type or correct one (tab "Nota"), save it with
// every check and the invoice counter, and delete it with its guards. The
// tabs of items, NFS-e, XML, lots and the gateway are pages their own
// panels fill; the client account page is never shown. One instance; the
// menu item stays disabled while it lives.
#include "invoices/rules/gravacaonotaf.h"
#include "platform/dataset/recordset.h"
#include "ui_common/boleto.h"
#include "ui_common/telaslancamentocliente.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::invoices {

class PainelAcoesNotaF;
class PainelLoteNotaF;
class PainelItensNotaF;
class PainelNFSeNotaF;
class PainelNotazzNotaF;
class PainelNotaF;
class PainelPesquisaNotaF;
class PainelSituacaoNotaF;
class PainelXMLNotaF;
class RegistroNFSeNotaF;

class TForm_Notaf : public QWidget, public ui_common::TelaNotafBusca, public ui_common::TelaNotafBoleto {
    Q_OBJECT
public:
    explicit TForm_Notaf(QWidget* parent = nullptr);
    ~TForm_Notaf() override;

    // Showing: the installation's captions, the invoices the transmission
    // left without answer, the lists and the grid layout.
    void inicia();
    // The open-on-one-invoice entry.
    void ProcuraNota(const QString& numero) override;
    // A slip was linked to the invoice: to the front, the nosso número kept.
    void boletoAssociado(const QString& numeroNota) override;

    // "&Procurar".
    void Abre();
    void inserirClick();
    void gravarClick();
    void okClick();
    void cancelaClick();
    void apagarClick();
    void proximoNumeroClick();
    void selecionarClienteClick();
    void cadastroClienteClick();
    void limpaUnidadeClick();
    // The active-unit picker of the invoice's unit.
    void unidadeClick();
    // The bank number field's button: a new number into the invoice.
    void nossoNumeroClick();
    void gedClick();
    // "Nota Fiscal  - NFSe": every listed invoice to the per-unit
    // transmission (UsaNFSePorUnidade), else the current one's city wizard.
    void nfseClick();
    // "NFSe integrada Notazz": the listed invoices to the gateway screen.
    void notazzClick();
    // The legacy lot screen: its normal mode, or the lot sent again with
    // the list narrowed to it.
    void abreTelaLote(const QString& loteReenvio);
    // The action bar's NFS-e actions ("imprimir", "cancelar"): the pending
    // action of "Nota Fiscal  - NFSe" (the city wizard's, or left pending by
    // the per-unit screen); without the per-unit screen the register prints
    // (the XML tab's print) or cancels (the reason asked) itself.
    void executaNFSe(const QString& acao);
    // The items' totaliser's save: the row through the register's save, then
    // the search again on it. True when saved.
    bool salvaTotalizada();
    // After "Inserir CPR": the unit's service association, the save and the
    // option groups of the invoice's municipality.
    void itensInseridos();
    // The taker of the current invoice from the client registry.
    void AtualizarDadosCliente();

    db::RecordSet& notas() { return m_notas; }

    QTabWidget* PageControl1 = nullptr;
    PainelPesquisaNotaF* pesquisa = nullptr;
    PainelNotaF* nota = nullptr;
    PainelSituacaoNotaF* situacao = nullptr;
    PainelXMLNotaF* painelXml = nullptr;
    PainelItensNotaF* itens = nullptr;
    PainelNFSeNotaF* painelNFSe = nullptr;
    PainelLoteNotaF* painelLote = nullptr;
    PainelNotazzNotaF* painelNotazz = nullptr;
    PainelAcoesNotaF* acoes = nullptr;
    ui_common::Grid* DBGrid1 = nullptr;
    QLabel* lblContagem = nullptr;
    QPushButton* BtOK = nullptr;
    QPushButton* BtCancela = nullptr;
    QPushButton* BtGravar = nullptr;
    QPushButton* BtInserir = nullptr;
    QPushButton* BtApagar = nullptr;
    QPushButton* BtListagem = nullptr;   // the action bar's
    QPushButton* BtCancelaNF = nullptr;  // the action bar's
    QPushButton* BtBoletos = nullptr;    // the action bar's
    QPushButton* BtGED = nullptr;
    QPushButton* BtNFSe = nullptr;
    QPushButton* BtNotazz = nullptr;
    QPushButton* BtNFSeLegado = nullptr;  // "NFS-e", hidden as designed
    QPushButton* BtAdvogados = nullptr;
    QLabel* lblAdvogados = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The row through the register's save, then the search again on it
    // (the current row kept); true when saved.
    bool gravaEReabre();
    QWidget* montaBotoes();
    void montaGrade();
    void muda();
    void AtualizarInformacoesNota();
    void CarregarDetalheNF();
    void posicionaNaUltima();
    void descontoDeixado();
    ContextoGravacaoNotaF contexto() const;
    bool usaNFSePorUnidade() const;
    // An invoice of São Paulo ("NFSe sem tomador").
    bool ehSaoPaulo() const;
    QString numeroAtual() const;
    QStringList notasListadas() const;
    void InformacaoLote();

    db::RecordSet m_notas;
    QList<PrefeituraNotaF> m_prefeituras;
    QStringList m_advogados;
    QString m_ultimoNumero;
    QVariant m_ultimoId;
    bool m_layoutAlterado = false;
    // The pending NFS-e action ("imprimir", "cancelar" or empty).
    QString m_acaoNFSe;
    // The city the city NFS-e wizard's print narrowed the search to, until
    // the user searches again.
    std::optional<int> m_cidadeNFSe;
    std::unique_ptr<RegistroNFSeNotaF> m_registroNFSe;
    QWidget* m_paginaConta = nullptr;
};

} // namespace lavrix::invoices
