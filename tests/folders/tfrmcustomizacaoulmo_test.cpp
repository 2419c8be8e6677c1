// The composition of a folder's cause value (Ulmo-BH): the sum transferred
// to the folder with the row in one transaction, empty amounts stored as 0,
// "Cancelar" keeping the dialog, the rows following their folder; and the
// insurer text of an expense. On both engines.
#include "pastatest.h"

#include "core/routines/trocacodigo.h"
#include "core/services/registropasta.h"
#include "folders/record/exclusaopasta.h"
#include "folders/screen/tform_pastas.h"
#include "folders/screen/tfrmcustomizacaoulmo.h"
#include "platform/db/query.h"
#include "ui_common/screenregistry.h"

#include <QLineEdit>
#include <QPushButton>

using namespace lavrix;
using lavrix::test::PastaTest;

namespace {

// This key joins Codigo '00042' and Numero '000001' with a dash. The seeded folder, the dialog's
// opening call and the queries all use it, so they meet on the same folder.
const QString kPastaUlmo = QStringLiteral("00042-000001");

// A folder record that refuses its save (its own check failed).
class RegistroQueRecusa : public QWidget, public core::RegistroPasta {
public:
    // Holds the calls in the order they came. The test compares the whole list, so an extra,
    // missing or swapped call fails it.
    QStringList chamadas;
    QVariant campo(const QString& nome) const override
    {
        // Gives the folder key alone. Another field name gets an invalid QVariant, as an empty
        // field would.
        return nome == QLatin1String("Codigo_Comp") ? QVariant(kPastaUlmo) : QVariant();
    }
    // Reports that the folder is not being edited, which is why "edita" is expected ahead of the
    // field change in the call list.
    bool emEdicao() const override { return false; }
    void edita() override { chamadas << "edita"; }
    void defineCampo(const QString& nome, const QVariant& valor) override
    {
        // Passing the value through Currency gives one text form whatever type the variant holds:
        // 300 is logged as "ValorCausa=300.00".
        chamadas << nome + "=" + Currency::fromVariant(valor).toString();
    }
    bool grava(bool) override
    {
        chamadas << "grava";
        // Returning false is the refusal itself. The dialog must then keep its own row out of the
        // table and stay open for another try.
        return false;
    }
};

class CustomizacaoUlmoTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        // A skip or fatal failure in the base set-up returns from that function alone, so it has
        // to be tested here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // The dialog is created by name in abre(), so its name must be registered first.
        folders::RegistraCustomizacaoUlmo();
        // ValorCausa starts at 7, a value no test types. A test that must not transfer anything
        // can then expect exactly 7 afterwards.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, Status, StatusPrc, "
                  "ValorCausa) VALUES (:p, '00042', '000001', 'CLI', '01', 'Pasta', 'Ativa', 'Ativo', 7)",
                  {{"p", kPastaUlmo}});
    }
    // The dialog as the complement page opens it, over `pai`.
    folders::TfrmCustomizacaoUlmo* abre(QWidget* pai)
    {
        // `pai` is also how the dialog meets the folder record: the tests pass the folder screen,
        // the refusing record or null.
        auto* w = ui_common::createScreen("TfrmCustomizacaoUlmo", pai, "inicia(" + kPastaUlmo + ")");
        auto* d = qobject_cast<folders::TfrmCustomizacaoUlmo*>(w);
        // EXPECT records the failure but goes on, so the callers check the returned pointer again
        // with ASSERT before using it.
        EXPECT_NE(d, nullptr);
        return show(d);
    }
    Currency valorCausa()
    {
        // Reads the stored column, not the screen, so it shows what was really written.
        return Currency::fromVariant(scalar("SELECT ValorCausa FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", kPastaUlmo}}));
    }
    // Counts the rows of every folder. A test that needs the rows of one folder adds its own
    // condition.
    qint64 linhas() { return conta("SELECT COUNT(*) FROM Rirod_Customizacoes_Ulmo"); }
};

