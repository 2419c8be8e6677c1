// The listing's layouts over a small ledger, read from the page model:
// captions, filter summary, titles per kind and installation, group breaks
// and the partial-payments sum, payables' amounts in red; the advanced
// exporter's workbook read back by openpyxl.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "finance_reports/reports/layoutslistagemcpr.h"
#include "finance_reports/screens/trel_cpr1.h"
#include "platform/ui/prompt.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/tfrm_cxgrid_export.h"
#include "ui_common/reports/relatorios.h"

#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

// Each test starts from four March 2026 records: a payable of 300 with 100 paid, and receivables
// of 250, 50 and 100, the last with 90 paid. With payables counted as negative they give the
// totals looked for below: value 250 + 50 + 100 - 300 = 100, paid 90 - 100 = -10, still open 110.
// Changing one amount here moves the expected lines of several cases.
class LayoutsListagemCprTest : public DbTest {
protected:
    // The base set-up comes first because db() is used right after it. The same connection becomes
    // the session's, since TRel_CPR1 is handed no database when the tests call it.
    void SetUp() override
    {
        DbTest::SetUp();
        core::setDatabase(db());
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Setor Um')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('HON', 'Honorários', 'R', 'F'), "
                  "('DESP', 'Despesas', 'P', 'V')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) VALUES ('C1', 'Um', 'Cliente Um', 'C'), "
                  "('F1', 'Forn', 'Fornecedor Um', 'F')");
        reg("10", "P", "DESP", "F1", 3, "300", "100", 5);
        reg("11", "R", "HON", "C1", 0, "250", "0", 5);
        reg("12", "R", "HON", "C1", 0, "50", "0", 6);
        reg("13", "R", "HON", "C1", 4, "100", "90", 7);
        // The payment copies the generated Cpr_ident from record 13, so that record has to be
        // inserted first: with no match the SELECT yields no row and the payment would be missing
        // without an error. Its 90 agrees with the record's Valor_pg.
        db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, Dt_baixa, "
                  "Portador, Ident_Cpr, moeda) SELECT 'BX', '1', 'C1', 'R', 'FAT', '13', 'HON', 90, 'S1', :d, 'B1', Cpr_ident, 'R$' "
                  "FROM Rirod_ContaPR WHERE Numdoc = '13'",
                  {{"d", QDate(2026, 3, 7).startOfDay()}});
    }
    // Undoes SetUp in reverse: the session's handle is replaced by an empty one before the base
    // class tears down.
    void TearDown() override
    {
        core::setDatabase(db::Database());
        DbTest::TearDown();
    }
    // One day serves as due, acceptance and scheduled date, which is why the printed rows repeat
    // 05/03/26 three times. The result of Currency::parse is dereferenced directly, so each amount
    // must be a valid number.
    void reg(const char* n, const char* tipo, const char* lan, const char* cli, int status, const char* valor, const char* pago, int dia)
    {
        db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Valor, Valor_pg, Centro, Dt_Vencim, "
                  "Dt_aceite, Dt_Progr, Moeda) VALUES ('FAT', :n, :c, :t, :l, :s, :v, :p, 'S1', :d, :d, :d, 'R$')",
                  {{"n", n}, {"c", cli}, {"t", tipo}, {"l", lan}, {"s", status}, {"v", Currency::parse(QString::fromLatin1(valor))->toVariant()},
                   {"p", Currency::parse(QString::fromLatin1(pago))->toVariant()}, {"d", QDate(2026, 3, dia).startOfDay()}});
    }
    // The period is held twice, as dates and as the texts DataI and DataF. The heading expected
    // below shows the same two days, so change both forms together.
    FiltroFinanceiro filtro()
    {
        FiltroFinanceiro f;
        f.FiltroDataIni = QDate(2026, 3, 1).startOfDay();
        f.FiltroDataFim = QDate(2026, 3, 31).startOfDay();
        f.DataI = QStringLiteral("01/03/2026");
        f.DataF = QStringLiteral("31/03/2026");
        return f;
    }
    report::Document documento(const FiltroFinanceiro& f, LayoutListagemCpr layout, const QString& perfil = {})
    {
        // The profile is shared state and stays set after the return. Each call sets it again, an
        // empty one included, so a case does not inherit the profile of the case before.
        core::datamGer().setInstalacao(perfil);
        TRel_CPR1 r;
        const ImpressaoListagemCpr p = r.prepara(f, layout);
        return montaLayoutCpr(layout, p)->prepare();
    }
};

