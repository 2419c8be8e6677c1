// The expense screen's edit start and save through its controls: another
// user's expense left alone, the status lock's warning, a row another
// connection changed meanwhile, and the document reminder of a new expense.
#include "core/serviceregistry.h"
#include "core/services/lancadorgedregistro.h"
#include "platform/ui/handlerguard.h"
#include "expenses/rules/debite.h"
#include "expenses/screens/paineldadosdebite.h"
#include "teladebitefixture.h"

#include <QCheckBox>

using namespace lavrix;

namespace {

// The document store as a test sees it: each opening kept, closed on demand.
class GedDeTeste final : public core::LancadorGedRegistro {
public:
    // Keeps the closing callback instead of running it, so a test can check what the screen does
    // before the document window closes and then trigger the closing itself.
    bool abre(QWidget*, const QString& dono, const QString& numero, std::function<void()> fechada) override
    {
        aberturas << dono + "/" + numero;
        // A later opening replaces the callback of the one before, so only the last window can be
        // closed from a test.
        fecha = std::move(fechada);
        return true;
    }
    QStringList aberturas;
    std::function<void()> fecha;
};

class GravacaoTelaDebiteTest : public test::TelaDebiteBase {
protected:
    // A skip or fatal failure in the base SetUp only returns from that method, so it is checked
    // again here before the database is used.
    void SetUp() override
    {
        TelaDebiteBase::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // AlertaInclusaoGED is set on this type. Tests that expect the document reminder save
        // their expense with TG.
        db().exec("INSERT INTO Rirod_TipoDebite (Codigo, Descricao, Status, AlertaInclusaoGED) VALUES ('TG', 'Custas', 'Ativo', 1)");
    }
    void TearDown() override
    {
        // The service registry outlives a single test, so the double is taken out here, even when
        // a test ended early on a failed assertion.
        core::installService<core::LancadorGedRegistro>(nullptr);
        TelaDebiteBase::TearDown();
    }
    // Writes straight to the table, past the screen, so it leaves no audit row and the counts in
    // auditoria() come from the screen alone. Quantidade is left out and reads back as 1.
    void debite(int numero, int status, const char* usuario = "U1")
    {
        db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, DebPago, Status, Usuario, Setor, TipoDeb, Obs) "
                  "VALUES (:n, 'C1', 'ANA', :d, 'N', :s, :u, 'S1', 'TG', 'Cópias')",
                  {{"n", numero}, {"d", QDate::currentDate().startOfDay()}, {"s", status}, {"u", usuario}});
    }
    // An edit started as a typing user starts it (a refusal ends quietly).
    static void edita(expenses::TForm_Debite* w)
    {
        // A refusal does not reach the caller, so tests recognise it by isEditing() staying false
        // and by the recorded prompts.
        ui::executa(w, [w] { w->registro().edit(); });
    }
    int auditoria(const char* operacao)
    {
        return db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TDebite' AND Operacao = :o", {{"o", operacao}}).toInt();
    }
};

TEST_P(GravacaoTelaDebiteTest, OutroUsuarioNadaAconteceEBloqueioAvisa)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('BloqueiaEdicaoDebite', 'V')");
    // The parameter row has no effect on the screen until the data module reloads its parameters,
    // so this follows the insert and comes before the screen opens.
    core::datamGer().AtualizarParametros();
    core::session().access = "P4D4R4E4";
    debite(1, 0, "U2");
    debite(2, 4);
    debite(3, 3);
    debite(4, 0);
    db().exec("UPDATE Rirod_Debite SET DebPago = 'S' WHERE Numero = 4");
    auto* w = abre();
    ASSERT_TRUE(w->registro().locate("Numero", 1));
    edita(w);
    EXPECT_FALSE(w->registro().isEditing());
    EXPECT_TRUE(prompts.records().isEmpty());

    ASSERT_TRUE(w->registro().locate("Numero", 2));
    edita(w);
    EXPECT_FALSE(w->registro().isEditing());
    EXPECT_EQ(prompts.lastText().toStdString(), "Atenção! O debite não pode ser alterado,\"Status\": Aguard.Documento\", verifique.");

    // A paid one refused from its "Não Cobrar" box: the box is put back.
    ASSERT_TRUE(w->registro().locate("Numero", 4));
    ASSERT_TRUE(w->dados->chkNaoCobrar->isEnabled());
    // The click itself flips the box before the edit is refused, so finding it unchecked
    // afterwards shows that the screen restored it.
    w->dados->chkNaoCobrar->click();
    EXPECT_FALSE(w->dados->chkNaoCobrar->isChecked());
    EXPECT_FALSE(w->registro().isEditing());
    // The caption for status 0 comes from the rule function, so the expected message follows the
    // status table instead of a fixed text.
    const QString caption = expenses::LegendaStatusDebite(core::datamGer().statusDebite(), 0);
    EXPECT_EQ(prompts.lastText().toStdString(),
              ("Atenção! O debite pago não pode ser alterado,\"Status: " + caption + "\", verifique.").toStdString());

    ASSERT_TRUE(w->registro().locate("Numero", 3));
    edita(w);
    EXPECT_TRUE(w->registro().isEditing());
    // The count covers every expense, so a total of 1 also shows that the three refused attempts
    // wrote no "Alterar" row.
    EXPECT_EQ(auditoria("Alterar"), 1);
    core::datamGer().AtualizarParametros();
}

