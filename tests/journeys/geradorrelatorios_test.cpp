// The report generator through the program as apps/lavrix assembles it:
// "Relatórios" › "I Gerador de Relatórios" opens it view-based for the
// general report, a direct filter is added and "Imprimir" pressed: the
// layout window "Modelo de Relatório" opens over the folders read, a folder
// field is added to the standard layout and the report written to PDF;
// "Possibilidade de Perda" opens it in the legacy mode with its title.
#include "jornada.h"

#include "reports/data/tdmrelatorios.h"
#include "support/textopdf.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>

namespace lavrix::test {
namespace {

class ReportGenerator : public Journey {};

TEST_P(ReportGenerator, AFilterIsAddedAndPrinted)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    bool viu = false;
    // Seen again when the layout window closes (the print returns to it).
    modals.on(QStringLiteral("TfrmRelatorios"), [&](QWidget* m) {
        if (viu) return;
        viu = true;
        EXPECT_EQ(m->windowTitle(), QString::fromUtf8("Gerador de Relatórios"));
        EXPECT_EQ(m->property("tipoRelatorio").toInt(), 0);
        m->findChild<QTabWidget*>(QStringLiteral("pgcRelatorios"))->setCurrentIndex(5);
        auto* campo = m->findChild<QComboBox*>(QStringLiteral("C_Campo"));
        const QString cliente =
            reports::dmRelatorios().catalogo(reports::VisaoRelatorio::Pastas).campo(QStringLiteral("Cliente"))->legendaLista();
        campo->setCurrentIndex(campo->findText(cliente));
        ASSERT_GE(campo->currentIndex(), 0);
        m->findChild<QComboBox*>(QStringLiteral("C_oper"))->setCurrentIndex(4);
        type(m, "C_valor", "A");
        EXPECT_TRUE(click(m, "btnAdicionaFiltro"));
        EXPECT_EQ(m->findChild<QListWidget*>(QStringLiteral("lstDescritivo"))->count(), 1);
        type(m, "edtTitulo", "Pastas do cliente A");
        prompts.clear();
        // "Imprimir" opens the layout window modally: pressed from the event
        // loop, so the watch answers that window too.
        QTimer::singleShot(0, m, [this, m] {
            EXPECT_TRUE(click(m, "Button1"));
            static_cast<QDialog*>(m)->reject();
        });
    }, true);
    const QString pdf = dir.filePath(QStringLiteral("gerador.pdf"));
    bool modelo = false;
    modals.on(QStringLiteral("TfrmRelGeral"), [&](QWidget* m) {
        modelo = true;
        EXPECT_EQ(m->windowTitle(), QString::fromUtf8("Modelo de Relatório"));
        auto* formato = m->findChild<QComboBox*>(QStringLiteral("cbxFormaPastas"));
        formato->setCurrentIndex(1);
        prompts.answerFile(pdf);
        EXPECT_TRUE(click(m, "btnPDF"));
        static_cast<QDialog*>(m)->accept();
    });
    runCommand(QStringLiteral("IGeradordeRelatrios1"));
    EXPECT_TRUE(viu);
    EXPECT_TRUE(modelo);
    ASSERT_TRUE(QFile::exists(pdf)) << prompts.texts().join("\n").toStdString();
    const QString texto = TextoPdf(pdf);
    EsperaEmOrdem(texto, {QStringLiteral("Pág. 1"), QStringLiteral("Pastas do cliente A"), QStringLiteral("Resumo"),
                          QStringLiteral("Quantidade de pastas:")});
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

TEST_P(ReportGenerator, LossPossibilityOpensTheLegacyMode)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    bool viu = false;
    modals.on(QStringLiteral("TfrmRelatorios"), [&](QWidget* m) {
        viu = true;
        EXPECT_EQ(m->property("tipoRelatorio").toInt(), 1);
        EXPECT_EQ(m->findChild<QLineEdit*>(QStringLiteral("edtTitulo"))->text(),
                  QString::fromUtf8("Relatório de Processos, Perda Provável, sob nossos cuidados"));
        auto* abas = m->findChild<QTabWidget*>(QStringLiteral("pgcRelatorios"));
        EXPECT_FALSE(abas->isTabVisible(5)) << "no direct filters in the legacy mode";
        static_cast<QDialog*>(m)->reject();
    });
    runCommand(QStringLiteral("PossibilidadedePerda1"));
    EXPECT_TRUE(viu);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(",").toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ReportGenerator);

} // namespace
} // namespace lavrix::test
