#pragma once
// The cover letter window's statements: the client's cover settings, the
// invoice's receivable, the responsible lawyer's indication, the banks and
// the cover query.
#include "billing/rules/capasquillon.h"

#include "platform/db/database.h"

#include <QDateTime>
#include <optional>
#include <vector>

namespace lavrix::billing {

// The client's cover format (1: a Word template), that template and the
// client's default bank account.
struct CapaCliente {
    int formato = 0;
    QString arquivo;
    QString contaBancaria;
};
std::optional<CapaCliente> LeCapaCliente(db::Database& db, const QString& cliente);

// The invoice's receivable.
struct ContaCapa {
    int idCpr = 0;
    QString tipodoc, contrato, obs;
    QDateTime vencimento, digitacao;
    bool clienteIngles = false;
};
// With somenteFaturaReceber: only a receivable of type "FAT".
std::optional<ContaCapa> LeContaCapa(db::Database& db, const QString& numdoc, const QString& centro,
                                     const QString& cliente, bool somenteFaturaReceber);

// The responsible lawyer: the contract's, else that of the client's active
// master contract; empty when there is none.
QString CaptacaoCapa(db::Database& db, const QString& contrato, const QString& cliente);
// The lawyer's mark (Fax), "/" and the sector's group.
QString IndicacaoCapa(db::Database& db, const QString& advogado, const QString& setor);

struct BancoCapa {
    QString codigo, descricao, infoCapa;
    bool ativo = false;
};
// Every bank and cash account, by description.
std::vector<BancoCapa> LeBancosCapa(db::Database& db);

// The cover query: the invoice's "FAT" receivables of the sector (any sector
// when empty) with their client, limited to the bound client when there is
// one; each row completed (discount, total and rates).
std::vector<LinhaCapa> ConsultaCapa(db::Database& db, const QString& numdoc, const QString& setor,
                                    const QString& clienteVinculado);

} // namespace lavrix::billing
