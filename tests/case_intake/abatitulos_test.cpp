// The folder's "Títulos" tab through its controls, on both engines: the
// decision spread to the debtor's other titles only, an outcome cleared
// stored as null, the panels each decision shows, the return situation's
// fields, and the folder save marking every title filed.
#include "titulostest.h"

#include "case_intake/registercaseintake.h"
#include "case_intake/screens/abatitulos.h"
#include "folders/contextofalso.h"
#include "folders/pastatest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace lavrix;
using namespace lavrix::case_intake;
using lavrix::test::ContextoFalso;

namespace {

// All titles in these tests belong to this folder, whoever their debtor is, which is what the
// folder save test at the end counts on.
const char* const kPastaTitulos = "00042-000001";

// The folder starts with three titles: F1 and F2 share the default debtor, F3 belongs to D2. That
// is the smallest set that tells the current title, its sibling and a stranger apart.
class AbaTitulosTest : public test::PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        // The base SetUp may have skipped or failed, and then there is no folder or database to
        // fill.
        if (IsSkipped() || HasFatalFailure()) return;
        test::insereCadastrosTitulos(db());
        existente(kPastaTitulos);
        // No debtor is given, so this title and F2 get the same default one. The decision "00" and
        // mark 0 are starting values that a save has to change visibly.
        d1a = test::insereTitulo(db(), {.pasta = kPastaTitulos, .fatura = "F1", .exporta = 0, .ajuizamento = "00",
                                        .situacao = "AC"});
        d1b = test::insereTitulo(db(), {.pasta = kPastaTitulos, .fatura = "F2", .exporta = 0, .ajuizamento = "00",
                                        .situacao = "EX"});
        d2 = test::insereTitulo(db(), {.pasta = kPastaTitulos, .devedor = "D2", .nrDevedor = 20, .fatura = "F3",
                                       .exporta = 0, .ajuizamento = "00"});
        // Gives F1 values whose display differs from what is stored: 150.25 shows as "150,25",
        // 180.5 as "180,50", and the 'DA' code as its description.
        db().exec("UPDATE Rirod_Titulo SET ValNf = 150.25, VlAtu = 180.5, SituaCartao = 'DA', DtVctoTitulo = :d "
                  "WHERE Id_Titulo = :i",
                  {{"d", QDateTime(QDate(2024, 11, 30), QTime(0, 0))}, {"i", d1a}});
        // The context refers to the folder data set owned by the base fixture and supplies the
        // page the tab is built on, so it is created before the tab.
        contexto = std::make_unique<ContextoFalso>(*pastas);
        aba = new AbaTitulos(*contexto, contexto->pagina);
        // In Qt isVisible() is false while a parent is hidden, so the panel checks need the page
        // on screen.
        show(contexto->pagina);
        ASSERT_TRUE(contexto->carrega("Títulos"));
    }
    void TearDown() override
    {
        // Released before the base teardown, since it still refers to the folder data set.
        contexto.reset();
        PastaTest::TearDown();
    }
    QWidget* pagina() { return contexto->pagina; }
    // A column name cannot be a bound parameter, so it is put into the text; the id is bound.
    // Reading the table directly checks what was stored and not what the tab shows.
    QVariant coluna(const char* c, qint64 id)
    {
        return scalar(QString("SELECT %1 FROM Rirod_Titulo WHERE Id_Titulo = :i").arg(c), {{"i", id}});
    }
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so it
    // is emitted by hand to run the tab's handler.
    void escolhe(const char* combo, int indice)
    {
        auto* c = find<QComboBox>(pagina(), combo);
        c->setCurrentIndex(indice);
        emit c->activated(indice);
    }

    std::unique_ptr<ContextoFalso> contexto;
    AbaTitulos* aba = nullptr;
    qint64 d1a = 0, d1b = 0, d2 = 0;
};

