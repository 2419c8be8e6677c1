#pragma once
// What the payables/receivables listing works out from the rows it holds:
// the totals below the grid ("Contas :", "Atual :", "Liber:"), the totals
// of a selection, the payables ready for a payment remittance, the colours
// of the kind column, the value edits' rewriting and the installation
// differences of the listing. Nothing here moves the listing's current row.
#include "platform/dataset/recordset.h"
#include "platform/money/currency.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::payables {

struct TotaisCPR {
    int contas = 0;
    Currency atual;    // Valor - Valor_pg of every row whose status is not 4
    Currency liberado; // Valor of every row
};

// The totals of every row of the listing.
TotaisCPR TotalizaCPRs(const db::RecordSet& rs);

// The totals of some rows of the listing (indices of its rows): their count,
// the sum of their "Valor Atual" (ValorAtual) and of their "Valor Liberado".
TotaisCPR TotalizaSelecaoCPR(const db::RecordSet& rs, const QList<int>& linhas);

// The totals' texts: the count with width 6 and no decimals; the amounts with
// two decimals and thousands ("1.234,56"), or, for a selection, width 7 and
// two decimals.
struct TextosTotaisCPR {
    QString contas, atual, liberado;
};
TextosTotaisCPR TextosTotaisCPRs(const TotaisCPR& t);
TextosTotaisCPR TextosTotaisSelecaoCPR(const TotaisCPR& t);

// The ids of the payables ready for a payment remittance: status 2 and a
// send state below 1 (empty or 0), in the listing's order. Empty while the
// listing is closed, empty or being edited.
QList<int> ListaCPRsPagFor(const db::RecordSet& rs);

// The kind column "Tp": blue for a receivable, red for a payable, both in
// white bold; nullopt for any other text.
struct CoresTipoCPR {
    QColor fundo;
    QColor texto;
};
std::optional<CoresTipoCPR> CoresColunaTipoCPR(const QString& tipo);

// The text of "Valor" and "Valor Total" as the edit shows it when left: the
// dots dropped, read with a decimal comma and written with two decimals,
// "." and no thousands ("1.234,5" gives "1234.50"; a text that is no number
// gives "0.00"). An empty text stays empty; a text already in that form
// stays as it is, so leaving the edit twice keeps the value.
QString ReescreveValorPesquisaCPR(const QString& texto);
// The amount of such a text (as typed or rewritten); nullopt when empty.
std::optional<Currency> ValorPesquisaCPR(const QString& texto);

// The help of "Grid simplificado".
QString AjudaGridSimplificado();

// What an installation changes in the listing.
enum class DiferencaGradeCPR {
    // Selecting rows shows their count and sums in the totals (Ulmo-SP).
    TotaisDaSelecao,
};
bool GradeCPRTem(const QString& perfil, DiferencaGradeCPR diferenca);

// The most codes each multi-selection of the search panel holds.
inline constexpr int MaximoMultiSelecaoCPR = 5000;

} // namespace lavrix::payables
