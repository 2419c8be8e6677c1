// Folder copy: the length rule and the refusals of the dialog, the copy
// service (court fields, lawsuits and movements, big client ids, the
// movement rules) and the one transaction of the copy and its link.
#include "platform/db/schema.h"
#include "core/serviceregistry.h"
#include "core/services/regrasmovimentacao.h"
#include "folders_quick/folder_copy/duplicapasta.h"
#include "folders_quick/folder_copy/tcopiapasta.h"
#include "partestest.h"
#include "platform/db/dberror.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace lavrix;
using folders_quick::PedidoDuplicacao;
using folders_quick::TCopiaPasta;

namespace {

// Counts the movements the rules saw, and can refuse them.
class RegrasContadas : public core::RegrasMovimentacao {
public:
    // Movement ids in the order the rules received them; the tests use the size as the number of
    // rule runs.
    QList<int> vistas;
    bool AplicaRegras(db::Database&, const core::MovimentacaoInserida& mov) override
    {
        vistas << mov.ident;
        return true;
    }
};

// Fixture with one client and one folder to copy. The tests reach the copy by two routes: pedido()
// builds a request for the service itself, and dialogo() opens the dialog on the same folder. The
// counting rules are installed for both.
class CopiaPastaTest : public test::ParteTest {
protected:
    void SetUp() override
    {
        ParteTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status, Short_code) VALUES "
                  "('CLI', 'Cliente', 'Cliente Ltda', 'C', 'Ativo', 'CLI')");
        // The court columns are filled on purpose, so a copy that must leave them empty can be
        // told from one that had nothing to copy.
        idPasta = db().scalar("INSERT INTO Rirod_Pastas (Codigo, Numero, Codigo_Comp, Cliente, Tribunal, UF, Comarca, NumPrc1, "
                              "Instancia, Varas, Descricao) VALUES ('CLI', '000001', 'CLI-000001', 'CLI', 'TRT2', 'SP', "
                              "'São Paulo', '100', '1', '3a', 'Reclamação') RETURNING id_pasta")
                      .toInt();
        regras = std::make_shared<RegrasContadas>();
        core::installService<core::RegrasMovimentacao>(regras);
    }
    void TearDown() override
    {
        // Removed before the base teardown so the next test does not inherit this counter.
        core::installService<core::RegrasMovimentacao>(nullptr);
        ParteTest::TearDown();
    }
    int cliente() { return scalar("SELECT id_cliente FROM Rirod_CliFor WHERE Codigo = 'CLI'").toInt(); }
    // Request to copy the seeded folder under a new number: "7" gives the full code "CLI-7". The
    // copy options keep the defaults of the struct, and a test turns on those it needs.
    PedidoDuplicacao pedido(const char* numero)
    {
        PedidoDuplicacao p;
        p.idCliente = cliente();
        p.idPasta = idPasta;
        p.codigo = "CLI";
        p.numero = numero;
        p.novoCodigoPasta = QStringLiteral("CLI-") + numero;
        return p;
    }
    // Opens the dialog on the seeded folder. Inicia hands over the original's code and id, which
    // the refusals and the copy depend on.
    TCopiaPasta* dialogo()
    {
        auto* w = show(new TCopiaPasta);
        ui_common::DadosCopiaPasta d;
        d.cliente = "CLI";
        d.codigoComp = "CLI-000001";
        d.idPasta = idPasta;
        d.nomeCliente = "Cliente Ltda";
        w->Inicia(d);
        return w;
    }
    int idPasta = 0;
    std::shared_ptr<RegrasContadas> regras;
};

