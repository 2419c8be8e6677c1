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

class BaixaBoletoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::setDatabase(db());
        core::session().clear();
        core::session().userCode = QStringLiteral("U1");
        limpaModulo();
        db().execBatch(
            "UPDATE Rirod_Default_ SET LanJuros = 'JUR', Numcpr = 100, LanVenda = 'HON', LanComissao = 'COMIS';"
            "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_conta, b_conta_dv, b_carteira, "
            "ger_boleto) VALUES ('BRA', 'Bradesco Centro', 'R$', '237', '1234', '98765', 0, '09', 1);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', "
            "'Ativo', 'C');");
        core::datamGer().RefreshSistema();
    }
    void TearDown() override
    {
        core::installService<core::ServicoBoletos>(nullptr);
        limpaModulo();
        core::session().clear();
        core::setDatabase(db::Database());
        DbTest::TearDown();
    }
    static void limpaModulo()
    {
        core::TDatam_Ger& dm = core::datamGer();
        dm.Fecha();
        dm.parametros() = core::ParameterCache();
        dm.setInstalacao({});
    }

    static Currency reais(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }
    static QString u(const char* t) { return QString::fromUtf8(t); }

    int boleto(const char* valor, const char* jurosManual = "0", int situacao = 0)
    {
        return db()
            .scalar(u("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, situacao, nosso_numero, valor_boleto, "
                      "juros_manual, valor_liquido, nome_sacado, data_vencimento, codigo_cliente) VALUES ('BRA', :s, "
                      ":n, :v, :j, :v, 'Cliente Um SA', :d, 'C1') RETURNING codigo_boleto"),
                    {{u("s"), situacao},
                     {u("n"), QString::number(++m_nosso)},
                     {u("v"), reais(valor).toVariant()},
                     {u("j"), reais(jurosManual).toVariant()},
                     {u("d"), QDate(2027, 3, 10).startOfDay()}})
            .toInt();
    }

    // A receivable of the slip; more columns (or others) through `extras`.
    int receber(int codigoBoleto, const char* numdoc, const char* valor, const db::Params& extras = {})
    {
        db::Params c{{u("Tipodoc"), u("FAT")},
                     {u("Numdoc"), u(numdoc)},
                     {u("Cliente"), u("C1")},
                     {u("Tipo"), u("R")},
                     {u("Tipolan"), u("HON")},
                     {u("Centro"), u("ADM")},
                     {u("Valor"), reais(valor).toVariant()},
                     {u("Valor_pg"), 0},
                     {u("Valor_Or"), reais(valor).toVariant()},
                     {u("Moeda"), u("R$")},
                     {u("Status"), 2},
                     {u("Historico"), u("Criada")},
                     {u("Dt_aceite"), QDate(2027, 2, 1).startOfDay()},
                     {u("Dt_Vencim"), QDate(2027, 3, 10).startOfDay()},
                     {u("codigo_boleto"), codigoBoleto}};
        for (auto it = extras.cbegin(); it != extras.cend(); ++it) c.insert(it.key(), it.value());
        return payables::InsereCPR(db(), c);
    }

    QVariant valor(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p); }
    Currency dinheiro(const QString& sql, const db::Params& p = {}) { return Currency::fromVariant(valor(sql, p)); }
    int contagem(const QString& sql, const db::Params& p = {}) { return valor(sql, p).toInt(); }

    test::ScriptedPrompts prompts;

private:
    int m_nosso = 0;
};

} // namespace lavrix::bankslips
