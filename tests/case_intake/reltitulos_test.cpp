// The two title-import reports on both engines, read back line by line:
// the client kept in the settings row and the remittance it proposes (1
// without a company row), prescription against the import date and today,
// 0 years, every import of the client, the folder line and the filing
// warning; the inconsistencies of every client for the number; closing
// hides the window and closes its client list.
#include "titulostest.h"

#include "case_intake/rules/relatoriostitulos.h"
#include "case_intake/screens/tfrmrelimportatitulo.h"
#include "case_intake/screens/tfrmrelinconsistencia.h"
#include "core/datamodule/tdatam_ger.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

using namespace lavrix;
using namespace lavrix::case_intake;

namespace {

// Fixture that never looks at a rendered page: the report hook set in SetUp turns each report into
// plain lines. titulos gains one entry per report shown, so it tells how often the hook ran, while
// linhas holds just the latest report.
class RelTitulosTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so
        // without this check the inserts would run with no usable database.
        if (IsSkipped() || HasFatalFailure()) return;
        // Opened before the screens are built and closed again by Fecha in TearDown.
        core::datamGer().Abre();
        test::insereCadastrosTitulos(db());
        // SEM has no row in rirod_empresatitulo, which is the case where import 1 is proposed. FOR
        // has type 'F' and must stay out of the client list, which therefore holds three names:
        // EMP, OUT and SEM.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES "
                  "('SEM', 'Sem Empresa', 'Sem Empresa Ltda', 'A', 'Ativo'), ('FOR', 'Fornecedor', 'Fornecedor', 'F', 'Ativo')");
        test::inserePastaTitulos(db(), "EMP-000001", "EMP");
        test::inserePastaTitulos(db(), "OUT-000001", "OUT");
        // The four titles differ in one respect each report has to handle: A1 and B2 share client
        // and import 3, C3 is the same client in import 2, and D4 is import 3 of another client.
        // insereTitulo gives them all the import date 15/01/2025, so A1 is six years overdue at
        // import and B2 only four.
        titulo("EMP-000001", "A1", 100, 3, QDate(2019, 1, 10), 0, "03");
        titulo("EMP-000001", "B2", 50, 3, QDate(2020, 12, 1), 1, "00");
        titulo("EMP-000001", "C3", 70, 2, QDate(2024, 1, 1), 1, "00");
        titulo("OUT-000001", "D4", 10, 3, QDate(2010, 1, 1), 0, "03");
        const QDateTime quando(QDate(2025, 1, 15), QTime(9, 30));
        // These rows carry no client, only the import number. Z9 has no title row at all, so the
        // report cannot depend on finding the title.
        db().exec("INSERT INTO rirod_titulo_incons (Codigo_ArquivoRemessa, NrFatura, NrUC, Descricao, Data) VALUES "
                  "(3, 'A1', 100, 'Endereço de entrega ausente', :d), (3, 'Z9', 900, 'Cliente de outra empresa', :d), "
                  "(2, 'C3', 70, 'Fatura repetida', :d)",
                  {{"d", quando}});
        // The lambda keeps this, so it is valid only while the fixture lives; TearDown has to
        // clear it.
        ui_common::setExibeRelatorio([this](report::Report& r, const QString& t) {
            titulos << t;
            linhas = r.prepare().lines();
        });
    }
    void TearDown() override
    {
        // Cleared first, before the base class tears down, so that no later report calls into a
        // destroyed fixture.
        ui_common::setExibeRelatorio({});
        ScreenTest::TearDown();
        core::datamGer().Fecha();
    }
    // insereTitulo does not set the import number, the due date or nova_pasta, so the row is
    // completed by its returned key.
    void titulo(const char* pasta, const char* fatura, int uc, int remessa, const QDate& vencimento, int novaPasta,
                const char* ajuizamento)
    {
        const qint64 id = test::insereTitulo(db(), {.pasta = pasta, .nrUC = uc, .fatura = fatura, .ajuizamento = ajuizamento});
        db().exec("UPDATE Rirod_Titulo SET Codigo_ArquivoRemessa = :r, DtVctoTitulo = :v, nova_pasta = :n WHERE Id_Titulo = :i",
                  {{"r", remessa}, {"v", QDateTime(vencimento, QTime(0, 0))}, {"n", novaPasta}, {"i", id}});
    }
    void escolhe(QWidget* w, const QString& cliente)
    {
        // findText gives -1 for a name that is not listed, and setCurrentIndex(-1) then clears the
        // selection instead of failing here.
        auto* c = find<QComboBox>(w, "cbxCliente");
        c->setCurrentIndex(c->findText(cliente));
    }
    // Substring match over the last report, so a text that occurs twice in one line still counts
    // once.
    QStringList com(const QString& texto) const { return linhas.filter(texto); }

    QStringList titulos, linhas;
};