// Files F1 and checks how far the decision travels. The decision and the mark reach both titles of
// the debtor, while the outcome stays with each title.
TEST_P(AbaTitulosTest, FilingGoesToTheSameDebtorsTitlesOnly)
{
    auto* grade = find<QTableWidget>(pagina(), "grdTitulos");
    ASSERT_EQ(grade->rowCount(), 3);
    EXPECT_EQ(grade->item(0, 0)->text(), "F1");
    EXPECT_EQ(grade->item(0, 1)->text(), "150,25");
    EXPECT_EQ(grade->item(0, 2)->text(), "180,50");
    EXPECT_EQ(grade->item(0, 3)->text(), "30/11/2024");
    EXPECT_EQ(find<QLineEdit>(pagina(), "edtCalcSituacao")->text(), "FAT. EM DBT. AUTOMÁTICO");
    // There is nothing to save until a control is changed; the button goes off again after the
    // save.
    EXPECT_FALSE(isEnabled(pagina(), "btnGravarTitulo"));

    // Index 1 is the decision stored as "03", as the cases below show.
    escolhe("cbxAjuizamento", 1);
    EXPECT_TRUE(find<QWidget>(pagina(), "pnlAjuizado")->isVisible());
    EXPECT_FALSE(find<QWidget>(pagina(), "pnlRetorno")->isVisible());
    EXPECT_TRUE(click(pagina(), "btnGravarTitulo"));
    EXPECT_FALSE(isEnabled(pagina(), "btnGravarTitulo"));
    struct Caso {
        const char* nome;
        qint64 id;
        const char* ajuizamento;
        int exporta;
    };
    // F2 changes although it was never selected, because it shares F1's debtor. F3 is in the same
    // folder but keeps "00" and 0.
    for (const Caso& c : {Caso{"saved", d1a, "03", 1}, Caso{"same debtor", d1b, "03", 1}, Caso{"other debtor", d2, "00", 0}}) {
        EXPECT_EQ(coluna("Ajuizamento", c.id).toString(), c.ajuizamento) << c.nome;
        EXPECT_EQ(coluna("exporta_titulo", c.id).toInt(), c.exporta) << c.nome;
    }
    // The outcome of the saved title stays; the sibling keeps its own.
    EXPECT_EQ(coluna("situacao_ajuizamento", d1a).toString(), "AC");
    EXPECT_EQ(coluna("situacao_ajuizamento", d1b).toString(), "EX");
    // Reloaded: the grid shows the stored values.
    EXPECT_EQ(find<QComboBox>(pagina(), "cbxAjuizamento")->currentIndex(), 1);
}

TEST_P(AbaTitulosTest, ClearedOutcomeIsStoredAsNullOnTheCurrentTitle)
{
    // There is no WHERE, so all three titles become filed; the outcomes stay as they were, "AC" on
    // F1 and "EX" on F2.
    db().exec("UPDATE Rirod_Titulo SET Ajuizamento = '03'");
    // The update went straight to the table, so the tab must load again before its controls can
    // show it.
    contexto->carrega("Títulos");
    EXPECT_EQ(find<QLineEdit>(pagina(), "edtSituacaoAjuizamento")->text(), "AC");
    EXPECT_EQ(find<QComboBox>(pagina(), "cbxSituacaoAjuizamento")->currentText(), "Acordo");
    EXPECT_TRUE(click(pagina(), "btnLimpaSituacao"));
    EXPECT_TRUE(find<QLineEdit>(pagina(), "edtSituacaoAjuizamento")->text().isEmpty());
    EXPECT_TRUE(click(pagina(), "btnGravarTitulo"));
    // An emptied field has to arrive as null and not as an empty text. F2's "EX" shows that
    // clearing, unlike a decision, is not spread to the debtor's other titles.
    EXPECT_TRUE(coluna("situacao_ajuizamento", d1a).isNull());
    EXPECT_EQ(coluna("situacao_ajuizamento", d1b).toString(), "EX");
    // Choosing "Extinção" writes its code beside it; "Cancelar" drops it.
    escolhe("cbxSituacaoAjuizamento", 1);
    EXPECT_EQ(find<QLineEdit>(pagina(), "edtSituacaoAjuizamento")->text(), "EX");
    EXPECT_TRUE(click(pagina(), "btnCancelarTitulo"));
    // Cancelling goes back to what was last saved, which is now the null outcome and not the "AC"
    // the test began with.
    EXPECT_TRUE(find<QLineEdit>(pagina(), "edtSituacaoAjuizamento")->text().isEmpty());
    EXPECT_TRUE(coluna("situacao_ajuizamento", d1a).isNull());
}

// A stored code the list does not offer must survive a save. With index -1 there is no decision to
// write, so "07" stays while the mark and the cleared outcome are still stored.
TEST_P(AbaTitulosTest, UnknownDecisionShowsNoPanelAndIsKeptOnSave)
{
    db().exec("UPDATE Rirod_Titulo SET Ajuizamento = '07' WHERE Id_Titulo = :i", {{"i", d1a}});
    contexto->carrega("Títulos");
    EXPECT_EQ(find<QComboBox>(pagina(), "cbxAjuizamento")->currentIndex(), -1);
    EXPECT_FALSE(find<QWidget>(pagina(), "pnlAjuizado")->isVisible());
    EXPECT_FALSE(find<QWidget>(pagina(), "pnlRetorno")->isVisible());
    // Saved without a decision (an outcome cleared): the stored one stays,
    // the mark goes up.
    aba->btnLimpaSituacaoClick();
    aba->btnGravarClick();
    EXPECT_EQ(coluna("Ajuizamento", d1a).toString(), "07");
    EXPECT_EQ(coluna("exporta_titulo", d1a).toInt(), 1);
    EXPECT_TRUE(coluna("situacao_ajuizamento", d1a).isNull());
}

