#pragma once
// The two lists of the record's tab "Comissões": the commission payables
// (document type "COM") of the receivable the record is or comes from, and
// the receivable of a sales entry type that originated them. Ordinary
// reads, every value bound.
#include "platform/db/database.h"

#include <QString>
#include <optional>

namespace lavrix::payables {

// What the statements look at of the current record.
struct RegistroComissaoCPR {
    int id = 0;
    QString tipo;     // "R" or "P"
    int origem = 0;   // Origem_cpr
};

// A statement and its parameters; an empty statement lists nothing.
struct ConsultaComissoesCPR {
    QString sql;
    db::Params params;
};

// The columns of both lists: Cpr_ident, Tipodoc, Numdoc, Cliente, Nome (the
// client's or supplier's), Dt_Vencim, Valor, Status and ValorAtualCalculado
// (0 when settled, else Valor - Valor_pg).
// MontaSQLComissoes: a receivable's commission payables; a payable's with
// Origem_cpr those of that same receivable (itself included); else none.
ConsultaComissoesCPR MontaSQLComissoes(const std::optional<RegistroComissaoCPR>& r);
// MontaSQLReceberComissao: with LanComissao filled, a receivable itself when
// some commission payable points to it; a payable's originating receivable
// when its entry type is a sales one (LanVenda, lanvendaExt, Lan_G_Venda…);
// else none.
ConsultaComissoesCPR MontaSQLReceberComissao(const std::optional<RegistroComissaoCPR>& r, const QString& lanComissao);

} // namespace lavrix::payables