TEST_P(LayoutsListagemCprTest, LayoutsPrintTheirCaptionsTitlesGroupsAndTotals)
{
    // How the less obvious figures arise: by due date, 5 March holds -300 and 250, so value -50,
    // paid -100 and open -200 + 250 = 50. By launch type, HON adds 250 + 50 + 100 = 400, paid 90,
    // open 310. StatusBox 4 leaves record 13 alone, whose first total is the 90 paid with
    // cbBaixaParcial and its value of 100 without.
    const struct {
        const char* caso;
        LayoutListagemCpr layout;
        std::function<void(FiltroFinanceiro&)> ajusta;
        // An empty profile gives the standard texts. Yelvar and Tobrin run with the same filter
        // and differ in the title alone because of this field.
        const char* perfil;
        QStringList linhas; // each must be a printed line, in this order
    } casos[] = {
        {"standard, all", LayoutListagemCpr::relatoC, [](FiltroFinanceiro&) {}, "",
         {"Relação de Contas", "Data de Vencimento Inicio : 01/03/2026 Fim : 31/03/2026",
          "Custo : Todos   Tipo : Todos   Local : Todos   Clientes : Todos",
          "Tipo Número Cliente / Fornecedor / Banco Vencto. Progr. Compet. Valor Or. Baixado Valor Atual Status Dt. Baixa",
          "FAT 10 Fornecedor Um 05/03/26 05/03/26 05/03/26 -300,00 -100,00 -200,00 Baixado Parc.",
          "FAT 11 Cliente Um 05/03/26 05/03/26 05/03/26 250,00 0,00 250,00 Aguard. Dep.", "100,00 -10,00 110,00"}},
        {"Velden's totals count each record once", LayoutListagemCpr::relatoC, [](FiltroFinanceiro&) {}, "Velden",
         {"100,00 -10,00 110,00"}},
        {"settled rows add their payment in the partial mode", LayoutListagemCpr::relatoC,
         [](FiltroFinanceiro& f) { f.cbBaixaParcial = true; f.StatusBox = 4; }, "", {"90,00 90,00 10,00"}},
        {"and their value otherwise", LayoutListagemCpr::relatoC, [](FiltroFinanceiro& f) { f.StatusBox = 4; }, "",
         {"100,00 90,00 10,00"}},
        {"payables title and withheld columns", LayoutListagemCpr::relatoC,
         [](FiltroFinanceiro& f) { f.tipobox = 1; f.Checkirrf = true; }, "",
         {"Relação de Contas - Débitos", "Tipo Número Cliente / Fornecedor / Banco Vencto. Valor Tot Retenção Líquido Baixado Valor Atual Status Dt. Baixa"}},
        {"Yelvar's receivables", LayoutListagemCpr::relatoC, [](FiltroFinanceiro& f) { f.tipobox = 2; }, "Yelvar",
         {"RECEBIMENTOS - Créditos"}},
        {"Tobrin", LayoutListagemCpr::relatoC, [](FiltroFinanceiro& f) { f.tipobox = 2; }, "Tobrin",
         {"Relatório Analítico de Despesas/Receitas"}},
        {"subtotals by due date", LayoutListagemCpr::relatoC, [](FiltroFinanceiro& f) { f.Subgroup = 1; }, "",
         {"Sub-Total do grupo : 05/03/26 -50,00 -100,00 50,00", "Sub-Total do grupo : 06/03/26 50,00 0,00 50,00"}},
        {"subtotals by launch type code", LayoutListagemCpr::relatoC, [](FiltroFinanceiro& f) { f.Subgroup = 1; f.OrdemBox = 10; }, "",
         {"Sub-Total do grupo : DESP -300,00 -100,00 -200,00", "Sub-Total do grupo : HON 400,00 90,00 310,00"}},
        {"discounts", LayoutListagemCpr::relComDescontos, [](FiltroFinanceiro&) {}, "",
         {"Tipo Número Cliente / Fornecedor / Banco Vencto. Progr. Compet. Valor Or. Desc. Com. Vl.Fatura Retenções Vl. Liberado "
          "Desc. Fin. Vl.Pago Valor Atual Status Dt. Baixa"}},
        {"customer layout", LayoutListagemCpr::RelHarbelt, [](FiltroFinanceiro& f) { f.tipobox = 1; }, "Quelvo",
         {"Relatório de Contas a Pagar", "Tipo Número Unidade Cliente / Fornecedor SC Grupo Tipo Lan. Vencim. Dt. Baixa Valor Or. "
                                         "Baixado Valor Atual Descrição"}},
        {"plain columns", LayoutListagemCpr::qrCPRExcel, [](FiltroFinanceiro&) {}, "",
         {"Tipo Número Cliente/Fornecedor Vencimento Programação Aceite Valor Or. Valor Pago Valor Atual Centro Tipo Lançamento "
          "Status Nota Fiscal Obs"}},
    };
    for (const auto& k : casos) {
        // A new filter per case keeps one case's adjustment out of the next.
        FiltroFinanceiro f = filtro();
        k.ajusta(f);
        const QStringList impressas = documento(f, k.layout, QString::fromLatin1(k.perfil)).lines();
        int de = 0;
        for (const QString& esperada : k.linhas) {
            // The comparison is on the whole line, spacing included, and starts at de, so a line
            // printed before the previous match does not count.
            const int i = impressas.indexOf(esperada, de);
            EXPECT_GE(i, 0) << k.caso << ": " << esperada.toStdString() << "\n" << impressas.join("\n").toStdString();
            // The position moves only after a hit. Taking it from -1 would send the next search
            // back to the top and lose the order check for the remaining lines.
            if (i >= 0) de = i + 1;
        }
    }
}