TEST_P(CopiaPastaTest, CodeAndNumberHoldNineteenCharacters)
{
    TCopiaPasta* w = dialogo();
    // Code and number share 19 characters. Thirteen digits leave 19 - 13 = 6, so the code is cut
    // to ABCDEF, and those six in turn hold the number to 13.
    type(w, "edtNumero", "1234567890123");
    type(w, "edtCodigo", "ABCDEFGHIJ");
    EXPECT_EQ(w->edtCodigo->text(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(w->edtNumero->maxLength(), 13);
    type(w, "edtNumero", "123456789012345678");
    EXPECT_EQ(w->edtNumero->text().size(), 13);
    // With the number empty the shared limit would allow 19, but the code still stops at its own
    // maximum of 10.
    type(w, "edtNumero", "");
    type(w, "edtCodigo", "ABCDEFGHIJKL");
    EXPECT_EQ(w->edtCodigo->text(), QStringLiteral("ABCDEFGHIJ"));
}

TEST_P(CopiaPastaTest, RefusalsKeepTheDialogOpen)
{
    TCopiaPasta* w = dialogo();
    // The number is still empty, which triggers the first refusal. The next two steps fill it with
    // the original's number and then with one already in use.
    type(w, "edtCodigo", "CLI");
    click(w, "BtOk");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor preencher os campos Cliente, Código, Número e Código Final."));
    type(w, "edtNumero", "000001");
    click(w, "BtOk");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não é possivel copiar pasta com o mesmo número da pasta original."));
    // Inserted with the dialog already open, so the refusal shows that the check queries the
    // database when the button is clicked.
    db().exec("INSERT INTO Rirod_Pastas (Codigo, Numero, Codigo_Comp, Cliente) VALUES ('CLI', '2', 'CLI-2', 'CLI')");
    type(w, "edtNumero", "2");
    click(w, "BtOk");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("O número de pasta informado já existe na base de dados."));
    EXPECT_TRUE(w->isVisible());
    // The original and the row inserted above: no refused attempt left a copy behind.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pastas").toInt(), 2);
}

TEST_P(CopiaPastaTest, CopyWithoutLawsuitsLeavesTheCourtEmpty)
{
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, id_pasta, D_Tribunal) VALUES ('CLI-000001', :i, 'TRT2')",
              {{"i", idPasta}});
    // MAX(D_Codigo) picks the lawsuit inserted just before, tying the movement to a lawsuit that
    // will not be copied.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, id_pasta, CodMov, M_Distribuicao) "
              "VALUES ('CLI-000001', :i, 'M1', (SELECT MAX(D_Codigo) FROM Rirod_Distribuicao))",
              {{"i", idPasta}});
    PedidoDuplicacao p = pedido("7");
    // Movements are requested without lawsuits, the combination that leaves a copied movement with
    // no lawsuit to point to.
    p.movimentacoes = true;
    EXPECT_EQ(folders_quick::DuplicaPasta(db(), p, QDateTime::currentDateTime()), QStringLiteral("CLI-7"));
    db::Query q = db().select("SELECT * FROM Rirod_Pastas WHERE Codigo_Comp = 'CLI-7'");
    ASSERT_TRUE(q.next());
    // The court data goes with the lawsuits, so it is NULL in the copy, while ordinary fields such
    // as the description are kept.
    for (const char* c : {"Tribunal", "UF", "Comarca", "NumPrc1", "Instancia", "Varas"}) EXPECT_TRUE(q.isNull(c)) << c;
    EXPECT_EQ(q.text("Descricao"), QStringLiteral("Reclamação"));
    EXPECT_EQ(q.text("Numero"), QStringLiteral("7"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE Codigo_Comp = 'CLI-7'").toInt(), 0);
    // The link must be cleared: keeping the old id would tie the new folder's movement to a
    // lawsuit of the original.
    EXPECT_TRUE(scalar("SELECT M_Distribuicao FROM Rirod_ProcMov WHERE Codigo_Comp = 'CLI-7'").isNull());
    // The movement rules run for copied movements too, here once.
    EXPECT_EQ(regras->vistas.size(), 1);
}

TEST_P(CopiaPastaTest, MovementsFollowTheCopiesOfTheirLawsuits)
{
    QList<int> antigas;
    for (const char* t : {"TRT2", "TST"})
        antigas << db().scalar("INSERT INTO Rirod_Distribuicao (Codigo_Comp, id_pasta, D_Tribunal) VALUES ('CLI-000001', :i, :t) "
                               "RETURNING D_Codigo",
                               {{"i", idPasta}, {"t", t}})
                       .toInt();
    // The movements name the lawsuits out of order and one of them twice. Pairing by position, or
    // sending everything to one lawsuit, would give a different court list below.
    for (int d : {antigas[1], antigas[0], antigas[1]})
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, id_pasta, CodMov, M_Distribuicao) VALUES ('CLI-000001', :i, 'M1', :d)",
                  {{"i", idPasta}, {"d", d}});
    PedidoDuplicacao p = pedido("8");
    p.movimentacoes = p.distribuicoes = p.objetos = p.litisconsorcio = true;
    folders_quick::DuplicaPasta(db(), p, QDateTime::currentDateTime());
    // When the lawsuits are copied, the folder keeps its court, unlike in the copy without them.
    EXPECT_EQ(scalar("SELECT Tribunal FROM Rirod_Pastas WHERE Codigo_Comp = 'CLI-8'").toString(), "TRT2");
    // Each copied movement names the copy of its lawsuit, whose court it keeps.
    db::Query q = db().select("SELECT D.D_Tribunal, D.Codigo_Comp FROM Rirod_ProcMov M "
                              "JOIN Rirod_Distribuicao D ON D.D_Codigo = M.M_Distribuicao "
                              "WHERE M.Codigo_Comp = 'CLI-8' ORDER BY M.Ident");
    QStringList tribunais;
    while (q.next()) {
        EXPECT_EQ(q.text("Codigo_Comp"), "CLI-8");
        tribunais << q.text("D_Tribunal");
    }
    EXPECT_EQ(tribunais, QStringList({"TST", "TRT2", "TST"}));
    EXPECT_EQ(regras->vistas.size(), 3);
}

