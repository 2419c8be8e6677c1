// The report generator of the Merrow installation through the program as
// apps/lavrix assembles it: "I Gerador de Relatórios" opens the variant, a
// movement "existe" line keeps the folders holding that movement and
// "Imprimir" reaches the layout window over them; "Possibilidade de Perda"
// opens the standard screen in the legacy mode and prints the
// loss-possibility report by client and sector, read back from its PDF.
#include "jornada.h"

#include "platform/report/render.h"
#include "reports/data/tdmrelatorios.h"
#include "reports/screens/impressaorelatorios.h"
#include "reports/screens/tfrmrelgeral.h"
#include "support/textopdf.h"
#include "ui_common/reports/relatorios.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>

namespace lavrix::test {
namespace {

// Two reports are driven over the same two folders: the generator, narrowed by a movement, and the
// loss-possibility report, narrowed by client. The installation code goes into the ini file before
// the login, and the folders into the database after it. Both screens are modal, so their steps
// run inside handlers while runCommand waits, and flags set there tell the test afterwards that
// each window really came up. The first report is checked by its prepared lines, the second by the
// text of a PDF.
class MerrowReportGenerator : public Journey {
protected:
    void instalacaoMerrow()
    {
        // The file object is local, so returning from this method flushes and closes it, and the
        // login that follows finds the ini complete.
        QFile f(dir.filePath(QStringLiteral("Instalacao.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Instalacao]\r\nCodigo=Merrow\r\n");
    }
    // M1 and M2 share client and sector and differ in their movements: M1 has SENT on 2 March and
    // PENH on 3 March, M2 only PENH on 2 March. A filter on SENT must therefore keep M1 alone,
    // while the report by client must show both.
    void pastasMerrow()
    {
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) VALUES ('MC1', 'Cliente Merrow', 'C', 'Ativo')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('MS1', 'Contencioso Civel')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, Status) VALUES "
                  "('M1', 'MC1', '1', 'MC1', 'MS1', 'Execucao fiscal', 'Ativa'), "
                  "('M2', 'MC1', '2', 'MC1', 'MS1', 'Mandado de seguranca', 'Ativa')");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('PENH', 'Penhora'), ('SENT', 'Sentenca')");
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao) VALUES "
                  "('M1', :a, 'SENT', 'Sentenca publicada'), ('M1', :b, 'PENH', 'Penhora online'), ('M2', :a, 'PENH', 'Bloqueio')",
                  {{"a", QDateTime(QDate(2026, 3, 2), QTime(0, 0))}, {"b", QDateTime(QDate(2026, 3, 3), QTime(0, 0))}});
        // Names PENH as the movement of a seizure; the second report is expected to list "Penhora
        // online" and "Bloqueio" under "Garantias/Penhoras:".
        db().exec("UPDATE Rirod_Default_ SET codMovPenhora = 'PENH'");
    }
};

