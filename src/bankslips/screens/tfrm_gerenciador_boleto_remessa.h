#pragma once
// "Gerador de arquivo remessa ->": the remittance file of slips of one bank
// account (tab "Boletos"), or a past remittance shown (tab "Detalhe").
// Made by the slip manager for one use and shown modally; closes once the
// file is generated, stays open after a stop or a refusal.
#include "bankslips/rules/remessaboleto.h"
#include "ui_common/telaremessaboleto.h"

#include <QDialog>

class QTabWidget;

namespace lavrix::bankslips {

class PainelBoletosRemessa;
class PainelDetalheRemessa;

class TFrm_Gerenciador_Boleto_Remessa : public QDialog, public ui_common::TelaRemessaBoleto {
    Q_OBJECT
public:
    explicit TFrm_Gerenciador_Boleto_Remessa(QWidget* parent = nullptr);

    bool ListarBoletos(const QList<int>& boletos, const QString& conta) override;
    void CarregarDetalheRemessa(int remessa) override;
    bool atualizaGerenciador() const override { return m_atualizar; }

    QTabWidget* pgcRemessa;
    QWidget* tsBoletos;
    QWidget* tsDetalhe;
    PainelBoletosRemessa* boletos;
    PainelDetalheRemessa* detalhe;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void conectaEventos();
    void CalculaSelecionado();
    void Lst_BoletosDblClick();
    void Cb_AcaoClick(int escolha);
    void escolhePasta();
    void Btn_GerarClick();
    void mostraAba(QWidget* aba);

    std::optional<ConfiguracaoBoleto> m_configuracao;
    QString m_conta;
    int m_quantidade = 0;
    Currency m_soma;
    bool m_atualizar = false;
    bool m_mostrada = false;
};

} // namespace lavrix::bankslips
