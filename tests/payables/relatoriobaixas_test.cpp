// The voucher "Contas a Pagar" read back from its PDF: each payment twice
// on its own page under the firm's name and address.
#include "payables/reports/relatoriobaixas.h"
#include "platform/report/render.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lavrix::test {
namespace {

using namespace lavrix::payables;

QString textoPdfBaixas(report::Report& r)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("recibo.pdf"));
    report::writePdf(r.prepare(), pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

TEST(ReciboContasPagar, EachPaymentPrintsTwiceOnItsPage)
{
    LinhaReciboBaixa a;
    a.fornecedor = QStringLiteral("Fornecedor Um SA");
    a.tipoLancamento = QStringLiteral("Despesas");
    a.descricao = QStringLiteral("Aluguel de março");
    a.numero = QStringLiteral("FAT 77");
    a.data = QStringLiteral("10/03/2026");
    a.valor = *Currency::parse(u"1234.5");
    a.setor = QStringLiteral("Setor Um");
    a.contaIdentificadora = QStringLiteral("CT-9");
    LinhaReciboBaixa b = a;
    b.fornecedor = QStringLiteral("Fornecedor Dois SA");
    b.valor = *Currency::parse(u"10");
    report::FirmHeader firma{QStringLiteral("Escritório Modelo"), QStringLiteral("Rua Um, 10 - Centro"), {}};
    auto rel = ReciboContasPagar({a, b}, firma, core::PosicaoLogo{});
    EXPECT_EQ(rel->title(), QStringLiteral("Contas a Pagar"));
    const report::Document doc = rel->prepare();
    EXPECT_EQ(doc.pages.size(), 2u);
    const QString lido = textoPdfBaixas(*rel);
    EXPECT_EQ(lido.count(QStringLiteral("Fornecedor Um SA")), 2) << lido.toStdString();
    EXPECT_EQ(lido.count(QStringLiteral("Fornecedor Dois SA")), 2);
    EXPECT_EQ(lido.count(QStringLiteral("1.234,50")), 2);
    EXPECT_EQ(lido.count(QStringLiteral("Escritório Modelo")), 2);
    EXPECT_TRUE(lido.contains(QStringLiteral("Rua Um, 10 - Centro")));
    EXPECT_TRUE(lido.contains(QStringLiteral("FAT 77")));
    EXPECT_TRUE(lido.contains(QStringLiteral("CT-9")));
}

} // namespace
} // namespace lavrix::test