TEST_P(RelTitulosTest, TheImportedTitlesOfTheClientWithTheirWarningsAndFolderLines)
{
    auto* w = show(new TfrmRelImportaTitulo);
    auto* clientes = find<QComboBox>(w, "cbxCliente");
    ASSERT_EQ(clientes->count(), 3);
    EXPECT_EQ(clientes->itemText(0), "Companhia Elétrica");
    EXPECT_EQ(find<QSpinBox>(w, "edtImportacao")->value(), 1);
    escolhe(w, "Companhia Elétrica");
    // The choice is stored as soon as the combo changes, before any preview.
    EXPECT_EQ(scalar("SELECT cliente_titulo FROM Rirod_Default_").toString(), "EMP");
    // 3 is the NumRemessa of the company row called Companhia Elétrica; before the choice the box
    // held 1.
    EXPECT_EQ(find<QSpinBox>(w, "edtImportacao")->value(), 3);

    ASSERT_TRUE(click(w, "btnPreview"));
    ASSERT_EQ(titulos, QStringList{"Relatório de Importação de Títulos"});
    EXPECT_FALSE(com("Listagem de Títulos Importados").isEmpty());
    EXPECT_FALSE(com("Pag. 1").isEmpty());
    // By consumer unit: B2 (50) before A1 (100); the other client's D4 and import 2's C3 left out.
    const QStringList ucs = com("UC:");
    ASSERT_EQ(ucs.size(), 2) << linhas.join('\n').toStdString();
    EXPECT_EQ(ucs[0], "UC: 50 Título: B2 Origem: ABC Importação: 3");
    EXPECT_EQ(ucs[1], "UC: 100 Título: A1 Origem: ABC Importação: 3");
    EXPECT_EQ(com("Fatura prescrita").size(), 1);
    // A1 was stored with nova_pasta 0 and filing code 03, B2 with 1 and 00: A1 gets the filing
    // warning and the "criada" wording, B2 the "adicionados" wording and no warning.
    EXPECT_EQ(com("Vencimento: 10/01/2019 Título Ajuizado Pasta EMP-000001 criada para a UC 100, Título A1.").size(), 1);
    EXPECT_EQ(com("Vencimento: 01/12/2020 UC 50, Título B2 adicionados à Pasta EMP-000001").size(), 1);

    // Today B2 is prescribed as well; with 0 years both are against the import date.
    find<QRadioButton>(w, "rbDataAtual")->setChecked(true);
    ASSERT_TRUE(click(w, "btnPreview"));
    EXPECT_EQ(com("Fatura prescrita").size(), 2);
    // Back to the import date, so that the second match below comes from the 0 years and not from
    // today's date.
    find<QRadioButton>(w, "rbDataImportacao")->setChecked(true);
    find<QSpinBox>(w, "edtPrescreve")->setValue(0);
    ASSERT_TRUE(click(w, "btnPreview"));
    EXPECT_EQ(com("Fatura prescrita").size(), 2);

    // Every import of the client, by bill number.
    find<QCheckBox>(w, "chbTodas")->setChecked(true);
    EXPECT_FALSE(find<QSpinBox>(w, "edtImportacao")->isEnabled());
    find<QComboBox>(w, "cbxOrdem")->setCurrentIndex(1);
    ASSERT_TRUE(click(w, "btnPreview"));
    const QStringList todas = com("UC:");
    ASSERT_EQ(todas.size(), 3);
    // By consumer unit C3 (70) would stand between 50 and 100; its last place shows that the order
    // by bill number is in force.
    EXPECT_TRUE(todas[2].startsWith("UC: 70 Título: C3"));
}

