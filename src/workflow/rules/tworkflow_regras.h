#pragma once
// The folder workflow's requirement checks: which check items of a status or
// action a folder does not meet, and the vocabulary (tables, fields,
// captions, value editors) that the workflow designer offers for them.
#include "core/clock.h"
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::workflow {

class TWorkflow_Regras {
public:
    explicit TWorkflow_Regras(db::Database& db, const core::Clock& relogio = core::systemClock());

    // The Wc_id of every item of every unmet group of the workflow's items of
    // the given group type (0 blocking, 1 asking confirmation), joined by ",";
    // empty when every group is met.
    QString VerificaCondicoes(const QString& pasta, int workflow, int tipo);

    // One item, read from Rirod_pastas_workflow_Checklist; the cut-off date
    // is used when the item counts only rows after the last history.
    bool ChecaItem(int wcId, const QString& pasta, const QDateTime& dataCorte);

    // One comparison (operator word, column, value, value kind, sign of a
    // date: 1 today minus, otherwise today plus); never true for an operator,
    // kind or value it does not understand.
    db::SqlCondition MontaCondicao(const QString& operador, const QString& coluna, const QString& valor,
                                   const QString& tipo, int sinal) const;

    // The designer's vocabulary.
    static void ListaCamposTabela(const QString& tabela, QStringList& lista);
    static QString RotuloTextoProcura(const QString& tabela);
    static QString RotuloTextoProcuraCampo(const QString& tabela, const QString& campo);
    static QString TipoConsultaCampo(const QString& tabela, const QString& campo);
    static bool MostraBotaoConsulta(const QString& tabela, const QString& campo);
    // Whether the further filter of a check on the table follows the grammar
    // the evaluator reads (over the columns of the table the check queries).
    static bool FiltroAvancadoAceito(db::Database& db, const QString& tabela, const QString& texto);

private:
    struct Item;
    bool checaFixo(const Item& item, const QString& pasta, const QDateTime& dataCorte, bool& temFixo);
    std::optional<bool> ChecaTabelaCadastrada(const Item& item, const QString& pasta);
    bool roda(const QString& sql, const db::SqlCondition& condicao, const QString& pasta);

    db::Database& m_db;
    const core::Clock& m_relogio;
};

} // namespace lavrix::workflow
