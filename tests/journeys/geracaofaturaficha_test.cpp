// "Gerar CPR" through the program as apps/lavrix assembles it: the previewed
// invoice of a client's time sheets becomes a numbered receivable, the time
// sheets leave the list, and the prints are offered after the commit. The
// invoice the firm asks to keep (GravarFaturaNoGed) is written as a PDF and
// stored as the receivable's document by the document store.
#include "jornada.h"

#include "support/textopdf.h"

#include "billing/screens/tform_fatura.h"
#include "core/datamodule/tdatam_ger.h"
#include "ui_common/reports/relatorios.h"

#include <QTemporaryDir>

namespace lavrix::test {
namespace {

class InvoiceGeneration : public Journey {
protected:
    void TearDown() override
    {
        ui_common::setExibeRelatorio(nullptr);
        Journey::TearDown();
    }
    // Two reviewed time sheets of one client, listed and previewed on the
    // invoicing screen opened from the menu; "Gerar CPR" enabled.
    billing::TForm_Fatura* previa(bool agrupada)
    {
        EXPECT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
        modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true); // the store's wait window
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
        for (int i = 0; i < 2; ++i)
            db().exec("INSERT INTO Rirod_FichaT (Advogado, Cliente, Data, Status, TipoF, Valor, ValorT, Revisado_FT, Setor) VALUES "
                      "('ANA', 'C1', :d, 0, 0, 100, 150, 1, 'S1')",
                      {{"d", QDate(2026, 3, 10).startOfDay()}});
        db().exec("UPDATE Rirod_Default_ SET Notaf = 41, LanVenda = 'VEN', Gerar_Fat_Com_Rateio = 1");
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('GravarFaturaNoGed', 'V')");
        db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_prefixo = 'GED', GED_PathVault = :v", {{"v", cofre.path()}});
        core::datamGer().RefreshSistema();
        core::datamGer().AtualizarParametros();
        ui_common::setExibeRelatorio([this](report::Report& r, const QString& titulo) {
            if (titulo != "CAPA") return;
            capas << r.prepare().lines().join('\n');
            // "Salvar PDF" of the cover's preview.
            capaPdf = ui_common::ExportaPDF(r, QStringLiteral("Capa_Jornada.pdf"));
        });

        runCommand(QStringLiteral("Faturas1"));
        auto* w = screen<billing::TForm_Fatura>();
        if (!w) return nullptr;
        type(w, "Editraz", "C1");
        type(w, "MaskEdit1", "01032026");
        type(w, "MaskEdit2", "31032026");
        const QString venc = QDate::currentDate().addDays(10).toString("ddMMyyyy");
        type(w, "MaskEdit3", venc);
        type(w, "MaskEdit4", venc);
        if (agrupada) EXPECT_TRUE(click(w, "cbAgrupaVarios"));
        EXPECT_TRUE(click(w, "SpeedButton3"));
        EXPECT_EQ(w->fichas().size(), 2u);
        EXPECT_TRUE(click(w, "BitBtn1"));
        EXPECT_TRUE(isEnabled(w, "BitBtn2"));
        return w;
    }
    QStringList capas;
    QString capaPdf;
    // The invoice the firm keeps: stored as version 1 of a document of the receivable.
    QTemporaryDir cofre;
    void esperaFaturaNoGed()
    {
        EXPECT_FALSE(prompts.texts().join("|").contains("Erro ao exportar para PDF e gravar no GED.")) << prompts.texts().join("|").toStdString();
        const QString cpr = db().scalar("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Numdoc = '42'").toString();
        db::Query q = db().select("SELECT Tabela_OR, Codigo_OR, Nome, Arq_Status, Arq_Versao, Link FROM Rirod_Ged_Main");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text("Tabela_OR"), "CPR");
        EXPECT_EQ(q.text("Codigo_OR"), cpr);
        EXPECT_EQ(q.text("Nome"), "Fatura_42.PDF");
        EXPECT_EQ(q.text("Arq_Status"), "Guardado");
        EXPECT_EQ(q.toInt("Arq_Versao"), 1);
        EXPECT_TRUE(q.text("Link").startsWith(cofre.path() + "/CPR/GED")) << q.text("Link").toStdString();
        EXPECT_TRUE(TextoPdf(q.text("Link")).contains("42"));
        EXPECT_FALSE(q.next());
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'SalvaGED/FatFT'").toInt(), 1);
    }
    // The text of the invoice's PDF as the export wrote it.
    static QString pdfDaFatura(const QString& nome) { return TextoPdf(QDir(ui_common::pastaRelPDF()).filePath(nome)); }
};

TEST_P(InvoiceGeneration, GerarCPRNumbersTheInvoiceAndEmptiesTheList)
{
    auto* w = previa(false);
    ASSERT_TRUE(w);
    // Confirmed; no invoice, receipt or slip printed; the cover shown.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn2"));
    for (const char* pergunta : {"Deseja imprimir a fatura?", "Deseja imprimir o recibo?", "Imprimir capa?"})
        EXPECT_TRUE(prompts.texts().contains(QString::fromUtf8(pergunta))) << pergunta;
    EXPECT_TRUE(prompts.texts().contains("Imprimir boleto bancário?"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Faturar' AND Operacao IN ('Sucesso', 'Final')").toInt(),
              2);
    EXPECT_TRUE(prompts.texts().contains("Fatura Número 42 gerada com sucesso.")) << prompts.texts().join("|").toStdString();
    db::Query q = db().select("SELECT Numdoc, Tipodoc, Cliente, Valor, Centro FROM Rirod_ContaPR");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Numdoc"), "42");
    EXPECT_EQ(q.text("Centro"), "S1");
    EXPECT_EQ(q.money("Valor"), Currency(300));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_FichaT WHERE Status = 1 AND Fatura = '42'").toInt(), 2);
    esperaFaturaNoGed();
    const QString pdf = pdfDaFatura("Fatura_42.PDF");
    EXPECT_TRUE(pdf.contains("42")) << pdf.toStdString();
    ASSERT_EQ(capas.size(), 1);
    EXPECT_TRUE(capas[0].contains("42")) << capas[0].toStdString();
    EXPECT_FALSE(prompts.texts().contains("A pesquisa não retornou dados para geração do PDF."));
    ASSERT_FALSE(capaPdf.isEmpty());
    EXPECT_TRUE(TextoPdf(capaPdf).contains("FATURA DE HONORÁRIOS ADVOCATÍCIOS Nº 42")) << TextoPdf(capaPdf).toStdString();
    EXPECT_EQ(w->fichas().size(), 0u);
    EXPECT_FALSE(isEnabled(w, "BitBtn2"));
}

TEST_P(InvoiceGeneration, TheGroupedInvoiceIsTheOneKept)
{
    auto* w = previa(true);
    ASSERT_TRUE(w);
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BitBtn2"));
    EXPECT_EQ(db().scalar("SELECT Numdoc FROM Rirod_ContaPR").toString(), "42");
    esperaFaturaNoGed();
    const QString pdf = pdfDaFatura("Fatura_42.PDF");
    EXPECT_TRUE(pdf.contains("Processo:")) << pdf.toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(InvoiceGeneration);

} // namespace
} // namespace lavrix::test
