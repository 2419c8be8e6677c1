// The register's "Itens" tab through its controls, on both engines: an item
// typed and saved totals and saves the invoice, its deletion clears the
// totals, a refused deletion keeps its receivable on the invoice; "Inserir
// CPR" refuses while the receivables screen edits a record and otherwise
// adds the chosen receivables through "Insere CPR".
#include "invoices/screens/painelitensnotaf.h"
#include "invoices/screens/painelpesquisanotaf.h"
#include "invoices/screens/tform_inscpr.h"
#include "invoices/screens/tfrm_nfse_cambio.h"
#include "invoices/screens/tform_notaf.h"

#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/edicaocpr.h"
#include "shell/onmodal.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>

using namespace lavrix;
using namespace lavrix::invoices;

namespace {
// Drives the items tab of the invoice register by typing and clicking, then reads the outcome
// mostly from the database tables. Each test starts from the fixture's single invoice '30' of unit
// U1, with a value of zero, and abre() brings the register up on it with the items tab in front.
// What a click changes is followed from the item row to the invoice totals, the linked receivable
// and the audit table. The small service class here is a switch: the tab asks it whether a
// receivable is being edited, and a test flips the answer.
class EdicaoCPRItens : public core::EdicaoCPR {
public:
    bool CPREmEdicao() override { return editando; }
    bool editando = false;
};
} // namespace

class ItensNotaFTela : public test::ScreenTest {
protected:
    // The base fixture goes first because the seeding needs its database. The access check, the
    // screen factory and the service set here live outside the fixture object, so TearDown has to
    // undo each of them or they would leak into the next test.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Grants each access request, so a disabled button in these tests comes from the screen's
        // state and not from a missing permission.
        core::setAccessCheck([](const QString&, bool) { return true; });
        ui_common::registerScreen("TForm_InsCPR", [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
            return new TForm_InsCPR(pai);
        });
        // The fixture keeps its own pointer to the installed service, which lets a test change the
        // answer after the screen is already open.
        edicao = std::make_shared<EdicaoCPRItens>();
        core::installService<core::EdicaoCPR>(edicao);
        // U1 has its own rates switched on: ISS 5 and PIS 1, the others 0. The tax figures in the
        // tests follow from these two, for example 15 and 3 on an invoice of 300. Client, entry
        // type and unit are the ones the receivables below refer to.
        db().execBatch(
            "INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaNFSePorUnidade', 'V');"
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, usar_aliquota_unidade, aliquota_iss_padrao, aliquota_irrf_padrao, "
            "aliquota_csll_padrao, aliquota_cofins_padrao, aliquota_pis_padrao, aliquota_inss_padrao) VALUES "
            "('U1', 'Matriz', 1, 5, 0, 0, 0, 1, 0);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Um', 'Um SA', 'Ativo', 'C');"
            "INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R');"
            "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Unidade, Valor, Status, Data) VALUES "
            "('30', 'C1', 'Um SA', 'U1', 0, 0, CURRENT_TIMESTAMP);");
        // Swaps in an empty parameter cache after the INSERT. A cache filled earlier would not
        // know UsaNFSePorUnidade.
        core::datamGer().parametros() = core::ParameterCache();
    }
    // Runs in the reverse order of SetUp, with the base class last, so the globals are cleared
    // while the fixture is still whole.
    void TearDown() override
    {
        core::installService<core::EdicaoCPR>(nullptr);
        ui_common::unregisterScreen("TForm_InsCPR");
        core::setAccessCheck({});
        ScreenTest::TearDown();
    }
    // The order matters: udata is unticked after inicia() and before Abre(), so the search runs
    // with the box in that state. The items tab is brought forward last, when the invoice is
    // already loaded.
    TForm_Notaf* abre()
    {
        auto* w = show(new TForm_Notaf);
        w->inicia();
        w->pesquisa->udata->setChecked(false);
        w->Abre();
        w->PageControl1->setCurrentWidget(w->itens);
        return w;
    }
    // Reads one column of invoice '30' straight from the table, so a check sees what was saved and
    // not what the screen still holds. The column name is pasted into the SQL text, since a name
    // cannot be bound; pass literals only.
    QVariant nota(const char* coluna) { return scalar(QString("SELECT %1 FROM Rirod_NotaF WHERE Numero = '30'").arg(coluna)); }
    std::shared_ptr<EdicaoCPRItens> edicao;
};

