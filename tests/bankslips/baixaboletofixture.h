/*
 * Builds the starting state of a slip test and takes it down again. The fixture runs the base
 * set-up first, then has the scenario point the program's shared state (connection, session, data
 * module) at the test's database and write the fixed rows; slips and receivables are added by the
 * tests as they need them. Teardown empties that shared state before the connection is let go. The
 * codes written here, such as BRA, C1, HON and JUR, are compared with in the tests, so changing
 * one means changing their expected values.
 */
#pragma once
// What the slip settlement tests share: the program's connection is the
// test database with its settings row read, the user "U1", one slip-issuing
// account, a client, and slips with their receivables written straight.
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/boletos.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"

#include <QDateTime>

namespace lavrix::bankslips {

// The text has to parse as an amount, since the result is dereferenced directly; meant for
// literals such as "1.5".
inline Currency reaisBoleto(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

class CenarioBoleto {
public:
    explicit CenarioBoleto(db::Database& db) : m_db(db) {}

    void prepara()
    {
        core::setDatabase(m_db);
        core::session().clear();
        core::session().userCode = QStringLiteral("U1");
        limpaModulo();
        // The settings row is updated, not inserted, so it has to exist already. With Numcpr at
        // 100, the first payment number a settlement gives is 101.
        m_db.execBatch(
            "UPDATE Rirod_Default_ SET LanJuros = 'JUR', Numcpr = 100, LanVenda = 'HON', LanComissao = 'COMIS';"
            "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_conta, b_conta_dv, b_carteira, "
            "ger_boleto) VALUES ('BRA', 'Bradesco Centro', 'R$', '237', '1234', '98765', 0, '09', 1);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', "
            "'Ativo', 'C');"
            "INSERT INTO Rirod_TipoDoc (Codigo, Descricao) VALUES ('DEP', 'Depósito');");
        // Comes after the batch, so that the settings it reads include the codes just written.
        core::datamGer().RefreshSistema();
    }
    void encerra()
    {
        // A test that installs the slip service leaves its removal to this line.
        core::installService<core::ServicoBoletos>(nullptr);
        limpaModulo();
        core::session().clear();
    }
    // Runs at both ends of a test, so that an installation name or cached setting of one test does
    // not reach the next.
    static void limpaModulo()
    {
        core::TDatam_Ger& dm = core::datamGer();
        dm.Fecha();
        dm.parametros() = core::ParameterCache();
        dm.setInstalacao({});
    }

    int boleto(const char* valor, const char* jurosManual = "0", int situacao = 0)
    {
        // The value :v fills both the face and the net value, so manual interest is not in the net
        // at first: a slip of 200 with 6 starts at 200. The counter gives each slip of a scenario
        // its own nosso_numero.
        return m_db
            .scalar(QStringLiteral("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, situacao, nosso_numero, valor_boleto, "
                                   "juros_manual, valor_liquido, nome_sacado, data_vencimento, codigo_cliente) VALUES "
                                   "('BRA', :s, :n, :v, :j, :v, 'Cliente Um SA', :d, 'C1') RETURNING codigo_boleto"),
                    {{QStringLiteral("s"), situacao},
                     {QStringLiteral("n"), QString::number(++m_nosso)},
                     {QStringLiteral("v"), reaisBoleto(valor).toVariant()},
                     {QStringLiteral("j"), reaisBoleto(jurosManual).toVariant()},
                     {QStringLiteral("d"), QDate(2027, 3, 10).startOfDay()}})
            .toInt();
    }

    // A receivable of the slip; more columns (or others) through `extras`.
    int receber(int codigoBoleto, const char* numdoc, const char* valor, const db::Params& extras = {})
    {
        db::Params c{{QStringLiteral("Tipodoc"), QStringLiteral("FAT")},
                     {QStringLiteral("Numdoc"), QString::fromUtf8(numdoc)},
                     {QStringLiteral("Cliente"), QStringLiteral("C1")},
                     {QStringLiteral("Tipo"), QStringLiteral("R")},
                     {QStringLiteral("Tipolan"), QStringLiteral("HON")},
                     {QStringLiteral("Centro"), QStringLiteral("ADM")},
                     {QStringLiteral("Valor"), reaisBoleto(valor).toVariant()},
                     {QStringLiteral("Valor_pg"), 0},
                     {QStringLiteral("Valor_Or"), reaisBoleto(valor).toVariant()},
                     {QStringLiteral("Moeda"), QStringLiteral("R$")},
                     {QStringLiteral("Status"), 2},
                     {QStringLiteral("Historico"), QStringLiteral("Criada")},
                     {QStringLiteral("Dt_aceite"), QDate(2027, 2, 1).startOfDay()},
                     {QStringLiteral("Dt_Vencim"), QDate(2027, 3, 10).startOfDay()},
                     {QStringLiteral("codigo_boleto"), codigoBoleto}};
        // Extras go in last so that they win over a default with the same key: Status 4 replaces
        // 2, and Tipo P makes the row a payable.
        for (auto it = extras.cbegin(); it != extras.cend(); ++it) c.insert(it.key(), it.value());
        return payables::InsereCPR(m_db, c);
    }

private:
    db::Database& m_db;
    int m_nosso = 0;
};

class BaixaBoletoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or fatal failure in the base set-up returns only from that function, so it is
        // tested again before anything is written.
        if (IsSkipped() || HasFatalFailure()) return;
        cenario.prepara();
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown after a skipped SetUp too, so this has to work without prepara
        // having run.
        cenario.encerra();
        core::setDatabase(db::Database());
        DbTest::TearDown();
    }

    static Currency reais(const char* t) { return reaisBoleto(t); }
    static QString u(const char* t) { return QString::fromUtf8(t); }

    int boleto(const char* valor, const char* jurosManual = "0", int situacao = 0)
    {
        return cenario.boleto(valor, jurosManual, situacao);
    }
    int receber(int codigoBoleto, const char* numdoc, const char* valor, const db::Params& extras = {})
    {
        return cenario.receber(codigoBoleto, numdoc, valor, extras);
    }

    QVariant valor(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p); }
    Currency dinheiro(const QString& sql, const db::Params& p = {}) { return Currency::fromVariant(valor(sql, p)); }
    int contagem(const QString& sql, const db::Params& p = {}) { return valor(sql, p).toInt(); }

    // Only a reference is kept here. The base SetUp has not run yet at this point, so the
    // scenario's constructor must not query.
    CenarioBoleto cenario{db()};
    test::ScriptedPrompts prompts;
};

} // namespace lavrix::bankslips