TEST_P(MerrowReportGenerator, TheVariantAndTheLossPossibilityReport)
{
    instalacaoMerrow();
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    pastasMerrow();
    bool variante = false, modelo = false;
    QStringList impressas;
    modals.on(QStringLiteral("TfrmRelatoriosMerrow"), [&](QWidget* m) {
        // The handler may be called again for the same window; the flag lets the steps run once,
        // so the filter line is not added twice.
        if (variante) return;
        variante = true;
        EXPECT_EQ(m->windowTitle(), QString::fromUtf8("Gerador de Relatórios"));
        EXPECT_EQ(m->findChild<QComboBox*>(QStringLiteral("cbxStatus"))->currentText(), "Todos");
        m->findChild<QTabWidget*>(QStringLiteral("pgcMain"))->setCurrentIndex(1);
        auto* campo = m->findChild<QComboBox*>(QStringLiteral("cbxCampoMov"));
        // The entry is found through the label the catalogue gives to Cod_Movimentacao, not a text
        // repeated here. findText returns -1 for an unknown label, and the check below then stops
        // the handler.
        campo->setCurrentIndex(campo->findText(reports::dmRelatorios()
                                                   .catalogo(reports::VisaoRelatorio::Movimentacoes)
                                                   .campo(QStringLiteral("Cod_Movimentacao"))
                                                   ->legendaLista()));
        ASSERT_GE(campo->currentIndex(), 0);
        m->findChild<QComboBox*>(QStringLiteral("cbxOperadorMov"))->setCurrentIndex(5);
        type(m, "edtValor1Mov", "SENT");
        EXPECT_TRUE(click(m, "Button2"));
        EXPECT_EQ(m->findChild<QListWidget*>(QStringLiteral("lstDescMov"))->count(), 1);
        // Put off until the handler has returned and the dialog's own event loop is running, since
        // the print opens a second modal window. The reject comes after it and lets runCommand
        // return; with m as context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, m, [this, m] {
            EXPECT_TRUE(click(m, "Button1"));
            static_cast<QDialog*>(m)->reject();
        });
    }, true);
    modals.on(QStringLiteral("TfrmRelGeral"), [&](QWidget* m) {
        modelo = true;
        auto* janela = static_cast<reports::TfrmRelGeral*>(m);
        // The lines are copied out here because accept ends the layout window.
        impressas = janela->relatorio()->prepare().lines();
        static_cast<QDialog*>(m)->accept();
    });
    // Returns only when the generator has been closed, so the flags and lines below are final.
    runCommand(QStringLiteral("IGeradordeRelatrios1"));
    EXPECT_TRUE(variante);
    EXPECT_TRUE(modelo) << prompts.texts().join("\n").toStdString();
    const QString impresso = impressas.join(QLatin1Char('\n'));
    // "Execucao fiscal" is M1, which holds SENT; "Mandado de seguranca" is M2, which does not.
    EXPECT_TRUE(impresso.contains(QStringLiteral("Execucao fiscal"))) << impresso.toStdString();
    EXPECT_FALSE(impresso.contains(QStringLiteral("Mandado de seguranca"))) << "only the folder holding the movement";

    // The loss possibility: the standard screen, legacy statements, its own report.
    const QString pdf = dir.filePath(QStringLiteral("perda.pdf"));
    // Writes the report to a file in the test's folder in place of showing it, so its printed text
    // can be read back.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { report::writePdf(r.prepare(), pdf); });
    // Clears the hook on every way out, including an ASSERT that leaves early; the hook refers to
    // the local path and must not outlive it.
    const auto guarda = qScopeGuard([] { ui_common::setExibeRelatorio(nullptr); });
    bool padrao = false;
    modals.on(QStringLiteral("TfrmRelatorios"), [&](QWidget* m) {
        if (padrao) return;
        padrao = true;
        EXPECT_EQ(m->property("tipoRelatorio").toInt(), 1);
        type(m, "edtCliente", "MC1");
        QTimer::singleShot(0, m, [this, m] {
            EXPECT_TRUE(click(m, "Button1"));
            static_cast<QDialog*>(m)->reject();
        });
    }, true);
    runCommand(QStringLiteral("PossibilidadedePerda1"));
    EXPECT_TRUE(padrao);
    // Without the file there is nothing to read. The prompts are added to the failure text because
    // a message on the way may tell why no print came.
    ASSERT_TRUE(QFile::exists(pdf)) << prompts.texts().join("\n").toStdString();
    const QString texto = TextoPdf(pdf);
    // The order carries the meaning: the seizure heading appears twice, and "Bloqueio" must follow
    // the one after M2. No amounts were entered, hence R$ 0,00, and the two folders give the final
    // count of 2.
    EsperaEmOrdem(texto, {QString::fromUtf8("Relatório de Processos, Perda Provável, sob nossos cuidados"), "Cliente: Cliente Merrow",
                          "Contencioso: Contencioso Civel", "Nº Interno: M1", "Últimos andamentos", "Sentenca publicada",
                          "Garantias/Penhoras:", "Penhora online", "Nº Interno: M2", "Garantias/Penhoras:", "Bloqueio",
                          "Valor total envolvido (corrigido):", "R$ 0,00", "Nº Total de Processos (incluindo incidentes): 2"});
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(MerrowReportGenerator);

} // namespace
} // namespace lavrix::test
