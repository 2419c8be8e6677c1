#pragma once
// TForm_FaturaOS ("Faturamento de Providências/OS"): a correspondent's
// complied, unbilled service orders found ("&Procurar"), totalled per cost
// sector ("&Ver Fatura") and billed under one invoice number ("&Gerar
// CPR"), with the invoice and receipt printed ("F", and after a
// generation); on tab "Cancela/Reimprime Fatura" an invoice found by its
// number, reprinted or cancelled. Shown modally by the menu, which keeps its item disabled
// while the screen lives.
#include "expenses/rules/geracaofaturaos.h"
#include "expenses/screens/impressaofaturaos.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QToolButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::expenses {

class PainelCancelaFaturaOS;
class PainelFiltrosFaturaOS;

class TForm_FaturaOS : public QDialog {
    Q_OBJECT
public:
    explicit TForm_FaturaOS(QWidget* parent);

    // "&Procurar", "&Ver Fatura", "&Gerar CPR" and "F".
    void SpeedButton3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void SpeedButton6Click();
    // Tab "Cancela/Reimprime Fatura": "&Procurar", "&Cancelar Fatura",
    // "Fatura" and "Recibo".
    void SpeedButton2Click();
    void BitBtn3Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    // The sector totals closed, "&Gerar CPR" and "F" disabled, the totals "0,00".
    void Zeratotais();
    // The keys of the selected grid rows joined with ",", ascending.
    QString ListaOSSelecionadas() const;

    const std::vector<OrdemListadaOS>& ordens() const { return m_ordens; }
    const PreviaFaturaOS& previa() const { return m_previa; }
    const QString& numeroFatura() const { return m_numeroFatura; }

    PainelFiltrosFaturaOS* filtros;
    PainelCancelaFaturaOS* cancela;
    QTabWidget* PageControl1;
    ui_common::Grid* DBGrid1;
    QToolButton* SpeedButton3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QToolButton* SpeedButton6;
    QToolButton* btExportar;
    QLabel* StatusBar1Panel1;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void montaTela();
    QWidget* montaPaginaFatura();
    void ligaTela();
    void FormShow();
    void aplicaGridSimplificado();
    void listaOrdens(const FiltroFaturaOS& f);
    void mostraOrdens();
    DadosImpressaoOS dadosImpressao() const;
    PedidoFaturaOS pedido(const QDate& vencimento, const QDate& competencia, const QString& unidade) const;
    void aposGeracao(const ResultadoFaturaOS& r);
    void gravaNoGed(const ResultadoFaturaOS& r);
    void exporta();

    bool m_mostrada = false;
    QList<int> m_selecao;          // the remembered selection
    bool m_selecaoLembrada = false;
    std::vector<OrdemListadaOS> m_ordens;
    PreviaFaturaOS m_previa;
    std::vector<PagavelFaturaOS> m_pagaveis;
    QString m_numeroFatura;
    QString m_unidadeRodape;
    QStandardItemModel* m_modelo;
};

} // namespace lavrix::expenses
