// The expense printouts through the program as apps/lavrix assembles it: the
// menu opens the expense screen, a new expense is saved, "Listagem" lists
// the search and "Debite" prints its receipt, both read back from their PDF.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"

#include "expenses/screens/tform_debite.h"
#include "platform/report/render.h"
#include "ui_common/reports/relatorios.h"

#include <QComboBox>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

class ExpensePrintouts : public Journey {
protected:
    // Chooses an entry of one of the record tab's lists, as a user does.
    void escolhe(QWidget* w, const char* lista, const QString& texto)
    {
        auto* c = find<QComboBox>(w, QString::fromLatin1(lista));
        ASSERT_NE(c, nullptr) << lista;
        const int i = c->findText(texto, Qt::MatchContains);
        ASSERT_GE(i, 0) << lista << " " << texto.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
};

QString textoPdfJornada(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

TEST_P(ExpensePrintouts, TheListingAndTheReceiptOfANewExpense)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    // The registries a saved expense needs: its lawyer, type and sector.
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ADV', 'Ana Advogada', 'Ativo')");
    db().exec("INSERT INTO Rirod_TipoDebite (Codigo, Descricao, Status) VALUES ('TC', 'Custas', 'Ativo')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01', 'Contencioso')");
    db().exec("UPDATE Rirod_Default_ SET Permite_Deb_NOID = 1");
    core::datamGer().RefreshSistema();
    runCommand(QStringLiteral("N1Debites"));
    auto* w = screen<expenses::TForm_Debite>();
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "BtInserir"));
    type(w, "edtCliente", "C1");
    type(w, "edtValorUnitAdv", "42");
    escolhe(w, "cbAdvogado", QStringLiteral("Ana Advogada"));
    escolhe(w, "cbTipoDeb", QStringLiteral("Custas"));
    escolhe(w, "cbSetor", QStringLiteral("Contencioso"));
    ASSERT_TRUE(click(w, "BtGravar"));
    const int numero = scalar("SELECT MAX(Numero) FROM Rirod_Debite WHERE Cliente = 'C1'").toInt();
    ASSERT_GT(numero, 0);

    QTemporaryDir dir;
    QStringList titulos, pdfs;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulos << t;
        pdfs << dir.filePath(QStringLiteral("debite%1.pdf").arg(pdfs.size()));
        report::writePdf(r.prepare(), pdfs.back());
    });
    // The maintenance user may print the client's values: the lawyer's.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BtListagem"));
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BtDebite"));
    ui_common::setExibeRelatorio({});
    ASSERT_EQ(titulos, (QStringList{QStringLiteral("RELATÓRIO DE DEBITE"), QStringLiteral("RELATÓRIO DE DEBITE")}))
        << prompts.texts().join('|').toStdString();
    const QString listagem = textoPdfJornada(pdfs[0]);
    for (const QString& e : {QStringLiteral("Listagem de Debites"), QStringLiteral("Cliente Um"), QStringLiteral("42,00"),
                             QStringLiteral("TOTAL")})
        EXPECT_TRUE(listagem.contains(e)) << e.toStdString() << "\n" << listagem.toStdString();
    const QString recibo = textoPdfJornada(pdfs[1]);
    for (const QString& e : {QStringLiteral("Cliente Um SA"), QStringLiteral("Numero : %1").arg(numero),
                             QStringLiteral("Advogado a Creditar:"), QStringLiteral("42,00")})
        EXPECT_TRUE(recibo.contains(e)) << e.toStdString() << "\n" << recibo.toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ExpensePrintouts);

} // namespace
} // namespace lavrix::test
