#pragma once
// The three linked tabs of the payments screen: "Pagamento de Debites" (the
// expenses the payment paid), "Faturamento de Debites" and "Faturamento de
// Ficha Tempo" (what its receivable billed), each shown only when it has
// rows, and the buttons of their grids that open the expense, time-sheet
// and folder screens on the focused row.
#include "payables/rules/vinculosbaixa.h"
#include "platform/dataset/recordset.h"

#include <QObject>

class QTabWidget;
class QWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::payables {

// The record set opened on the statement (on the first row when it has rows).
void AbreConsultaBaixas(db::RecordSet& rs, const ConsultaBaixas& c);

enum class AbaVinculoBaixa { DebitesPagos, DebitesFaturados, FichasFaturadas };

class PainelVinculosBaixa : public QObject {
    Q_OBJECT
public:
    // The tabs go into the page control before the page at `antes`, hidden.
    PainelVinculosBaixa(QTabWidget* abas, QWidget* antes);

    // Reads the payment's links again and shows the tabs that have rows.
    void atualiza(int bIdent, int identCpr);
    void oculta();
    AbasVinculosBaixa visiveis() const;
    db::RecordSet& lista(AbaVinculoBaixa aba);

    // The grids' buttons on the focused row; nothing on a null value.
    void abreDebite(AbaVinculoBaixa aba);
    void abreFicha();
    void abrePasta(AbaVinculoBaixa aba);

    QWidget* tabPagDebite = nullptr;
    QWidget* tabFatDebite = nullptr;
    QWidget* tabFatFT = nullptr;
    ui_common::Grid* grdPagDebite = nullptr;
    ui_common::Grid* grdFatDebite = nullptr;
    ui_common::Grid* grdFatFT = nullptr;

private:
    QWidget* montaAba(const char* nome, const QString& titulo, AbaVinculoBaixa aba, ui_common::Grid*& grade);
    void mostraAba(QWidget* aba, bool visivel);
    void botao(AbaVinculoBaixa aba, const QString& campo);

    QTabWidget* m_abas;
    db::RecordSet m_debitesPagos, m_debitesFaturados, m_fichas;
};

} // namespace lavrix::payables