TEST_P(LayoutsListagemCprTest, PayablesPrintRedAndTheDiscountLayoutHasNoColours)
{
    // Returns the colour of the first text item that reads exactly texto. When there is none the
    // result is an invalid QColor, which equals neither red nor black, so a missing amount fails
    // the test too.
    const auto cor = [&](LayoutListagemCpr l, const QString& texto) {
        // The temporary document lives for the whole loop because its pages member is bound
        // directly. Reaching the pages through a function that returns a reference would not give
        // that guarantee.
        for (const report::Page& p : documento(filtro(), l).pages)
            for (const report::Item& i : p.items)
                if (const auto* t = std::get_if<report::TextItem>(&i); t && t->text == texto) return t->color;
        return QColor();
    };
    EXPECT_EQ(cor(LayoutListagemCpr::relatoC, QStringLiteral("-300,00")), QColor(Qt::red));
    EXPECT_EQ(cor(LayoutListagemCpr::relatoC, QStringLiteral("250,00")), QColor(Qt::black));
    // This layout prints the payable of 300 without its minus sign, so the text searched for
    // differs from the one above.
    EXPECT_EQ(cor(LayoutListagemCpr::relComDescontos, QStringLiteral("300,00")), QColor(Qt::black));
}

TEST_P(LayoutsListagemCprTest, TheAdvancedExporterWritesTheFourteenColumns)
{
    // Clears the profile that an earlier documento() call may have left behind.
    core::datamGer().setInstalacao({});
    TRel_CPR1 r;
    const ImpressaoListagemCpr p = r.prepara(filtro(), LayoutListagemCpr::qrCPRExcel);
    ModeloListagemCpr modelo(p.linhas);
    // The window is given the address of modelo, so the model is declared first and destroyed
    // after it.
    ui_common::TFrm_cxGrid_Export janela;
    janela.Inicia(QStringLiteral("qrCPRExcel"), &modelo, QStringLiteral("CPRSource"), {}, TRel_CPR1::camposExportador());
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("cpr.xlsx"));
    ui_common::exportGrid(janela.grid(), xlsx, ui_common::ExportFormat::Xlsx);
    QProcess py;
    // The script prints one line per sheet row and each cell as type:value, joined by |. A date or
    // amount written as text would therefore show up as str and fail the checks below.
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"), QStringLiteral("import openpyxl,sys\nws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                                   "for r in ws.iter_rows(values_only=True): print('|'.join(type(v).__name__+':'+str(v) for v in r))"),
              xlsx});
    ASSERT_TRUE(py.waitForFinished(60000));
    const QStringList linhas = QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One heading and at least three records must be there before the rows are indexed; otherwise
    // the test stops and shows what Python wrote to its error output.
    ASSERT_GE(linhas.size(), 4) << py.readAllStandardError().toStdString();
    EXPECT_EQ(linhas[0], QStringLiteral("str:Tipo Doc|str:Nº Doc|str:Cliente/Fornecedor|str:Dt.Vencimento|str:Dt.Programação|"
                                        "str:Dt.Aceite|str:Valor Original|str:Valor Pago|str:Valor|str:Centro|"
                                        "str:Tipo Lançamento Descrição|str:Status CPR|str:Nota Fiscal|str:Observação"))
        << linhas[0].toStdString();
    const QStringList c = linhas[1].split(QLatin1Char('|'));
    // Stops here on a wrong column count, since the checks that follow index up to column 11.
    ASSERT_EQ(c.size(), 14);
    EXPECT_EQ(c[1], QStringLiteral("str:10"));
    EXPECT_TRUE(c[3].startsWith(QLatin1String("datetime:2026-03-05"))) << c[3].toStdString();
    // A whole number can come back from openpyxl as int or as float, so both are accepted; the
    // sign and the numeric type are what matter.
    EXPECT_TRUE(c[6] == QLatin1String("float:-300.0") || c[6] == QLatin1String("int:-300")) << c[6].toStdString();
    // The exporter spells the status out, where the printed listing shortens it to "Baixado
    // Parc.".
    EXPECT_EQ(c[11], QStringLiteral("str:Baixado Parcialmente"));
}