// Follows one item through insert, save and delete: 2 x 150 gives an item of 300, ISS at 5% gives
// 15 and PIS at 1% gives 3, and the deletion must take all of it back to zero.
TEST_P(ItensNotaFTela, ATypedItemTotalsTheInvoiceAndItsDeletionClearsIt)
{
    TForm_Notaf* w = abre();
    ASSERT_EQ(w->notas().recordCount(), 1);
    PainelItensNotaF* p = w->itens;
    // Insert and save exclude each other: before an item is started only insert is enabled, and
    // once it is started the two swap.
    EXPECT_TRUE(p->btnInserir->isEnabled());
    EXPECT_FALSE(p->btnGravar->isEnabled());
    ASSERT_TRUE(click(p, "btnInserirItem"));
    EXPECT_TRUE(p->btnGravar->isEnabled());
    EXPECT_FALSE(p->btnInserir->isEnabled());
    // The rate is already there before anything is typed, so it is filled in when the item is
    // created.
    EXPECT_EQ(Currency::fromVariant(p->itens().value("A_ISS")), Currency(5));  // the unit's rate
    type(p, "edtDescricao", "Parecer");
    type(p, "edtQuantidade", "2");
    type(p, "edtValorUnit", "150");
    ASSERT_TRUE(click(p, "btnGravarItem")) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(scalar("SELECT Valor FROM Rirod_NotaFDet WHERE Numero = '30'").toDouble(), 300.0);
    EXPECT_EQ(nota("Valor").toDouble(), 300.0) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(nota("Valor_ISS").toDouble(), 15.0);
    EXPECT_EQ(nota("Valor_PIS").toDouble(), 3.0);
    EXPECT_EQ(nota("modo_calc_impo").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TNFItem' AND Operacao = 'Inserir'").toInt(), 1);
    // The label shows the rate, 5,00, and not the amount of 15,00. Only the beginning is compared,
    // which leaves the other taxes free to follow.
    EXPECT_TRUE(w->itens->lblRetencoes->text().startsWith("Retenções :  ISS ( 5,00 )"));

    // The reply is queued before the click because the confirmation is asked while the click is
    // still running.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w->itens, "btnApagarItem"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NotaFDet").toInt(), 0);
    EXPECT_EQ(nota("Valor").toDouble(), 0.0);
    EXPECT_EQ(nota("Valor_ISS").toDouble(), 0.0);
    EXPECT_TRUE(w->itens->lblRetencoes->text().isEmpty());
}

// An item's text up to the column's 2000 characters is saved and read back
// whole on both engines; a longer one is refused before the save, never cut.
TEST_P(ItensNotaFTela, TheItemTextIsKeptWholeOrRefusedBeforeTheSave)
{
    TForm_Notaf* w = abre();
    PainelItensNotaF* p = w->itens;
    // The last two cases sit on either side of the limit: 2000 is the longest text accepted and
    // 2001 the shortest one refused.
    const struct {
        int tamanho;
        bool gravado;
    } casos[] = {{250, true}, {2000, true}, {2001, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho);
        // The repeated piece has 11 characters. For 250 that makes 250 / 11 + 1 = 23 pieces, or
        // 253 characters, cut to 250. None of the three lengths ends on the space, so trimming
        // could not change the size, and the accented letter makes a count in bytes differ from
        // one in characters.
        const QString texto = QString("Honorários ").repeated(c.tamanho / 11 + 1).left(c.tamanho);
        ASSERT_TRUE(click(p, "btnInserirItem"));
        type(p, "edtQuantidade", "1");
        type(p, "edtValorUnit", "10");
        type(p, "edtDescricao", texto);
        // Emptied before each save, so the checks on the prompts below concern this click alone.
        prompts.clear();
        click(p, "btnGravarItem");
        // Searching by the whole text proves that it was stored unchanged; a shortened copy would
        // not match and the count would be 0.
        const int gravados = scalar("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Descricao = :d", {{"d", texto}}).toInt();
        EXPECT_EQ(gravados, c.gravado ? 1 : 0) << prompts.texts().join(" / ").toStdString();
        if (c.gravado) {
            EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_NotaFDet WHERE Descricao = :d", {{"d", texto}}).toString().size(),
                      c.tamanho);
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" / ").toStdString();
        } else {
            EXPECT_EQ(prompts.lastText(), "A descrição do item da nota fiscal tem 2001 caracteres; o máximo é 2000. "
                                          "Resuma o texto antes de gravar.");
            // A refused item stays open for correction. It has to be cancelled here so that the
            // tab is left out of editing.
            EXPECT_TRUE(p->itens().isEditing());
            ASSERT_TRUE(click(p, "btnCancelaItem"));
        }
    }
    // Only the texts of 250 and 2000 characters are left; the cancelled item has written no row.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NotaFDet").toInt(), 2);
}

