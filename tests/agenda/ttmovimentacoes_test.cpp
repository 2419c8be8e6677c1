// The movement entered after a compliance, on both engines: validation,
// the value, the key lists, the lawyer lists of the installation profiles
// and the stored columns.
#include "agendafixture.h"
#include "agenda/rules/ttmovimentacoes.h"
#include "agenda/screens/listamovimentacao.h"
#include "platform/db/query.h"

#include <QComboBox>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::agenda;

namespace {

// Fixture with one folder, P1, in US$, two instances and five lawyers. The installation name is
// the one thing the tests change outside the database, so TearDown puts it back.
class TTMovimentacoesTest : public test::AgendaDbTest {
protected:
    void SetUp() override
    {
        AgendaDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The codes 'ab' and 'AB' differ by letter case alone, so a comparison that ignores case
        // would mix them up. The other rows vary the status, Correspondente and
        // VisualizarAdvPasta, which gives the list filters something to drop.
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, VisualizarAdvPasta, Correspondente) VALUES "
                  "('ab', 'Ativa', 'Ativo', 1, 0), ('AB', 'Inativo', 'Inativo', 1, 0), ('BL', 'Bloqueado', 'Bloqueado', 1, 0), "
                  "('CO', 'Correspondente', 'Ativo', 1, 1), ('IV', 'Invisível', 'Ativo', 0, 0)");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C1', 'Cliente Um')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Advogado, Moeda) "
                  "VALUES ('P1', '1', '1', 'C1', 'ab', 'US$')");
        db().exec("INSERT INTO Rirod_Instancia (Codigo, Descicao) VALUES ('1', 'Primeira'), ('2', 'Segunda')");
    }
    void TearDown() override
    {
        // Reset here and not at the end of a test, so that it also happens after a failed
        // assertion and the next lawyer list is not built under the previous profile.
        core::datamGer().setInstalacao({});
        AgendaDbTest::TearDown();
    }
    // Gives the keys in display order. The combo serves for the number of items; the keys come
    // from m, which keeps them from the fill, so the list has to be filled before GetKeyCombo is
    // asked.
    QStringList chaves(TTMovimentacoes& m, int tipo)
    {
        QComboBox c;
        PreencheListaMovimentacao(&c, m, tipo);
        QStringList out;
        for (int i = 0; i < c.count(); ++i) out << m.GetKeyCombo(i, tipo);
        return out;
    }
};

TEST_P(TTMovimentacoesTest, ValidationListsTheFaultsInOrder)
{
    struct Caso {
        const char* pasta;
        const char* codMov;
        QDateTime data;
        const char* mensagem;
    };
    const QDateTime hoje = QDateTime::currentDateTime();
    // A single space counts as missing, just like an empty text, and a default QDateTime is an
    // invalid date. The last two cases pass: neither a date in 1850 nor a folder code without a
    // row is a fault to Validar.
    const Caso casos[] = {
        {" ", "", {}, " Código da pasta inválido !\n Movimentação inválida !\n Data Movimentação inválida !\n"},
        {"P1", " ", hoje, " Movimentação inválida !\n"},
        {"P1", "M1", {}, " Data Movimentação inválida !\n"},
        {"P1", "M1", QDateTime(QDate(1850, 5, 1), QTime(0, 0)), ""},
        {"NAO-EXISTE", "M1", hoje, ""},
    };
    for (const Caso& c : casos) {
        TTMovimentacoes m(db());
        m.setCodigo_Comp(QString::fromUtf8(c.pasta));
        m.CodMov = QString::fromUtf8(c.codMov);
        m.Data = c.data;
        // Starts with text in it, so a Validar that appended to the message, or left it alone on
        // success, would fail the comparison below.
        QString mensagem = "resto";
        EXPECT_EQ(m.Validar(mensagem), QByteArray(c.mensagem).isEmpty()) << c.pasta;
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
    }
}

TEST_P(TTMovimentacoesTest, ValueTextAndKeys)
{
    TTMovimentacoes m(db());
    // The comma is the decimal mark and the dot groups thousands, so "1.234,56" becomes 1234.56.
    // Negative, unreadable and empty texts become 0.
    const std::pair<const char*, double> valores[] = {{"12,50", 12.5}, {"1.234,56", 1234.56}, {"-3", 0}, {"abc", 0}, {"", 0}};
    for (const auto& [texto, valor] : valores) {
        m.setValorTexto(QString::fromUtf8(texto));
        EXPECT_DOUBLE_EQ(m.Valor, valor) << texto;
    }
    // Before any list is filled, and for kinds outside 0 to 4.
    EXPECT_EQ(m.SetKeyCombo("ab", TTMovimentacoes::Advogados), -1);
    EXPECT_EQ(m.GetKeyCombo(0, TTMovimentacoes::Advogados), QString());
    const QStringList advogados = chaves(m, TTMovimentacoes::Advogados);
    ASSERT_EQ(advogados, (QStringList{"ab", "CO"}));
    EXPECT_EQ(m.SetKeyCombo("ab", TTMovimentacoes::Advogados), 0);
    // The key is matched whole and by case: 'AB' and the prefix 'a' are both absent from the list
    // of "ab" and "CO", and give -1.
    EXPECT_EQ(m.SetKeyCombo("AB", TTMovimentacoes::Advogados), -1);
    EXPECT_EQ(m.SetKeyCombo("a", TTMovimentacoes::Advogados), -1);
    EXPECT_EQ(m.SetKeyCombo("ab", 7), -1);
    EXPECT_EQ(m.GetKeyCombo(-1, TTMovimentacoes::Advogados), QString());
    EXPECT_EQ(m.GetKeyCombo(1, 7), QString());
}

