#pragma once
// The "Custos" tab of the lawyer registry: the lawyer's costs by date with
// their buttons and grid, the lawyer's allocation to a client, and the cost
// spreadsheet (choose, import for every lawyer, write the model sheet).
#include "platform/spreadsheet/spreadsheetreader.h"
#include "registries/rules/advogado_regras.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

class BotoesListaFilha;

class PainelCustosAdvogado : public QWidget {
    Q_OBJECT
public:
    PainelCustosAdvogado(db::RecordSet* advogado, db::RecordSet* custo, QWidget* parent = nullptr);

    // "Custo Direto:" and the spreadsheet, or "Custo fixo:" and the client allocation.
    void setCustoReceita(bool custoReceita);
    // The layout the import reads (the installation's).
    void setLayoutPlanilha(LayoutCustos layout) { m_layout = layout; }

    void selecionaPlanilha();
    bool carregaPlanilha(const QString& caminho);
    void importaPlanilha();
    void geraPlanilha();

    BotoesListaFilha* botoes;
    QLineEdit* edtCustoCliente;
    QLineEdit* edtCustoClientePerc;
    QLabel* lblCustoFixo;
    QPushButton* btnSelecionaPlanilha;
    QLineEdit* edtPlanilha;
    QPushButton* btnImportar;
    QPushButton* btnGerarPlanilha;
    QLabel* lblAguarde;

signals:
    // "..." beside the client allocation.
    void escolheClienteCusto();

private:
    LayoutCustos m_layout = LayoutCustos::Padrao;
    spreadsheet::Sheet m_planilha;
};

} // namespace lavrix::registries
