// A payable/receivable an invoicing screen must cancel: the first active
// link names the screen; a cancelled link or another record's does not count.
#include "payables/rules/cancelamentofaturacpr.h"
#include "payablesfixture.h"

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

class CancelamentoFaturaCPRTest : public test::PayablesTest {};

TEST_P(CancelamentoFaturaCPRTest, TheFirstActiveLinkNamesTheInvoicingScreen)
{
    struct Caso {
        const char* nome;
        const char* linhas; // the record's links (Num_Debite, Num_FichaT, Num_OS, Status_Fatura), "; " between rows
        const char* processo; // StatusFatura of a projects invoice, or nullptr
        const char* esperado;
    };
    const Caso casos[] = {
        {"none", nullptr, nullptr, ""},
        {"expenses", "5, 7, NULL, 'Ativo'", nullptr,
         "Essa é uma fatura de debites. Seu cancelamento deve ser realizado na tela de faturamento de debites."},
        {"time sheets", "NULL, 7, 3, 'Ativo'", nullptr,
         "Essa é uma fatura de ficha tempo. Seu cancelamento deve ser realizado na tela de faturamento de ficha tempo."},
        {"service orders", "NULL, NULL, 3, 'Ativo'", nullptr,
         "Essa é uma fatura de OS. Seu cancelamento deve ser realizado na tela de faturamento de OS."},
        {"the first active row decides", "NULL, NULL, 3, 'Cancelada'; NULL, NULL, 4, 'Ativo'; 5, NULL, NULL, 'Ativo'",
         nullptr, "Essa é uma fatura de OS. Seu cancelamento deve ser realizado na tela de faturamento de OS."},
        {"an active row without numbers", "NULL, NULL, NULL, 'Ativo'", "Ativa",
         "Não foi possível realizar o cancelamento dessa CPR, pois não foi localizada na tabela de associação de "
         "faturamento."},
        {"projects and lawsuits", "5, NULL, NULL, 'Cancelada'", "Ativa",
         "Essa é uma fatura de projetos e processos. Seu cancelamento deve ser realizado na tela de faturamento de "
         "projetos / processos."},
        {"a cancelled projects invoice", nullptr, "Cancelada", ""},
    };
    for (const Caso& c : casos) {
        db().exec("DELETE FROM Rirod_Faturamento_Assoc");
        db().exec("DELETE FROM Rirod_FatProc_Assoc");
        const int alvo = cpr("S1", "100");
        const int outro = cpr("S1", "100");
        // Another record's active link is not this one's.
        db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_Debite, Status_Fatura) VALUES (:c, 9, 'Ativo')",
                  {{"c", outro}});
        db().exec("INSERT INTO Rirod_FatProc_Assoc (Cpr_Ident, StatusFatura) VALUES (:c, 'Ativa')", {{"c", outro}});
        // One row at a time, oldest first.
        for (const QString& linha : QString::fromLatin1(c.linhas ? c.linhas : "").split("; ", Qt::SkipEmptyParts))
            db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_Debite, Num_FichaT, Num_OS, Status_Fatura) "
                      "VALUES (:c, " + linha + ")", {{"c", alvo}});
        if (c.processo)
            db().exec("INSERT INTO Rirod_FatProc_Assoc (Cpr_Ident, StatusFatura) VALUES (:c, :s)",
                      {{"c", alvo}, {"s", QString::fromLatin1(c.processo)}});
        EXPECT_EQ(payables::VerificaCancelamentoFatura(db(), alvo), QString::fromUtf8(c.esperado)) << c.nome;
    }
}

LAVRIX_INSTANTIATE_DB_TEST(CancelamentoFaturaCPRTest);

} // namespace