// Covers the refusal first and then the transfer of two receivables, 100 and 300, which must end
// as two items, a total of 400 and ISS of 20.
TEST_P(ItensNotaFTela, InsertingReceivablesThroughInsereCPR)
{
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Unidade, Centro, Status, Dt_Vencim, "
              "Moeda) VALUES ('FAT', 'R1', 'C1', 'R', 'HON', 100, 'U1', 'S1', 0, :d, 'R$'), "
              "('FAT', 'R2', 'C1', 'R', 'HON', 300, 'U1', 'S1', 2, :d, 'R$')",
              {{"d", QDate::currentDate().startOfDay()}});
    TForm_Notaf* w = abre();
    // Turned on after the register is open, so the tab has to ask the service at the moment of the
    // click.
    edicao->editando = true;
    ASSERT_TRUE(click(w->itens, "btnInserirCPR"));
    EXPECT_EQ(prompts.lastText(), "Você está com o cadastro de Contas a Pagar/Receber aberto. Para prosseguir, é necessário "
                                  "fechar a tela de CPR antes.");
    edicao->editando = false;
    // A modal dialog holds the click until it closes, so its handler has to be in place before the
    // button is pressed.
    test::OnModal<TForm_InsCPR> insere([&](TForm_InsCPR* d) {
        EXPECT_EQ(d->windowTitle(), "Insere CPR");
        EXPECT_EQ(d->cbStatus->currentText(), "Todos em Aberto");
        EXPECT_FALSE(d->btnTransferir->isEnabled());
        click(d, "btnTransferir");
        click(d, "btnProcura");
        // Inside the lambda a failed ASSERT leaves only the handler; the test itself goes on with
        // the checks that follow.
        ASSERT_EQ(d->gridCPR->rowCount(), 2);
        click(d, "btnTransferir");
        EXPECT_EQ(prompts.lastText(), "Nenhuma Conta foi selecionada.");
        // The second call adds to the selection instead of replacing it, as the two items counted
        // afterwards show.
        d->gridCPR->selectRow(1);
        d->gridCPR->selectRow(0);
        click(d, "btnTransferir");
    });
    prompts.clear();
    ASSERT_TRUE(click(w->itens, "btnInserirCPR"));
    EXPECT_EQ(insere.seen(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Numero = '30'").toInt(), 2);
    // scalar gives a single value, here that of the lowest codigo, so this fixes the order of the
    // two items: R2 comes before R1.
    EXPECT_EQ(scalar("SELECT NumDocCPR FROM Rirod_NotaFDet WHERE Numero = '30' ORDER BY codigo").toString(), "R2");
    // The transfer also writes the invoice number into both receivables, which is the link that
    // deleting an item has to release.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE NumNf = '30'").toInt(), 2);
    EXPECT_EQ(nota("Valor").toDouble(), 400.0) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(nota("Valor_ISS").toDouble(), 20.0);
    EXPECT_EQ(w->itens->itens().recordCount(), 2);
}

// A receivable of US$ 100 at a rate of 5 must become an item of 500, after passing through the
// exchange dialog.
TEST_P(ItensNotaFTela, ADollarReceivableIsConvertedIntoTheItemsOfThisInvoice)
{
    ui_common::registerScreen("TFrm_NFSe_Cambio", [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrm_NFSe_Cambio(pai);
    });
    // The one rate on file is from yesterday while the receivable falls due today; the 500
    // expected below shows that the earlier rate is used.
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'US$', 5)",
              {{"d", QDate::currentDate().addDays(-1).startOfDay()}});
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Unidade, Centro, Status, Dt_Vencim, "
              "Moeda) VALUES ('FAT', 'US1', 'C1', 'R', 'HON', 100, 'U1', 'S1', 0, :d, 'US$')",
              {{"d", QDate::currentDate().startOfDay()}});
    TForm_Notaf* w = abre();
    QList<qint64> convertidos;
    // Notes the identifiers in the first column before saving, so the test can tell which
    // receivables were offered for conversion. The reply is queued ahead of btnSalvar.
    test::OnModal<TFrm_NFSe_Cambio> cambio([&](TFrm_NFSe_Cambio* c) {
        for (int r = 0; r < c->gridCambio->rowCount(); ++r) convertidos << c->gridCambio->item(r, 0)->text().toLongLong();
        prompts.answer(ui::Answer::Yes);
        click(c, "btnSalvar");
    });
    test::OnModal<TForm_InsCPR> insere([&](TForm_InsCPR* d) {
        click(d, "btnProcura");
        d->gridCPR->selectRow(0);
        click(d, "btnTransferir");
    });
    ASSERT_TRUE(click(w->itens, "btnInserirCPR"));
    EXPECT_EQ(cambio.seen(), 1);
    // Comparing whole lists also proves that nothing else was offered: one row, and it is US1.
    EXPECT_EQ(convertidos, QList<qint64>({scalar("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Numdoc = 'US1'").toLongLong()}));
    EXPECT_EQ(scalar("SELECT Valor FROM Rirod_NotaFDet WHERE Numero = '30'").toDouble(), 500.0);
    // The value is converted, yet the item keeps the currency of its receivable.
    EXPECT_EQ(scalar("SELECT moeda FROM Rirod_NotaFDet WHERE Numero = '30'").toString(), "US$");
    EXPECT_EQ(nota("Valor").toDouble(), 500.0);
    ui_common::unregisterScreen("TFrm_NFSe_Cambio");
}

