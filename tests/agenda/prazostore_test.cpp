// The deadline store on both engines: a record written and read back keeps
// every member, absent values stay NULL, and an unknown number reads nothing.
#include "agendafixture.h"
#include "agenda/data/prazostore.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::agenda;

namespace {

// No SetUp of its own: the first test calls criaCadastros for the folder and lawyers it refers to,
// while the second does without them and writes a folder code that it never registers.
class PrazoStoreTest : public test::AgendaDbTest {};

// Sets members of each kind (text, numbers, dates, money, flags), writes them through insere and
// compares what le returns. A member added to Prazo needs a line in both halves, or a column
// forgotten in the store goes unnoticed.
TEST_P(PrazoStoreTest, ARecordWrittenIsReadBackWhole)
{
    criaCadastros();
    Prazo p;
    p.pasta = "P1";
    p.mov = 7;
    p.codMov = "1.01";
    p.cliente = "C1";
    p.unidade = "SP";
    p.advogado = "B";
    p.advogadoOr = "O'NEIL";
    p.data = quando(11);
    p.dataPrazo = quando(15, 3, 14);
    p.prazoFatal = quando(18);
    p.avisoDias = 2;
    p.status = 2;
    p.statusExecucao = "Criado";
    // The raw value counts ten-thousandths, so this is 123.4567. All four decimals are in use, and
    // a column or conversion that rounds to cents would fail the comparison.
    p.valor = Currency::fromRaw(1234567);
    p.obs = "Contestar";
    p.ordemServico = true;
    p.audienciaVirtual = true;
    p.linkAudiencia1 = "https://sala.example/1";
    PrazoStore store(db());
    const int ident = store.insere(p);
    ASSERT_GT(ident, 0);
    const std::optional<Prazo> lido = store.le(ident);
    // Fatal, because the lines below dereference the optional.
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->ident, ident);
    // idPasta is not set on p. The write has to look it up from the folder code P1.
    EXPECT_EQ(lido->idPasta, db().scalar("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'").toInt());
    EXPECT_EQ(lido->mov, 7);
    EXPECT_EQ(lido->codMov, "1.01");
    EXPECT_EQ(lido->cliente, "C1");
    EXPECT_EQ(lido->unidade, "SP");
    EXPECT_EQ(lido->advogado, "B");
    EXPECT_EQ(lido->advogadoOr, "O'NEIL");
    EXPECT_EQ(lido->data, p.data);
    EXPECT_EQ(lido->dataPrazo, p.dataPrazo);
    EXPECT_EQ(lido->prazoFatal, p.prazoFatal);
    // Never set above, so it must come back as an invalid date and not as some default day.
    EXPECT_FALSE(lido->dataFechamento.isValid());
    EXPECT_EQ(lido->avisoDias, 2);
    EXPECT_EQ(lido->status, 2);
    EXPECT_EQ(lido->statusExecucao, "Criado");
    EXPECT_EQ(lido->valor, p.valor);
    EXPECT_EQ(lido->obs, "Contestar");
    EXPECT_TRUE(lido->ordemServico);
    EXPECT_TRUE(lido->audienciaVirtual);
    EXPECT_EQ(lido->linkAudiencia1, p.linkAudiencia1);
    EXPECT_TRUE(lido->linkAudiencia2.isEmpty());
    // The column is spelled CodMov in the table; the lookup by name has to ignore case.
    EXPECT_EQ(ValorColunaPrazo(*lido, "codmov").toString(), "1.01");
}

TEST_P(PrazoStoreTest, AbsentValuesAreWrittenAsNullAndUnknownNumbersReadNothing)
{
    Prazo p;
    p.pasta = "P9";
    const int ident = PrazoStore(db()).insere(p);
    // Read straight from the table, since a Prazo read back could show NULL and an empty text
    // alike.
    for (const char* coluna : {"Advogado", "Obs", "P_Cliente", "Data_Prazo", "Aviso_dias", "WF_Id", "Mov"}) {
        SCOPED_TRACE(coluna);
        // A column name cannot be bound as a parameter, so it is put into the text from the fixed
        // list above; the entry number is bound.
        EXPECT_TRUE(db().scalar(QString("SELECT %1 FROM Rirod_Agenda_table WHERE Ident = :i").arg(coluna), {{"i", ident}})
                        .isNull());
    }
    const std::optional<Prazo> lido = PrazoStore(db()).le(ident);
    ASSERT_TRUE(lido.has_value());
    // Optional members keep the difference between absent and zero, whereas the flag ordemServico
    // simply reads as false.
    EXPECT_FALSE(lido->avisoDias.has_value());
    EXPECT_FALSE(lido->workflow.has_value());
    EXPECT_FALSE(lido->ordemServico);
    EXPECT_FALSE(PrazoStore(db()).le(ident + 1000).has_value());
}

// A listing's value sets its member by the column's name in any case, and
// only the columns set among those asked are written.
TEST(PrazoColunasTest, AValueByColumnSetsItsMemberAndOnlyColumnsSetAreWritten)
{
    Prazo p;
    p.cliente = "C1";
    // The return value is the column's own spelling, whatever case was passed in, and is empty for
    // a column that does not exist.
    EXPECT_EQ(DefineColunaPrazo(p, "mov", 12), "Mov");
    // An invalid QVariant clears the member. The column still counts as set, which matters for the
    // map checked at the end.
    EXPECT_EQ(DefineColunaPrazo(p, "P_CLIENTE", QVariant()), "P_Cliente");
    EXPECT_EQ(DefineColunaPrazo(p, "valor_agenda", 12.5), "valor_agenda");
    EXPECT_TRUE(DefineColunaPrazo(p, "Inexistente", 1).isEmpty());
    EXPECT_EQ(p.mov, 12);
    EXPECT_TRUE(p.cliente.isNull());
    // 12.5 times the scale of 10000 gives 125000.
    EXPECT_EQ(p.valor, Currency::fromRaw(125000));
    // prazo_remarcado is asked for but was never set, so it must be missing from the map.
    // P_Cliente was set to nothing, so it must be there with a null value: a missing key leaves a
    // column alone, a null one empties it.
    const QVariantMap escritos = ValoresColunasPrazo(p, ColunasInsercaoPrazo(), {"Mov", "valor_agenda", "P_Cliente", "prazo_remarcado"});
    EXPECT_EQ(escritos, (QVariantMap{{"Mov", 12}, {"valor_agenda", 12.5}, {"P_Cliente", QVariant()}}));
}

} // namespace

// Covers the TEST_P cases. The column test above is a plain TEST, needs no database and runs once.
LAVRIX_INSTANTIATE_DB_TEST(PrazoStoreTest);
