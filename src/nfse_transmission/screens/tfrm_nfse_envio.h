#pragma once
// "Envio e Consultas de NFSe": the per-unit NFS-e wizard the invoice register
// opens on the invoices it lists when every business unit issues its own
// NFS-e. The user picks an operation and the environment (" Opção "), marks
// the invoices it applies to ("Notas") and presses "Executar"; sending,
// consulting, cancelling, printing and exporting are the invoices' NFS-e
// services (core::TransmissaoNFSe, ImpressaoNFSe, DocumentosNFSe). One tab
// is shown at a time. The steps and lists are here; "Executar", the export
// and "Enviar Outlook" in execucaonfseenvio.cpp.
#include "nfse_transmission/rules/regrasnfseenvio.h"
#include "ui_common/telasnfse.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace lavrix::nfse_transmission {

class PainelConsultaLoteNFSe;
class PainelNotasNFSe;
class PainelOpcaoNFSe;

class TFrm_NFSe_Envio : public QDialog, public ui_common::TelaNotasNFSe {
    Q_OBJECT
public:
    explicit TFrm_NFSe_Envio(QWidget* parent = nullptr);

    void defineNotas(const QStringList& notas, std::function<void()> atualizaRegistro) override;
    const QStringList& ListaNotas() const { return m_notas; }

    void Btn_ProximoClick();
    void Btn_VoltarClick();
    void Btn_ExecutarClick();
    void Btn_EnviarOutlookClick();
    void Lst_NFDblClick();

    QTabWidget* PageControl1;
    PainelOpcaoNFSe* opcao;
    PainelNotasNFSe* notas;
    PainelConsultaLoteNFSe* consultaLote;
    QWidget* Tbs_Mensa_Erro;
    QLineEdit* Edt_Msg_Lote;
    QLineEdit* Edt_Msg_Protocolo;
    QLineEdit* Edt_Msg_Envio;
    QLineEdit* Edt_Msg_Resposta;
    QLineEdit* Edt_Msg_Situacao;
    QPlainTextEdit* Mm_Msg_Lote;
    QPushButton* Btn_Erro_Lote;

private:
    QWidget* abaMensagem();
    void mostraAba(QWidget* aba);
    // Fills Lst_NF with the chosen operation's list; false after a refusal.
    bool listaOperacao();
    void botoesExecucao(bool habilitados);
    // The send, cancel, consult and print branches of "Executar".
    void enviaNFSe(const QStringList& selecao);
    void cancelaNFSe(const QStringList& selecao);
    void consultaNFSe(const QStringList& selecao);
    void imprimeNFSe(const QStringList& selecao);
    void consultaLotesPendentes();
    void ExportarXML(const QStringList& selecao, bool porEmail);

    QStringList m_notas;
    std::function<void()> m_atualizaRegistro;
};

} // namespace lavrix::nfse_transmission
