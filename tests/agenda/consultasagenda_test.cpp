// The agenda screen's reads on both engines: the workflow statuses a user
// may use, where a folder sits and where a lawyer works.
#include "agendafixture.h"
#include "agenda/data/consultasagenda.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::agenda;

namespace {

class ConsultasAgendaTest : public test::AgendaDbTest {};

// Keeps the order of the items, so comparing the result also checks how the query sorts.
QStringList textos(const QList<ItemLista>& itens)
{
    QStringList out;
    for (const ItemLista& i : itens) out << i.texto;
    return out;
}

TEST_P(ConsultasAgendaTest, WorkflowStatusesGrantedToTheUserOrToNobody)
{
    db().exec("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('ana', 'Ana'), ('bia', 'Bia')");
    // RETURNING hands back the generated key, which the permission rows and the last check need.
    const int livre = db().scalar("INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo) VALUES ('Livre', 0) RETURNING PW_ID").toInt();
    const int daAna = db().scalar("INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo) VALUES ('Da Ana', 0) RETURNING PW_ID").toInt();
    const int daBia = db().scalar("INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo) VALUES ('Da Bia', 0) RETURNING PW_ID").toInt();
    // PW_Tipo 1 has to stay out of both users' lists, although nobody holds a permission row for
    // it.
    db().exec("INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo) VALUES ('Outro tipo', 1)");
    // 'Livre' gets no permission row and is therefore open to both users, while each of the others
    // is tied to one.
    db().exec("INSERT INTO Rirod_Pastas_workflow_Perm (PWP_PW_ID, PWP_Tipo, PWP_Usuarios) VALUES (:a, 0, 'ana'), (:b, 0, 'bia')",
              {{"a", daAna}, {"b", daBia}});
    // 'Livre' was inserted first but comes last: the list is sorted by text, not by key.
    EXPECT_EQ(textos(ListaStatusWorkflow(db(), "ana")), (QStringList{"Da Ana", "Livre"}));
    EXPECT_EQ(textos(ListaStatusWorkflow(db(), "bia")), (QStringList{"Da Bia", "Livre"}));
    EXPECT_EQ(ListaStatusWorkflow(db(), "bia").last().chave, QString::number(livre));
}

TEST_P(ConsultasAgendaTest, FolderAndLawyerPlaces)
{
    criaCadastros();
    db().exec("UPDATE Rirod_Pastas SET Setor = 'S1', Unidade = 'U1', UF = 'SP', Comarca = 'Santos', PrcEstrategico = 1 "
              "WHERE Codigo_Comp = 'P1'");
    const std::optional<LocalPasta> p1 = LocalDaPasta(db(), "P1");
    ASSERT_TRUE(p1.has_value());
    EXPECT_EQ(p1->setor, "S1");
    EXPECT_EQ(p1->unidade, "U1");
    EXPECT_EQ(p1->uf, "SP");
    EXPECT_EQ(p1->comarca, "Santos");
    // An unknown folder gives an empty optional, which callers can tell apart from a folder whose
    // fields are blank.
    EXPECT_FALSE(LocalDaPasta(db(), "P9").has_value());
    EXPECT_TRUE(PastaEstrategica(db(), "P1"));
    EXPECT_FALSE(PastaEstrategica(db(), "P2"));

    // The new-rule flag is stored on the sector, so a lawyer gets it only through Setor.
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, NovaRegraPrazos) VALUES ('S1', 'Setor um', 1)");
    db().exec("UPDATE Rirod_Advogado SET Setor = 'S1', Unidade = 'U1' WHERE Codigo = 'O''NEIL'");
    // The code holds an apostrophe. It is doubled in the SQL literal above but passed plain here,
    // so the query must bind or escape it.
    const std::optional<LotacaoAdvogado> l = LotacaoDoAdvogado(db(), "O'NEIL");
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(l->setor, "S1");
    EXPECT_EQ(l->unidade, "U1");
    EXPECT_TRUE(l->novaRegraPrazos);
    // Lawyer B is not put in sector S1, so the flag is false although the lawyer is found.
    EXPECT_FALSE(LotacaoDoAdvogado(db(), "B")->novaRegraPrazos);
    EXPECT_FALSE(LotacaoDoAdvogado(db(), "X").has_value());
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(ConsultasAgendaTest);