TEST_P(TTMovimentacoesTest, LawyerListsOfTheInstallationProfiles)
{
    // Two of the names exchange the correspondent 'CO' for the inactive 'AB'. The last one, a
    // known name with one more letter, gets the default list, so a name is not matched by its
    // beginning.
    const std::pair<const char*, QStringList> casos[] = {
        {"", {"ab", "CO"}}, {"Gorsk", {"ab", "AB"}}, {"Merrow", {"ab", "AB"}}, {"Gorskx", {"ab", "CO"}}};
    for (const auto& [instalacao, esperados] : casos) {
        core::datamGer().setInstalacao(QString::fromUtf8(instalacao));
        TTMovimentacoes m(db());
        QStringList obtidos = chaves(m, TTMovimentacoes::Advogados);
        EXPECT_EQ(obtidos, esperados) << instalacao;
    }
}

TEST_P(TTMovimentacoesTest, CurrentInstanceIsPreselected)
{
    TTMovimentacoes m(db());
    m.setCodigo_Comp("P1");
    QComboBox c;
    PreencheListaMovimentacao(&c, m, TTMovimentacoes::Instancias);
    // Both instances exist by now, but the folder has no distribution, and the list is built from
    // the folder's distributions.
    EXPECT_EQ(c.count(), 0);
    db().exec("INSERT INTO Rirod_Distribuicao (D_Codigo, Codigo_Comp, D_Codigo_Inst, D_Atual, D_Comarca) VALUES "
              "(1, 'P1', '1', 0, 'Santos'), (2, 'P1', '2', 0, 'Campinas')");
    PreencheListaMovimentacao(&c, m, TTMovimentacoes::Instancias);
    EXPECT_EQ(c.count(), 2);
    EXPECT_EQ(c.currentIndex(), -1); // no current instance: none selected
    db().exec("UPDATE Rirod_Distribuicao SET D_Atual = 1 WHERE D_Codigo = 2");
    PreencheListaMovimentacao(&c, m, TTMovimentacoes::Instancias);
    EXPECT_EQ(c.currentText(), "Segunda - Campinas");
    EXPECT_EQ(m.GetKeyCombo(c.currentIndex(), TTMovimentacoes::Instancias), "2");
}

TEST_P(TTMovimentacoesTest, StoredColumns)
{
    struct Caso {
        const char* pasta;
        int idPasta;
        const char* moeda;
    };
    const QVariant idP1 = db().scalar("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'");
    // The second code has no row in Rirod_Pastas, so the movement is stored with folder id 0 and
    // the currency falls back to R$.
    const Caso casos[] = {{"P1", idP1.toInt(), "US$"}, {"CRM:C1", 0, "R$"}};
    for (const Caso& c : casos) {
        TTMovimentacoes m(db());
        m.setCodigo_Comp(c.pasta);
        EXPECT_EQ(m.pasta().moeda, c.moeda);
        m.CodMov = "M1";
        m.Data = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
        m.Prazo_origem = 42;
        m.setValorTexto("-10");
        ASSERT_TRUE(m.Salvar());
        db::Query q = db().select("SELECT * FROM Rirod_ProcMov WHERE Ident = :i", {{"i", m.identInserido()}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value("id_pasta").toInt(), c.idPasta);
        // Null and text are checked apart because toString() gives an empty text for NULL as well;
        // the column has to hold an empty string.
        EXPECT_FALSE(q.value("Documento").isNull());
        EXPECT_EQ(q.value("Documento").toString(), "");
        EXPECT_FALSE(q.value("Tribunal").isNull());
        EXPECT_EQ(q.value("MCliente").toInt(), 0);
        EXPECT_TRUE(q.value("codigo_hist_Pluvo").isNull());
        EXPECT_EQ(q.value("prazo_origem").toInt(), 42);
        EXPECT_EQ(q.value("M_Distribuicao").toInt(), 0);
        EXPECT_DOUBLE_EQ(q.value("Valor").toDouble(), 0);
    }
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(TTMovimentacoesTest);
