// "&Apagar" of the invoice register, on both engines: the guards in order,
// the access code refused, a paid slip refused even with the code, and the
// deletion in one transaction unlinking the invoice's receivables.
#include "invoices/rules/exclusaonotaf.h"

#include "core/access/access.h"
#include "boletosnotaduble.h"
#include "core/services/boletos.h"
#include "platform/text/texthelpers.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include <gtest/gtest.h>
#include <memory>

using namespace lavrix;
using namespace lavrix::invoices;

namespace {
using ::lavrix::text::s;

} // namespace

class ExclusaoNotaF : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        boletos = std::make_shared<test::BoletosNotaDuble>(31);
        core::installService<core::ServicoBoletos>(boletos);
        core::setAccessCheck([this](const QString& codigo, bool) {
            pedidos << codigo;
            return permite;
        });
        db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Valor, Dup, rps_CodVerificacao, Numero_NFSE) VALUES "
                    "('1', 'C1', 100, 'D1', 'AB', '500'), ('2', 'C1', 50, 'D2', 'AB', ''), ('3', 'C1', 30, 'D3', '', ''), "
                    "('4', 'C1', 20, 'D4', '', '')"));
        const int pago = db().scalar(s("INSERT INTO Rirod_Boleto (situacao) VALUES (3) RETURNING codigo_boleto")).toInt();
        db().exec(s("INSERT INTO Rirod_ContaPR (Numdoc, NumNf, Cliente, Tipo, codigo_boleto) VALUES ('R3', '3', 'C1', 'R', :b)"),
                  {{s("b"), pago}});
        cpr = db().scalar(s("INSERT INTO Rirod_ContaPR (Numdoc, NumNf, Cliente, Tipo) VALUES ('R2a', '2', 'C1', 'R') "
                            "RETURNING Cpr_Ident")).toInt();
        db().exec(s("INSERT INTO Rirod_ContaPR (Numdoc, NumNf, Cliente, Tipo) VALUES ('R2b', '2', 'C1', 'R')"));
        db().exec(s("INSERT INTO Rirod_NotaFDet (Numero, Cpr_Ident) VALUES ('2', :c), ('2', NULL)"), {{s("c"), cpr}});
    }
    void TearDown() override
    {
        core::installService<core::ServicoBoletos>(nullptr);
        core::setAccessCheck({});
        DbTest::TearDown();
    }
    int conta(const char* sql) { return db().scalar(s(sql)).toInt(); }

    std::shared_ptr<test::BoletosNotaDuble> boletos;
    QStringList pedidos;
    bool permite = true;
    int cpr = 0;
    test::ScriptedPrompts prompts;
};

TEST_P(ExclusaoNotaF, GuardsInOrder)
{
    const struct {
        const char* nome;
        const char* numero;
        bool permite;
        const char* liveSlip;
        const char* mensagem;
    } casos[] = {
        {"approved by the city hall", "1", true, "", "Nota Fiscal já está aprovada na Prefeitura, não é possível excluir !"},
        {"paid slip, even with the code", "3", true, "", "Esta NF está associada em um boleto QUITADO !\rNão é possível realizar a exclusão !"},
        {"access refused", "4", false, "", "Notaf não pode ser apagado pois ja pode haver lançamentos"},
        {"live slip", "4", true, "4", "NF está associada a um boleto bancário com ID ( 31 ) \rFavor cancelar o boleto primeiro."},
    };
    for (const auto& c : casos) {
        permite = c.permite;
        boletos->nota = s(c.liveSlip);
        prompts.clear();
        EXPECT_FALSE(ApagaNotaF(db(), s(c.numero), s("TESTE"))) << c.nome;
        EXPECT_TRUE(prompts.lastText().startsWith(s(c.mensagem))) << c.nome << ": " << prompts.lastText().toStdString();
    }
    // Only the invoices past the first two guards asked for the code.
    EXPECT_EQ(pedidos, QStringList({s("D8"), s("D8")}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_NotaF"), 4);

    // The question answered No keeps it.
    permite = true;
    boletos->nota.clear();
    prompts.answer(ui::Answer::No);
    EXPECT_FALSE(ApagaNotaF(db(), s("4"), s("TESTE")));
    EXPECT_EQ(prompts.lastText(), s("Deseja Apagar a NF 4 ? "));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_NotaF WHERE Numero = '4'"), 1);
}

TEST_P(ExclusaoNotaF, TheDeletionUnlinksItsReceivables)
{
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(ApagaNotaF(db(), s("2"), s("TESTE")));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_NotaF WHERE Numero = '2'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Numero = '2'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR WHERE NumNf = '2'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR WHERE NumNf = '3'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TNF' AND Operacao = 'Apagar' AND par1 = '2' "
                    "AND par2 = 'D2' AND Cliente = 'C1'"),
              1);
}

LAVRIX_INSTANTIATE_DB_TEST(ExclusaoNotaF);
