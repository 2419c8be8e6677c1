#pragma once
// The slip manager's actions: the buttons of its bar, of tab "NF" and of
// the return and remittance tabs, the double clicks on a receivable and on
// an invoice, and the edit mode of tab "Boleto". The checks and what is
// written are bankslips/rules' and bankslips/data's; this asks and shows.
#include "bankslips/rules/acoesgerenciador.h"

#include <QList>
#include <QObject>

class QPushButton;

namespace lavrix::bankslips {

class TFrm_Gerenciador_Boleto;

class AcoesGerenciadorBoleto : public QObject {
    Q_OBJECT
public:
    explicit AcoesGerenciadorBoleto(TFrm_Gerenciador_Boleto* tela);

    bool editando() const { return m_editando; }

    void ImprimirBoleto();
    void CancelarBoleto();
    void BaixaBoleto();
    void Relatorio();
    void Editar();
    // False when the save failed (edit mode and the typed values stay).
    bool Gravar();
    void CancelarEdicao();
    void ArquivoRetorno();
    void EnviarEmail();
    void GerarNF();
    void GerarRemessa();
    void DownloadXML();
    void VisualizarXML();
    void ExportarXML();
    void ImprimirNFSe();
    void AnalisarNF();
    void ImprimirArquivoRetorno();
    void DetalharRemessa();
    void AbrirCPR();
    void AbrirNota();
    // Flips the enabled state of the seven edit-mode buttons.
    void AlternaBotoesEdicao();

    QPushButton* btnImprimirBoleto;
    QPushButton* btnCancelarBoleto;
    QPushButton* btnBaixaBoleto;
    QPushButton* btnRelatorio;
    QPushButton* btnEditar;
    QPushButton* btnGravar;
    QPushButton* btnCancelarEdicao;
    QPushButton* btnArquivoRetorno;
    QPushButton* btnEnviarEmail;
    QPushButton* btnGerarNF;
    QPushButton* btnGerarRemessa;
    QPushButton* btnDownloadXML;
    QPushButton* btnVisualizarXML;
    QPushButton* btnExportarXML;
    QPushButton* btnImprimirNFSe;
    QPushButton* btnAnaliseNF;
    QPushButton* btnImprimirRetorno;
    QPushButton* btnDetalharRemessa;

private:
    QList<BoletoSelecionado> selecionados() const;
    BoletoSelecionado atual() const;
    bool temAtual() const;
    void entraEdicao();
    void modoEdicao(bool editando);
    EdicaoBoleto editado() const;
    // The list read again on the same slip, with its tabs.
    void releLista();

    TFrm_Gerenciador_Boleto* m_tela;
    bool m_editando = false;
    int m_idEditado = 0;
};

} // namespace lavrix::bankslips