TEST_P(RelTitulosTest, AClientWithoutCompanyProposesOneAndTheChoiceIsKeptAfterClosing)
{
    auto* w = show(new TfrmRelImportaTitulo);
    escolhe(w, "Sem Empresa");
    EXPECT_EQ(find<QSpinBox>(w, "edtImportacao")->value(), 1);
    ASSERT_TRUE(click(w, "btnPreview"));
    // SEM has no titles, so the prompt replaces the report and the hook is never called.
    EXPECT_EQ(prompts.lastText(), "Não existem dados para os parâmetros informados.");
    EXPECT_TRUE(titulos.isEmpty());

    // close() returns false because the window refuses the close event and hides itself, so the
    // same object can be shown again.
    EXPECT_FALSE(w->close());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(find<QComboBox>(w, "cbxCliente")->count(), 0);
    core::datamGer().RefreshSistema();
    w->show();
    // The combo was emptied by the close, so the name can only come back from the stored choice.
    EXPECT_EQ(find<QComboBox>(w, "cbxCliente")->currentText(), "Sem Empresa");
}

TEST_P(RelTitulosTest, TheInconsistenciesOfEveryClientForTheNumber)
{
    auto* w = show(new TfrmRelInconsistencia);
    escolhe(w, "Companhia Elétrica");
    ASSERT_TRUE(click(w, "btnPreview"));
    ASSERT_EQ(titulos, QStringList{"Relatório de Inconsistências - Importação de Títulos"});
    EXPECT_FALSE(com("Listagem de Inconsistências em Títulos Importados").isEmpty());
    const QStringList ucs = com("UC:");
    ASSERT_EQ(ucs.size(), 2) << linhas.join('\n').toStdString();
    EXPECT_EQ(ucs[0], "UC: 100 Título: A1 Importação: 3 Data: 15/01/2025, 09:30");
    EXPECT_EQ(ucs[1], "UC: 900 Título: Z9 Importação: 3 Data: 15/01/2025, 09:30");
    EXPECT_EQ(com("Cliente de outra empresa").size(), 1);

    // No row has import 7. titulos is emptied first so that an entry left by the earlier preview
    // cannot hide a report that should not appear.
    find<QSpinBox>(w, "edtImportacao")->setValue(7);
    titulos.clear();
    ASSERT_TRUE(click(w, "btnPreview"));
    EXPECT_EQ(prompts.lastText(), "Não existem inconsistências para os parâmetros informados.");
    EXPECT_TRUE(titulos.isEmpty());
    find<QCheckBox>(w, "chbTodas")->setChecked(true);
    ASSERT_TRUE(click(w, "btnPreview"));
    // The box still says 7, yet all three rows come out: the check box overrides the number.
    EXPECT_EQ(com("UC:").size(), 3);
}

TEST(RelTitulosRegras, PrescriptionAndFolderLine)
{
    // Five years from 10/01/2020 end on 10/01/2025. That day itself is still within the term and
    // the next one is past it, so the comparison is strict.
    EXPECT_EQ(PrescricaoTitulo(QDate(2020, 1, 10), 5, QDate(2025, 1, 11)), "Fatura prescrita");
    EXPECT_EQ(PrescricaoTitulo(QDate(2020, 1, 10), 5, QDate(2025, 1, 10)), "");
    // Even with 0 years a bill that falls due after the reference day is not prescribed; a missing
    // due date never is.
    EXPECT_EQ(PrescricaoTitulo(QDate(2020, 1, 10), 0, QDate(2020, 1, 9)), "");
    EXPECT_EQ(PrescricaoTitulo(QDate(), 0, QDate(2020, 1, 9)), "");
    EXPECT_EQ(RemessaProposta(std::nullopt), 1);
    // Only a missing company row gives 1; a stored 0 is kept as it is.
    EXPECT_EQ(RemessaProposta(0), 0);
}

LAVRIX_INSTANTIATE_DB_TEST(RelTitulosTest);

} // namespace