TEST_P(GravacaoTelaDebiteTest, AlteracaoDeOutraConexaoAvisaENaoGrava)
{
    debite(1, 0);
    auto* w = abre();
    ASSERT_TRUE(w->registro().locate("Numero", 1));
    edita(w);
    ASSERT_TRUE(w->registro().isEditing());
    w->registro().setValue("Quantidade", 3);
    // The other write has to come after the edit has started, or the screen would already hold the
    // new row. It changes Obs while the screen changes Quantidade, so the conflict is found
    // although the two touch different columns.
    db::Database outra = secondConnection();
    outra.exec("UPDATE Rirod_Debite SET Obs = 'Cópias autenticadas' WHERE Numero = 1");
    ASSERT_TRUE(click(w, "BtGravar"));
    EXPECT_TRUE(w->registro().isEditing());
    const QString aviso = prompts.lastText();
    EXPECT_TRUE(aviso.startsWith("Este debite foi alterado por outro usuário e a sua alteração não será gravada. Clique no "
                                 "botão cancelar para recarregar as alterações."))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.contains("foi alterado por outro usuário.")) << aviso.toStdString();
    // The 3 typed on the screen did not reach the table, which still holds 1.
    EXPECT_EQ(db().scalar("SELECT Quantidade FROM Rirod_Debite WHERE Numero = 1").toDouble(), 1.0);
    EXPECT_EQ(auditoria("Gravar"), 0);
}

TEST_P(GravacaoTelaDebiteTest, LembreteDoGedUmaVezTambemPeloOk)
{
    // The test keeps its own shared pointer, so it can read the openings and run the callback
    // after handing the object to the registry.
    auto ged = std::make_shared<GedDeTeste>();
    core::installService<core::LancadorGedRegistro>(ged);
    auto* w = abre();
    ASSERT_TRUE(click(w, "BtInserir"));
    type(w, "edtCliente", "C1");
    type(w, "edtValorUnitAdv", "15");
    w->registro().setValue("TipoDeb", "TG");
    // Drops earlier prompts, because the check below compares the whole list and not just the last
    // text.
    prompts.clear();
    ASSERT_TRUE(click(w, "BtGravar"));
    const int numero = db().scalar("SELECT MAX(Numero) FROM Rirod_Debite").toInt();
    ASSERT_GT(numero, 0);
    EXPECT_EQ(prompts.texts(), QStringList({"*** ATENÇÃO ***\r\nFavor inserir o GED do debite."}));
    EXPECT_EQ(ged->aberturas, QStringList({"Debite/" + QString::number(numero)}));
    EXPECT_EQ(auditoria("Inserir"), 1);
    // The search follows the document window's close, on the saved expense.
    ASSERT_TRUE(ged->fecha);
    ged->fecha();
    EXPECT_EQ(w->registro().value("Numero").toInt(), numero);
    // An edit of it asks nothing.
    edita(w);
    prompts.clear();
    ASSERT_TRUE(click(w, "BtGravar"));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(ged->aberturas.size(), 1);
    EXPECT_EQ(auditoria("Gravar"), 1);

    // "&OK" saves a new expense and reminds of its document too.
    ASSERT_TRUE(click(w, "BtInserir"));
    type(w, "edtCliente", "C1");
    w->registro().setValue("TipoDeb", "TG");
    ASSERT_TRUE(click(w, "BtOk"));
    // One opening from the first save and one from this save. The edit in between added none.
    EXPECT_EQ(ged->aberturas.size(), 2);
    EXPECT_EQ(prompts.lastText().toStdString(), "*** ATENÇÃO ***\r\nFavor inserir o GED do debite.");
}

// Value-parameterised tests run only once their suite is instantiated, so a new TEST_P of this
// class needs nothing more than this line.
LAVRIX_INSTANTIATE_DB_TEST(GravacaoTelaDebiteTest);

} // namespace