TEST_P(CopiaPastaTest, AClientAboveSmallIntegersKeepsItsId)
{
    // 40000 is above 32767, the largest signed 16-bit value, so the id would be damaged if it
    // passed through a small integer anywhere.
    db().exec("INSERT INTO Rirod_CliFor (id_cliente, Codigo, Nome, Razao, TipoCF, Status) VALUES (40000, 'BIG', 'Grande', "
              "'Grande SA', 'C', 'Ativo')");
    // The source is still the CLI folder; only the target client and code change, so this also
    // covers a copy to another client.
    PedidoDuplicacao p = pedido("9");
    p.idCliente = 40000;
    p.codigo = "BIG";
    p.novoCodigoPasta = "BIG-9";
    folders_quick::DuplicaPasta(db(), p, QDateTime::currentDateTime());
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_Pastas WHERE Codigo_Comp = 'BIG-9'").toString(), "BIG");
}

TEST_P(CopiaPastaTest, TheDialogCopiesLinksAndAudits)
{
    TCopiaPasta* w = dialogo();
    type(w, "edtCodigo", "CLI");
    type(w, "edtNumero", "5");
    // Asks for the link between the folders, in which the original is Principal and the copy is
    // Apenso.
    w->chkRelacionar->setChecked(true);
    ASSERT_TRUE(click(w, "BtOk"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Cópia da pasta CLI-000001 para CLI-5 foi realizada com sucesso."));
    EXPECT_EQ(scalar("SELECT Principal FROM Rirod_ProcLink WHERE Apenso = 'CLI-5'").toString(), "CLI-000001");
    // In the audit row par1 is the new code and par2 the one it was copied from.
    EXPECT_EQ(scalar("SELECT par2 FROM Rirod_AUDIT WHERE Arquivo = 'TPastas' AND Operacao = 'Copiar' AND par1 = 'CLI-5'")
                  .toString(),
              "CLI-000001");
}

TEST_P(CopiaPastaTest, AFailingLinkLeavesNoNewFolder)
{
    db::schema::dropObjectViews(db()); // the report views read the links
    // Without its table the link insert must fail, after the dialog's own checks have passed.
    db().exec("DROP TABLE Rirod_ProcLink");
    TCopiaPasta* w = dialogo();
    type(w, "edtCodigo", "CLI");
    type(w, "edtNumero", "6");
    w->chkRelacionar->setChecked(true);
    ASSERT_TRUE(click(w, "BtOk"));
    // Only the start is compared, because the text after it comes from the database error and can
    // differ between databases.
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Erro ao duplicar a pasta!\rErro: ")));
    // Copy and link share one transaction, so the failed link takes the new folder with it, and no
    // audit row claims a copy was made.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo_Comp = 'CLI-6'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Copiar'").toInt(), 0);
}

TEST_P(CopiaPastaTest, ACodeTakenMeanwhileIsRefusedByTheIndex)
{
    db().exec("INSERT INTO Rirod_Pastas (Codigo, Numero, Codigo_Comp, Cliente) VALUES ('CLI', '3', 'CLI-3', 'CLI')");
    try {
        // Calling the service directly skips the dialog's check for an existing number, as if
        // another user had taken the code between that check and the insert. The unique index is
        // then what refuses it.
        folders_quick::DuplicaPasta(db(), pedido("3"), QDateTime::currentDateTime());
        // Reached only when nothing was thrown; without it a successful duplicate would pass
        // through the try block unnoticed.
        FAIL() << "copied over an existing code";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::UniqueViolation);
    }
    // The original and the row that already held the code, with nothing added by the refused copy.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pastas").toInt(), 2);
}

// Supplies the parameters for the TEST_P cases above, which would otherwise never run.
LAVRIX_INSTANTIATE_DB_TEST(CopiaPastaTest);

} // namespace