TEST_P(CustomizacaoUlmoTest, TransfersTheSumToTheFolderWithEmptyAmountsStoredAsZero)
{
    struct Caso {
        const char* nome;
        bool sobreATelaDePastas;
    };
    // The stored result must be the same on both routes. The first case can also look at the open
    // folder screen, the second has none.
    for (const Caso c : {Caso{"sobre a tela de pastas", true}, Caso{"aberta sem a pasta na tela", false}}) {
        SCOPED_TRACE(c.nome);
        // Each round must begin without a row and with the value back at 7. A row left by the
        // first round would be loaded by the second, and the dialog would not open on a new one.
        db().exec("DELETE FROM Rirod_Customizacoes_Ulmo");
        db().exec("UPDATE Rirod_Pastas SET ValorCausa = 7");
        folders::TForm_Pastas* tela = nullptr;
        if (c.sobreATelaDePastas) {
            tela = show(new folders::TForm_Pastas);
            tela->abreext(kPastaUlmo);
            // Stops here if the screen did not reach the folder, because the checks on its fields
            // below would then mean nothing.
            ASSERT_EQ(tela->campo("Codigo_Comp").toString(), kPastaUlmo);
        }
        auto* d = abre(tela);
        ASSERT_NE(d, nullptr);
        // A folder without its row starts a new one.
        EXPECT_TRUE(isEnabled(d, "btnGravar"));
        // The amounts mix formatted and plain typing. 1.000,00 + 100 + 50 gives 1.150,00, while
        // the two free amounts stay untouched to test how empty ones are stored.
        type(d, "edtPrincipal", "1.000,00");
        type(d, "edtMulta", "100");
        type(d, "edtJuros", "50");
        type(d, "edtNomeLivre1", "Honorários");
        ASSERT_TRUE(click(d, "chkCorrecao2"));
        // The sum is checked before saving, so it must follow the typing and not the save.
        EXPECT_EQ(find<QLineEdit>(d, "edtValorEnvolvido")->text(), "1.150,00");
        ASSERT_TRUE(click(d, "btnGravar"));
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), QDialog::Accepted);
        // The folder's 7 is replaced by the sum of the row, 1150, and not increased by it.
        EXPECT_EQ(valorCausa(), Currency(1150));
        db::Query q = db().select("SELECT * FROM Rirod_Customizacoes_Ulmo");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text("Ulmo_Codigo_Comp"), kPastaUlmo);
        EXPECT_EQ(q.money("Ulmo_VRPrincipal"), Currency(1000));
        EXPECT_EQ(q.money("Ulmo_VRJuros"), Currency(50));
        EXPECT_EQ(q.text("Ulmo_NoveVRLivre1"), "Honorários");
        // The box ticked above is number 2, so the loop expects 0, 1, 0, 0, 0. This catches a box
        // bound to a neighbouring column.
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(q.value(QStringLiteral("Ulmo_Chk%1").arg(i)).toInt(), i == 2 ? 1 : 0) << i;
        for (const char* vazio : {"Ulmo_VRLivre1", "Ulmo_VRLivre2"}) {
            // NULL is excluded apart from the amount, since the rule is that an empty amount is
            // stored as a real 0.
            EXPECT_FALSE(q.value(vazio).isNull()) << vazio;
            EXPECT_EQ(q.money(vazio), Currency()) << vazio;
        }
        // With the first next() true and this one false, the save wrote exactly one row.
        EXPECT_FALSE(q.next());
        if (tela) {
            // The folder screen must be out of editing and already show the new sum, without the
            // test reloading it.
            EXPECT_FALSE(tela->emEdicao());
            EXPECT_EQ(Currency::fromVariant(tela->campo("ValorCausa")), Currency(1150));
        }
        // Null in the second case, where delete does nothing. In the first it removes the screen
        // before the next round.
        delete tela;
    }
}

