/*
 * Fills the test database with a small fixed workshop before each test and gives tests helpers to
 * add budgets and read single numbers. It builds on ScreenTest, whose SetUp must run first because
 * the inserts need its connection. The tests rely on exact values here, such as C1's 5 % and the
 * counter at 100, so changing a row changes expected results elsewhere.
 */
#pragma once
// The workshop the tests start from: three clients (one with a 5 % discount,
// one billed on day 31, one legal person), a maker and a model, a vehicle
// of each client, two service types and the settings row's invoice counter
// at 100.
#include "support/screentest.h"

#include "core/access/accesscodes.h"
#include "core/session.h"

#include <QList>
#include <QPair>

namespace lavrix::test {

class OficinaFixture : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // When the base skipped or failed there may be no database to fill, so nothing below may
        // run.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Ing, Desconto, DiaFat, Endereco, Bairro, Cidade, Fone1, "
                  "Fone2) VALUES ('C1', 'Ana Motorista', 'Ana', 0, 5, NULL, 'Rua A 10', 'Centro', 'Campinas', '1111', "
                  "'9999'), ('C31', 'Caio', 'Caio', 0, 0, '31', '', '', '', '', ''), ('12345678000199', 'Transportes "
                  "SA', 'Transportes', 0, 0, NULL, '', '', '', '', '')");
        db().exec("INSERT INTO rirod_veiculo_montadora (codigo, nome) VALUES (1, 'Marca Um')");
        db().exec("INSERT INTO rirod_veiculo_modelo (codigo, codigo_montadora, nome) VALUES (1, 1, 'Sedan')");
        // The plate selects the client: AAA1111 has the discount, BBB2222 the billing day, CCC3333
        // the 14-digit code.
        db().exec("INSERT INTO rirod_veiculo (placa, codigo_modelo, ano, cliente, cor) VALUES ('AAA1111', 1, 2020, 'C1', "
                  "'Azul'), ('BBB2222', 1, 2019, 'C31', 'Preto'), ('CCC3333', 1, 2021, '12345678000199', 'Branco')");
        db().exec("INSERT INTO rirod_veiculo_tipo_servico (codigo, nome) VALUES (1, 'Pintura'), (2, 'Funilaria')");
        // Updates rather than inserts, so the settings row must already exist.
        db().exec("UPDATE Rirod_Default_ SET Notaf = 100, Centro = 'S1', LanVenda = 'VEN', lanvendaExt = 'VEX'");
        core::session().access = QStringLiteral("P9D9");
        core::session().userCode = QStringLiteral("ANA");
    }
    void TearDown() override
    {
        // The session is shared by the whole process, so the access codes are cleared before the
        // base is torn down.
        core::session().access.clear();
        ScreenTest::TearDown();
    }
    // A budget with items (quantity, unit value).
    void orcamento(int numero, const QString& placa, const QString& status, const QList<QPair<double, double>>& itens,
                   int tipoDesconto = 0, double desconto = 0)
    {
        db().exec("INSERT INTO rirod_veiculo_orcamento (numero, placa, status, tipo_desconto, desconto) VALUES "
                  "(:n, :p, :s, :t, :d)",
                  {{"n", numero}, {"p", placa}, {"s", status}, {"t", tipoDesconto}, {"d", desconto}});
        // Items use service type 1 and are inserted one by one; an empty list leaves a budget
        // without items.
        for (const auto& [qtd, valor] : itens)
            db().exec("INSERT INTO rirod_veiculo_orcamento_item (numero, codigo_tipo_servico, qtd, valor_unit) VALUES "
                      "(:n, 1, :q, :v)",
                      {{"n", numero}, {"q", qtd}, {"v", valor}});
    }
    int conta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toInt(); }
};

} // namespace lavrix::test
