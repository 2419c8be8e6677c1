#pragma once
// Fee-contract tests: a client, a supplier, a currency and contracts written
// straight into the database.
#include "contracts/data/contrato.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

namespace lavrix::test {

inline void criaCadastrosContratos(db::Database& db)
{
    db.exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo'), "
            "('C2', 'Cliente Dois', 'Cliente Dois SA', 'Ativo')");
    db.exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, tipo_correcao_taxa) VALUES (1, 'Real', 'R$', 0)");
    db.exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A', 'Ana', 'Ativo'), ('B', 'Bruno', 'Ativo')");
}

inline contracts::Contrato contratoValido(const QString& numero, const QString& cliente = QStringLiteral("C1"))
{
    contracts::Contrato c = contracts::novoContrato(QString());
    c.numero = numero;
    c.cliente = cliente;
    return c;
}

// Writes a contract row with the given status and master mark.
inline void gravaContratoDireto(db::Database& db, const QString& numero, const QString& cliente, int status = 0,
                                bool master = false)
{
    contracts::Contrato c = contratoValido(numero, cliente);
    c.status = status;
    c.master = master;
    contracts::dados::gravaContrato(db, c, true);
}

} // namespace lavrix::test
