#pragma once
// Payables tests: the program's connection is the test database, the user
// "U1", and records and payments go through the one writer.
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

#include <QDateTime>

namespace lavrix::test {

class PayablesTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        core::setDatabase(db());
        core::session().userCode = QStringLiteral("U1");
    }
    void TearDown() override
    {
        core::setDatabase(db::Database());
        DbTest::TearDown();
    }

    static Currency reais(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }
    static QDateTime dia(int d) { return QDateTime(QDate(2026, 3, d), QTime(0, 0)); }

    int cpr(const QString& centro, const char* valor, int identRate = 0, const QString& moeda = QStringLiteral("R$"),
            int status = 2, int boleto = 0)
    {
        return payables::InsereCPR(db(), {{"Tipodoc", "FAT"},
                                          {"Numdoc", "1"},
                                          {"Cliente", "C1"},
                                          {"Tipo", "R"},
                                          {"Tipolan", "HON"},
                                          {"Centro", centro},
                                          {"Valor", reais(valor).toVariant()},
                                          {"Valor_pg", 0},
                                          {"Moeda", moeda},
                                          {"Status", status},
                                          {"Ident_Rate", identRate},
                                          {"codigo_boleto", boleto},
                                          {"status_envio_pagfor", 1}});
    }

    int baixa(int cprIdent, const QString& centro, const char* valor, int identRate, const QDateTime& data = dia(10),
              bool estorno = false, const QString& moeda = QStringLiteral("R$"), const char* cambio = "0")
    {
        return payables::InsereBaixa(db(), {{"Tipodoc", "FAT"},
                                            {"Numdoc", "1"},
                                            {"Cliente", "C1"},
                                            {"Tipo", "R"},
                                            {"TipodocOr", "FAT"},
                                            {"NumDocOr", "1"},
                                            {"Tipolan", "HON"},
                                            {"Centro", centro},
                                            {"Portador", "CX"},
                                            {"Dt_baixa", data},
                                            {"Valor", reais(valor).toVariant()},
                                            {"Ident_Cpr", cprIdent},
                                            {"Ident_Rate", identRate},
                                            {"estorno", estorno ? 1 : 0},
                                            {"moeda", moeda},
                                            {"dataCambioBX", data},
                                            {"valorCambioBX", reais(cambio).toVariant()}});
    }
};

} // namespace lavrix::test