TEST_P(LayoutsListagemCprTest, PreviewChoosesTheLayoutAndAsksAboutTheAdvancedExporter)
{
    QStringList vistos;
    // Stands in for the preview window and notes the window title, the report title and the first
    // printed line, which together identify the chosen layout.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& titulo) {
        vistos << titulo + QStringLiteral(" | ") + r.title() + QStringLiteral(" | ") + r.prepare().lines().value(0);
    });
    const struct {
        const char* caso;
        std::function<void(FiltroFinanceiro&)> ajusta;
        const char* perfil;
        const char* esperado;
    } casos[] = {
        {"standard", [](FiltroFinanceiro&) {}, "", "RELATÓRIO DE CONTAS A PAGAR E RECEBER | Relação de Contas | Relação de Contas"},
        {"customer layout", [](FiltroFinanceiro&) {}, "QuelvoV",
         "RELATÓRIO DE CONTAS A PAGAR E RECEBER | Relatório de Contas a Pagar e Receber | Página 1"},
        {"discounts win over the customer layout", [](FiltroFinanceiro& f) { f.cbMostraDesconto = true; }, "Quelvo",
         "RELATÓRIO DE CONTAS A PAGAR E RECEBER | Relação de Contas | Relação de Contas"},
        {"plain columns when the exporter is declined", [](FiltroFinanceiro& f) { f.cbExcel = true; }, "",
         "RELATÓRIO | RELATÓRIO | Tipo Número Cliente/Fornecedor Vencimento Programação Aceite Valor Or. Valor Pago Valor Atual "
         "Centro Tipo Lançamento Status Nota Fiscal Obs"},
    };
    for (const auto& k : casos) {
        // New prompts for each case, so the count checked below covers this case alone. The queued
        // No matters only where cbExcel makes preview() ask.
        ScriptedPrompts prompts;
        prompts.answer(ui::Answer::No);
        core::datamGer().setInstalacao(QString::fromLatin1(k.perfil));
        FiltroFinanceiro f = filtro();
        k.ajusta(f);
        vistos.clear();
        TRel_CPR1().preview(nullptr, f);
        // The expected text is a prefix, so a first line may run on after it. If nothing was
        // shown, value(0) is an empty string and the check fails.
        EXPECT_TRUE(vistos.value(0).startsWith(QString::fromUtf8(k.esperado))) << k.caso << ": " << vistos.value(0).toStdString();
        if (f.cbExcel) {
            ASSERT_EQ(prompts.records().size(), 1);
            EXPECT_EQ(prompts.records().first().caption, QStringLiteral("Exportação"));
            EXPECT_EQ(prompts.records().first().text, QStringLiteral("Deseja utilizar o exportador avançado ?"));
        }
    }
    // The handler refers to the local vistos, so it has to be removed before this function ends;
    // the profile is cleared for the tests that follow.
    ui_common::setExibeRelatorio({});
    core::datamGer().setInstalacao({});
}

// TEST_P bodies run only once the fixture is instantiated with its parameters, which this line
// does.
LAVRIX_INSTANTIATE_DB_TEST(LayoutsListagemCprTest);

} // namespace
} // namespace lavrix::test