// The panel's fields follow the return code of the selected title, so the test moves between a
// title with 83 and one with 82.
TEST_P(AbaTitulosTest, ReturnSituationShowsItsFields)
{
    // A date is stored here as well, so the date field hidden below shows that the code decides
    // and not an empty value.
    db().exec("UPDATE Rirod_Titulo SET TipoBaixa = 83, Dat_TipoBaixa = :d WHERE Id_Titulo = :i",
              {{"d", QDateTime(QDate(2025, 1, 2), QTime(0, 0))}, {"i", d1a}});
    db().exec("UPDATE Rirod_Titulo SET TipoBaixa = 82, Dat_TipoBaixa = :d, Val_Recebido = 99.9 WHERE Id_Titulo = :i",
              {{"d", QDateTime(QDate(2025, 1, 3), QTime(0, 0))}, {"i", d1b}});
    // Inserted last, F0 still sorts first by invoice and takes row 0. That moves F1 to row 1 and
    // F2 to row 2, so a row cannot be taken for insertion order.
    const int u = test::insereTitulo(db(), {.pasta = kPastaTitulos, .fatura = "F0"});
    (void)u;
    contexto->carrega("Títulos");
    auto* grade = find<QTableWidget>(pagina(), "grdTitulos");
    grade->setCurrentCell(1, 0); // F1
    EXPECT_TRUE(find<QWidget>(pagina(), "pnlRetorno")->isVisible());
    // The panel is shown but disabled: the return data can be read here and not changed.
    EXPECT_FALSE(find<QWidget>(pagina(), "pnlRetorno")->isEnabled());
    EXPECT_EQ(find<QLineEdit>(pagina(), "edtTipoBaixa")->text(), "83");
    EXPECT_EQ(find<QComboBox>(pagina(), "cbxTipoBaixa")->currentText(), "Fatura não arrecadada (prazo expirado)");
    EXPECT_FALSE(find<QWidget>(pagina(), "edtDatTipoBaixa")->isVisible());
    EXPECT_FALSE(find<QWidget>(pagina(), "edtValRecebido")->isVisible());
    grade->setCurrentCell(2, 0); // F2
    // With 82 the date gets the payment caption and the received value appears, 99.9 shown as
    // "99,90".
    EXPECT_EQ(find<QLabel>(pagina(), "lblDatTipoBaixa")->text(), "Data de pagamento:");
    EXPECT_EQ(find<QLineEdit>(pagina(), "edtDatTipoBaixa")->text(), "03/01/2025");
    EXPECT_TRUE(find<QWidget>(pagina(), "edtValRecebido")->isVisible());
    EXPECT_EQ(find<QLineEdit>(pagina(), "edtValRecebido")->text(), "99,90");
}

// The two addresses come from separate tables, joined to the title by the keys that the inserts
// return.
TEST_P(AbaTitulosTest, AddressesOfTheCurrentTitle)
{
    const QVariant uc = scalar("INSERT INTO Rirod_UnidadeConsumidora (NrUC, NomRua, NumRua, NomCidade, EstadoCidade, CEP) "
                               "VALUES (100, 'Rua das Flores', '12', 'Canoas', 'RS', '92000-000') RETURNING codigo_uc");
    const QVariant ee = scalar("INSERT INTO Rirod_EnderecoEntrega (NomRua, NrRua, NomCidade, Estado, Fone1) VALUES "
                               "('Av. Brasil', '500', 'Porto Alegre', 'RS', '51 3333-0000') RETURNING codigo_enderecoentrega");
    db().exec("UPDATE Rirod_Titulo SET Codigo_UC = :u, Codigo_EnderecoEntrega = :e WHERE Id_Titulo = :i",
              {{"u", uc}, {"e", ee}, {"i", d1a}});
    contexto->carrega("Títulos");
    EXPECT_EQ(find<QLineEdit>(pagina(), "edtUCNomRua")->text(), "Rua das Flores");
    EXPECT_EQ(find<QLineEdit>(pagina(), "edtUCCEP")->text(), "92000-000");
    EXPECT_EQ(find<QLineEdit>(pagina(), "edtEENomRua")->text(), "Av. Brasil");
    EXPECT_EQ(find<QLineEdit>(pagina(), "edtEEFone1")->text(), "51 3333-0000");
    // F2 has neither key, so moving to it must empty the fields; otherwise F1's address would seem
    // to be F2's.
    find<QTableWidget>(pagina(), "grdTitulos")->setCurrentCell(1, 0);
    EXPECT_TRUE(find<QLineEdit>(pagina(), "edtUCNomRua")->text().isEmpty());
}

// Saves the folder itself, not the tab. The debtor sets no limit here: F1, F2 and D2's F3 are all
// filed and marked, hence 3.
TEST_P(AbaTitulosTest, FolderSaveMarksEveryTitleFiled)
{
    // The registration comes before Gravar so that case intake takes part in the folder's save.
    registerCaseIntake();
    folders::Tpastas& p = *pastas;
    p.edit();
    p.setValue("Descricao", "Cobrança revista");
    ASSERT_TRUE(p.Gravar());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Titulo WHERE Ajuizamento = '03' AND exporta_titulo = 1"), 3);
}

LAVRIX_INSTANTIATE_DB_TEST(AbaTitulosTest);

} // namespace