// A trigger makes the database itself refuse the deletion. Item, link and audit must then stay as
// they were, and the same deletion must go through once the trigger is gone.
TEST_P(ItensNotaFTela, ARefusedItemDeleteKeepsItsReceivableOnTheInvoice)
{
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Unidade, Centro, Status, Dt_Vencim, "
              "Moeda, NumNf) VALUES ('FAT', 'R1', 'C1', 'R', 'HON', 100, 'U1', 'S1', 0, :d, 'R$', '30')",
              {{"d", QDate::currentDate().startOfDay()}});
    // INSERT ... SELECT copies the Cpr_ident that the database gave to R1, so the item points at
    // the real receivable.
    db().exec("INSERT INTO Rirod_NotaFDet (Numero, Descricao, Quantidade, Valor_Unit, Valor, Cpr_Ident, TipoDocCPR, NumDocCPR) "
              "SELECT '30', 'Honorários', 1, 100, 100, Cpr_ident, 'FAT', 'R1' FROM Rirod_ContaPR WHERE Numdoc = 'R1'");
    // SQLite can raise the error inside the trigger body, while PostgreSQL needs a separate
    // trigger function, hence the two forms.
    if (engine() == db::Engine::SQLite) {
        db().exec("CREATE TRIGGER recusa_item BEFORE DELETE ON Rirod_NotaFDet BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    } else {
        db().execBatch("CREATE FUNCTION recusa_item() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'recusado'; END $$ "
                       "LANGUAGE plpgsql;"
                       "CREATE TRIGGER recusa_item BEFORE DELETE ON Rirod_NotaFDet FOR EACH ROW EXECUTE FUNCTION recusa_item();");
    }
    // Both helpers query again on each call, so the same check serves before and after the
    // successful deletion.
    const auto ligadas = [&] { return scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE NumNf = '30'").toInt(); };
    const auto apagadas = [&] {
        return scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TNFItem' AND Operacao = 'Apagar'").toInt();
    };
    TForm_Notaf* w = abre();
    ASSERT_EQ(w->itens->itens().recordCount(), 1);
    prompts.answer(ui::Answer::Yes);
    click(w->itens, "btnApagarItem");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Numero = '30'").toInt(), 1);
    // The link survives and no "Apagar" entry is written, so neither effect may outlive a deletion
    // that failed.
    EXPECT_EQ(ligadas(), 1);
    EXPECT_EQ(apagadas(), 0);
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(prompts.records().back().kind, ui::PromptKind::Error) << prompts.texts().join(" / ").toStdString();

    // PostgreSQL wants the table named when a trigger is dropped; SQLite's syntax has no place for
    // it.
    db().exec("DROP TRIGGER recusa_item" + QString(engine() == db::Engine::SQLite ? "" : " ON Rirod_NotaFDet"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w->itens, "btnApagarItem"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Numero = '30'").toInt(), 0);
    EXPECT_EQ(ligadas(), 0);
    EXPECT_EQ(apagadas(), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(ItensNotaFTela);
