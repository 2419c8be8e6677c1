#pragma once
// "Geração de Arquivo CNAB - Remessa": the payment remittance wizard. The
// user chooses one of the firm's accounts enabled for payment files, sets
// the file's options, checks the released payables given by the opener and
// generates the file: PagFor for a Bradesco account without the
// multi-payment option; the CNAB 240 accounts through their own layout.
// Registered as "TFrm_CNAB_Remessa" and given the candidates through
// ui_common::TelaRemessaPagamento.
#include "bankslips/data/pagfordados.h"
#include "bankslips/rules/arquivos/tpagfor_bradesco.h"
#include "bankslips/rules/remessapagamento.h"
#include "ui_common/remessapagamento.h"

#include <QDialog>
#include <memory>

class QTabWidget;
class QPlainTextEdit;

namespace lavrix::bankslips {

class PainelContaRemessa;
class PainelSelecaoCPRs;

class TFrm_CNAB_Remessa : public QDialog, public ui_common::TelaRemessaPagamento {
    Q_OBJECT
public:
    explicit TFrm_CNAB_Remessa(QWidget* parent = nullptr, const core::Clock& relogio = core::systemClock());
    ~TFrm_CNAB_Remessa() override;

    void defineCandidatas(const QList<int>& cprIdents) override;

    // The account chosen (none: nullptr).
    const ContaPagamento* contaEscolhida() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void CarregaBancos();
    void Cb_BancoChange();
    void Sb_SelBancoClick();
    void escolhePasta(QLineEdit* edit);
    void AtualizaBotoes();
    void Btn_ProximoClick();
    void Btn_VoltarClick();
    void CarregaCPRs();
    void AtualizaTotais();
    void Btn_GerarArquivoClick();
    void GeraRemessaPagFor();
    void GeraRemessaCNAB();
    void Cb_Tipo_ServicoChange();
    void Chq_Config_Envio_ManualClick();
    void mostraPagina(int pagina);
    bool opcoesPagForCompletas() const;
    bool bancoCnab() const;

    const core::Clock& m_relogio;
    QList<int> m_candidatas;
    const QString m_moeda = QStringLiteral("R$");
    std::unique_ptr<TPagFor_Bradesco> m_pagFor;
    QList<ContaPagamento> m_contas;
    QList<ModalidadePagFor> m_modalidades;
    int m_marcadas = 0;
    bool m_mostrada = false;

    QTabWidget* m_paginas = nullptr;
    PainelContaRemessa* m_config = nullptr;
    PainelSelecaoCPRs* m_selecao = nullptr;
    QPlainTextEdit* m_erros = nullptr;
};

// Registers the wizard with the screen registry.
void registraTelaRemessaPagamento();

} // namespace lavrix::bankslips
