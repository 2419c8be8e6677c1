#pragma once
// "Importação de Arquivo CNAB - Retorno": the import of the bank's answer
// to a payment remittance for one of the firm's accounts enabled for
// payment files. The first tab chooses the account and the file; the
// second lists every payment of the file with its outcome, the detail and
// occurrences of the selected one and the totals, and opens its payable on
// the payables screen. Registered as "TFrm_CNAB_Retorno" for the menu.
#include "bankslips/data/pagfordados.h"
#include "bankslips/rules/arquivos/tpagfor_bradesco.h"
#include "bankslips/rules/retornopagamento.h"

#include <QWidget>
#include <memory>

class QTabWidget;

namespace lavrix::bankslips {

class PainelContaRetorno;
class PainelListaRetorno;

class TFrm_CNAB_Retorno : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_CNAB_Retorno(QWidget* parent = nullptr, const core::Clock& relogio = core::systemClock());
    ~TFrm_CNAB_Retorno() override;

    const ContaPagamento* contaEscolhida() const;
    const QList<LinhaRetornoPagamento>& linhas() const { return m_linhas; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void CarregarContas();
    void Cb_BancoChange();
    void Sb_SelBancoClick();
    void btnArquivoClick();
    void HabilitarBotoes();
    void Btn_Importar_ArquivoClick();
    void Btn_VoltarClick();
    void Lst_RegistrosSelectItem();
    void Sb_EditarCPRClick();
    void mostraPagina(int pagina);

    const core::Clock& m_relogio;
    const QString m_moeda = QStringLiteral("R$");
    std::unique_ptr<ImportacaoRetornoPagamento> m_importacao;
    QList<ContaPagamento> m_contas;
    QList<OcorrenciaPagFor> m_ocorrencias;
    QList<LinhaRetornoPagamento> m_linhas;
    bool m_mostrada = false;

    QTabWidget* m_paginas = nullptr;
    PainelContaRetorno* m_conta = nullptr;
    PainelListaRetorno* m_lista = nullptr;
};

// Registers the screen with the screen registry.
void registraTelaRetornoPagamento();

} // namespace lavrix::bankslips
