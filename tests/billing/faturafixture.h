/*
 * Seeds the billing tables on top of the screen test's database and opens the session to all
 * units, so that a derived test only adds the time sheets and parameters it needs. Session and
 * data module are shared beyond the fixture, so TearDown resets them before the base class
 * finishes. A derived SetUp must run this one first.
 */
#pragma once
// The registry the time-sheet invoicing tests start from: clients (an
// economic group, an English client, codes with "_" and an apostrophe),
// folders, a contract, units and open time sheets written as stored.
#include "support/screentest.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"

#include <QDate>

namespace lavrix::test {

class FaturaFixture : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_GrupoCliente (Codigo, Descricao) VALUES ('GR', 'Grupo Rio')");
        // The codes are near misses of each other: C1 is a prefix of C10, and C_1 used as a LIKE
        // pattern would also match CA1. The doubled quote stores O'B.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Ing, GrupoCli) VALUES "
                  "('C1', 'Um', 'Cliente Um SA', 0, NULL), ('C10', 'Dez', 'Cliente Dez SA', 1, NULL), "
                  "('C2', 'Dois', 'Cliente Dois SA', 0, 'GR'), ('C_1', 'Sub', 'Sub SA', 0, NULL), "
                  "('CA1', 'Ca', 'Ca SA', 0, NULL), ('O''B', 'Obi', 'Obi SA', 0, NULL)");
        db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Matriz'), ('U2', 'Filial')");
        core::session().access = QStringLiteral("D9R9");
        core::session().allUnits = true;
    }

    void TearDown() override
    {
        // Reset even though SetUp leaves it alone, since a test may have set it.
        core::session().clientCode.clear();
        core::session().access.clear();
        core::session().allUnits = false;
        core::datamGer().setInstalacao(QString());
        ScreenTest::TearDown();
    }

    // An open, reviewed time sheet of March 2026 unless told otherwise.
    int ficha(const QString& cliente, const QString& pasta = {}, const QString& unidade = {}, int revisado = 1,
              const QDate& data = QDate(2026, 3, 10), int status = 0, double valorT = 100, const QString& contrato = {})
    {
        // An empty folder or contract is stored as NULL, but a unit becomes NULL only when the
        // string is null: passing "" stores an empty unit. Valor stays at 100 whatever valorT is.
        // Returns the Numero the database gave the new row.
        return db().scalar("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Pasta, Unidade, Revisado_FT, Status, TipoF, "
                           "Valor, ValorT, contrato, moeda) VALUES ('ANA', :c, :d, :p, :u, :r, :s, 0, 100, :vt, :k, 'R$') "
                           "RETURNING Numero",
                           {{"c", cliente}, {"d", data.startOfDay()}, {"p", pasta.isEmpty() ? QVariant() : QVariant(pasta)},
                            {"u", unidade.isNull() ? QVariant() : QVariant(unidade)}, {"r", revisado}, {"s", status},
                            {"vt", valorT}, {"k", contrato.isEmpty() ? QVariant() : QVariant(contrato)}})
            .toInt();
    }

    void parametro(const QString& sigla)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:s, 'V')", {{"s", sigla}});
        // Has to follow the insert, so that the data module's parameters are refreshed with the
        // new row in place.
        core::datamGer().AtualizarParametros();
    }
};

} // namespace lavrix::test
