// "Relação de Debites a serem pagos": the page lines with either value and
// the total, and the PDF read back by pdftotext.
#include "expenses/reports/relacaodebites.h"
#include "ui_common/reports/relatorios.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// Both money columns differ in every row, so taking the wrong one changes the lines and the total:
// 1.234,50 + 10,00 = 1.244,50 for the lawyer's value, 99,00 + 12,00 = 111,00 for the client's.
const QList<LinhaRelacaoDebites> kLinhasRelacao = {
    {12, "Cliente Dez", QDate(2026, 3, 5), *Currency::parse(u"1234.5"), Currency(99), "Custas"},
    {7, "Cliente Sete", QDate(2026, 3, 6), Currency(10), Currency(12), "Cópias"},
};

TEST(RelacaoDebites, ValorDoAdvogadoOuDoClienteETotal)
{
    const report::FirmHeader empresa{"Escritório Modelo", "Rua A, 1", {}};
    struct Caso {
        bool valorAdvogado;
        const char* primeira;
        const char* total;
    };
    for (const Caso& c : {Caso{true, "12 Cliente Dez 05/03/2026 Custas 1.234,50", "Total 1.244,50"},
                          Caso{false, "12 Cliente Dez 05/03/2026 Custas 99,00", "Total 111,00"}}) {
        // The first option picks the money column. The second stays true in both cases, and duplex
        // on the short edge is expected each time.
        const report::Document d = RelacaoDebites(kLinhasRelacao, {c.valorAdvogado, true}, empresa)->prepare();
        const QStringList linhas = d.lines();
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(c.primeira))) << linhas.join('\n').toStdString();
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(c.total))) << linhas.join('\n').toStdString();
        EXPECT_TRUE(linhas.contains("Número Cliente Data Tipo Valor (R$)"));
        EXPECT_EQ(d.detailCount, 2);
        EXPECT_TRUE(d.duplex);
        EXPECT_TRUE(d.duplexShortEdge);
    }
}

TEST(RelacaoDebites, PdfLidoDeVolta)
{
    QTemporaryDir dir;
    // Default options print the client's value, which is why the text read back must hold 111,00.
    auto rel = RelacaoDebites(kLinhasRelacao, {}, {"Escritório Modelo", "Rua A, 1", {}});
    const QString pdf = ui_common::ExportaPDF(*rel, dir.filePath("debites.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    // `-layout` pads the columns with blanks. `simplified()` folds each run of blanks and line
    // breaks into one space, so captions of several words match. The file must be read while `dir`
    // lives, since its destructor deletes the folder.
    const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const char* esperado : {"Relação de Debites a serem pagos", "Escritório Modelo", "Rua A, 1", "Cliente Sete", "Cópias",
                                 "111,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

} // namespace
