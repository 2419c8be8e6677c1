#pragma once
// "Detalhe de Contas a Pagar e receber": what lies behind one cell of a
// cash flow, by kind. Kind 1 (the daily cash flow): the open records of the
// day (DBGrid1) with the value panel and "GED"; kind 2 (the consolidated
// flow) and 4 (the advanced one): the payments (DBGrid2, or the grouping
// grid dbgOrc under Orvane) with the print repDetalhe. The caller hands the
// rows over before Inicia.
#include "finance_reports/data/dadosfluxo.h"
#include "finance_reports/record/baixadetalhefluxo.h"
#include "finance_reports/record/diafluxo.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::finance_reports {

class TForm_flux_det : public QDialog {
    Q_OBJECT
public:
    explicit TForm_flux_det(QWidget* parent = nullptr);
    ~TForm_flux_det() override;

    // Kind 1: the day's records, the day row and its side ("Pagar" or "Receber").
    void setDetalheCpr(const std::vector<DetalheCprFluxo>& linhas, const DiaFluxo& dia, bool pagar);
    // Kinds 2 and 4: the payments.
    void setBaixas(const std::vector<BaixaDetalheFluxo>& linhas);
    // The currency column's rule: several currencies, and whether the day
    // grid shows its "Moeda" column.
    void setColunaMoedaFluxo(bool multiplasMoedas, bool visivelNoFluxo);

    // Prepares the dialog for the kind and shows it modally.
    int Inicia(int tipo, const QString& descricao);
    // The preparation alone.
    void prepara(int tipo, const QString& descricao);
    void Valores();
    void Show_Hist();
    void btnGEDClick();
    void SB_ImprimirClick();
    int tipo() const { return m_tipo; }

    ui_common::Grid* DBGrid1;
    ui_common::Grid* DBGrid2;
    ui_common::Grid* dbgOrc;
    QWidget* Panel2;
    QLineEdit* Edit1;
    QLineEdit* DBEdit1;
    QLineEdit* DBEdit2;
    QLineEdit* Edit2;
    QPushButton* btnGED;
    QToolButton* SB_Imprimir;
    QWidget* DBNavigator1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    int linhaAtual(ui_common::Grid* g) const;

    int m_tipo = 0;
    db::RecordSet* m_cprs;
    db::RecordSet* m_baixas;
    std::vector<DetalheCprFluxo> m_linhasCpr;
    std::vector<BaixaDetalheFluxo> m_linhasBaixa;
    DiaFluxo m_dia;
    bool m_pagar = false;
    bool m_multiplas = false;
    bool m_moedaNoFluxo = false;
};

} // namespace lavrix::finance_reports