TEST_P(CustomizacaoUlmoTest, CancelarDiscardsTheChangesAndKeepsTheDialog)
{
    // The row is written directly, so the folder keeps its 7: the stored 1000 has not been
    // transferred by any save.
    db().exec("INSERT INTO Rirod_Customizacoes_Ulmo (Ulmo_Codigo_Comp, Ulmo_VRPrincipal, Ulmo_VRMulta, Ulmo_VRJuros, "
              "Ulmo_VRLivre1, Ulmo_VRLivre2) VALUES (:p, 1000, 0, 0, 0, 0)",
              {{"p", kPastaUlmo}});
    auto* d = abre(nullptr);
    ASSERT_NE(d, nullptr);
    // Only while the row is being edited.
    EXPECT_FALSE(isEnabled(d, "btnGravar"));
    // The sum is worked out from the stored row on opening, 1000 plus four zeros, before anything
    // is typed.
    EXPECT_EQ(find<QLineEdit>(d, "edtValorEnvolvido")->text(), "1.000,00");
    type(d, "edtPrincipal", "2000");
    EXPECT_EQ(find<QLineEdit>(d, "edtValorEnvolvido")->text(), "2.000,00");
    ASSERT_TRUE(click(d, "btnCancelar"));
    EXPECT_TRUE(d->isVisible());
    // Both the typed field and the derived sum must go back from 2.000,00 to 1.000,00. Restoring
    // one without the other would show a wrong total.
    EXPECT_EQ(find<QLineEdit>(d, "edtPrincipal")->text(), "1.000,00");
    EXPECT_EQ(find<QLineEdit>(d, "edtValorEnvolvido")->text(), "1.000,00");
    EXPECT_FALSE(isEnabled(d, "btnGravar"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Customizacoes_Ulmo WHERE Ulmo_VRPrincipal = 1000"), 1);
    // The folder value is still 7, so neither opening nor cancelling transfers the sum.
    EXPECT_EQ(valorCausa(), Currency(7));
}

TEST_P(CustomizacaoUlmoTest, ARefusedFolderSaveLeavesTheRowUnsaved)
{
    RegistroQueRecusa pasta;
    auto* d = abre(&pasta);
    ASSERT_NE(d, nullptr);
    type(d, "edtPrincipal", "300");
    ASSERT_TRUE(click(d, "btnGravar"));
    // The folder is put in editing, receives the sum and is saved, in that order. The refusal
    // comes from the last call.
    EXPECT_EQ(pasta.chamadas, (QStringList{"edita", "ValorCausa=300.00", "grava"}));
    // The refusal reaches the dialog's own row too: nothing is inserted, although 300 was typed
    // and the save was clicked.
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(valorCausa(), Currency(7));
    EXPECT_TRUE(d->isVisible());
    // The button stays enabled because the row is still being edited, so the user can try again.
    EXPECT_TRUE(isEnabled(d, "btnGravar"));
}

TEST_P(CustomizacaoUlmoTest, TheRowGoesWithItsFolder)
{
    // The second row belongs to another code. It must survive, which shows that the deletion goes
    // by folder.
    db().exec("INSERT INTO Rirod_Customizacoes_Ulmo (Ulmo_Codigo_Comp, Ulmo_VRPrincipal) VALUES (:p, 1), ('OUTRA', 2)",
              {{"p", kPastaUlmo}});
    folders::Tpastas& p = registro();
    p.abrePasta(kPastaUlmo);
    parametro("PermiteExcluirPastaComRegistro", true);
    // The answers are prepared before the call that asks, since Apagar() needs them while it runs.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(p.Apagar()) << prompts.lastText().toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Customizacoes_Ulmo WHERE Ulmo_Codigo_Comp = :p", {{"p", kPastaUlmo}}), 0);
    // One row is left in the whole table, that of 'OUTRA'.
    EXPECT_EQ(linhas(), 1);
}

TEST_P(CustomizacaoUlmoTest, TheRowFollowsARenumberedFolder)
{
    db().exec("INSERT INTO Rirod_Customizacoes_Ulmo (Ulmo_Codigo_Comp, Ulmo_VRPrincipal) VALUES (:p, 1)", {{"p", kPastaUlmo}});
    // The call names just the folder table and its key, yet the cause value row must move from
    // 00042-000001 to 00042-000009 with it.
    core::RenomeiaCodigoRegistro(db(), "Rirod_Pastas", "Codigo_Comp", kPastaUlmo, "00042-000009", 1);
    EXPECT_EQ(scalar("SELECT Ulmo_Codigo_Comp FROM Rirod_Customizacoes_Ulmo").toString(), "00042-000009");
}

// TEST_P bodies need an instantiation to get their parameter, so each parameterised fixture needs
// such a line.
LAVRIX_INSTANTIATE_DB_TEST(CustomizacaoUlmoTest);

// A plain TEST without the fixture: the function is called statically on a filled structure and
// needs no database.
TEST(IncluiDadosSeguradora, OnlyForUlmoFoldersWithAClaim)
{
    struct Caso {
        const char* perfil;
        const char* sinistro;
        QString esperado;
    };
    // The text begins with a carriage return and separates its parts with four spaces. A claim
    // made of blanks counts as none, and a profile other than the Ulmo ones gets no text even with
    // a claim.
    const Caso casos[] = {
        {"Ulmo-BH", "S9", "\rSinistro:S9    Ramo:Auto    Produto:Frota"},
        {"Ulmo-RC", "S9", "\rSinistro:S9    Ramo:Auto    Produto:Frota"},
        {"Ulmo-SP", "", ""},
        {"Ulmo-SP", "   ", ""},
        {"Merrow", "S9", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.perfil) + "/" + c.sinistro);
        folders::DadosLancamento d;
        d.sinistro = QString::fromLatin1(c.sinistro);
        // Line of business and product are filled in every case, so the profile and the claim
        // alone decide whether there is a text.
        d.ramo = "Auto";
        d.produto = "Frota";
        EXPECT_EQ(folders::TForm_Pastas::IncluiDadosSeguradora(d, QString::fromLatin1(c.perfil)), c.esperado);
    }
}

} // namespace
