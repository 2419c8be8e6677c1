/*
 * Seeds the tables that service-order billing reads and builds a filter and a generation request
 * over them. SetUp writes the common rows, a test adds its orders through ordem, and pedido reads
 * them back through filtro. Orders must therefore be inserted before pedido is called, or the
 * request will not contain them.
 */
#pragma once
// Service-order billing's fixture: a correspondent with a service kind,
// two folders (one of an inactive client), the counter at 500, orders of
// the correspondent and a generation request over March's orders.
#include "expensesfixture.h"

#include "expenses/rules/geracaofaturaos.h"

namespace lavrix::test {

class FaturaOSTest : public ExpensesTest {
protected:
    void SetUp() override
    {
        ExpensesTest::SetUp();
        // Stops before the inserts when the base class has skipped or failed, as there may be no
        // usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status, Correspondente) VALUES "
                  "('CORR', 'Correspondente', 'Corr Advogados', 'Ativo', 1), ('ADV', 'Advogado', 'Adv', 'ATIVO', 0)");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Cliente Um', 'Ativo'), ('C2', 'Parado', 'Bloqueado')");
        db().exec("INSERT INTO Rirod_Pastas (Numero, Codigo, Codigo_Comp, Cliente, Unidade) VALUES "
                  "(1, 'P1', 'P1', 'C1', 'U1'), (2, 'P2', 'P2', 'C2', 'U1')");
        db().exec("UPDATE Rirod_Default_ SET Numcpr = 500, LanDiligencia = 'DIL', Centro = 'CG'");
    }
    // Inserts one order and returns the Ident the database gave it. The defaults describe an
    // executed order in folder P1, closed on 15 March and with a null invoice; a test overrides
    // just the argument whose effect it examines.
    int ordem(const QString& setor, int valor, const QString& pasta = "P1", const QVariant& fatura = {},
              const QVariant& execucao = QStringLiteral("Cumprida"), int eos = 1, int status = 1,
              const QDateTime& fech = dia(3, 15, 10))
    {
        return db().scalar("INSERT INTO Rirod_Agenda_table (Pasta, Ag_EOS, Status, Advogado, CodMov, AG_Setor, valor_agenda, "
                           "Fatura, Ag_StatusExecucao, Data_Fech) VALUES (:p, :e, :st, 'CORR', 'AUD', :s, :v, :f, :x, :d) "
                           "RETURNING Ident",
                           {{"p", pasta}, {"e", eos}, {"st", status}, {"s", setor}, {"v", valor}, {"f", fatura},
                            {"x", execucao}, {"d", fech}})
            .toInt();
    }
    expenses::FiltroFaturaOS filtro() const
    {
        expenses::FiltroFaturaOS f;
        f.correspondente = "CORR";
        f.inicio = QDate(2026, 3, 1);
        f.fim = QDate(2026, 3, 31);
        return f;
    }
    // The order list and the sector totals are read with the same filter, so they describe the
    // same orders. Sectors, total and discount all come from one preview, which keeps them
    // consistent with each other.
    expenses::PedidoFaturaOS pedido(bool comRateio, int desconto = 0)
    {
        const expenses::FiltroFaturaOS f = filtro();
        const expenses::PreviaFaturaOS previa = expenses::CalculaPreviaOS(expenses::TotaisSetorOS(db(), f), Currency(desconto));
        expenses::PedidoFaturaOS p;
        p.correspondente = "CORR";
        p.ordens = expenses::ListaOrdensOS(db(), f);
        p.setores = previa.setores;
        p.total = previa.total;
        p.desconto = previa.desconto;
        p.vencimento = QDate(2026, 4, 11); // a Saturday
        p.competencia = QDate(2026, 3, 31);
        p.unidadePagavel = "U1";
        p.comRateio = comRateio;
        p.centroPadrao = "CG";
        p.lanDiligencia = "DIL";
        p.usuario = "U1";
        p.agora = QDateTime(QDate(2026, 4, 1), QTime(9, 30));
        return p;
    }
};

} // namespace lavrix::test
