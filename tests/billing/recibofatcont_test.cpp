// The fee receipt of the contract billing worksheet: the payer and the
// total in figures and in words, one line per worksheet line, the footer.
#include "billing/reports/recibofatcont.h"

#include <gtest/gtest.h>

namespace lavrix::billing {
namespace {

// Compares the receipt's opening text exactly, and the prepared report by the lines it must
// contain, from one and the same receipt.
TEST(ReciboFatCont, NamesTheFirstClientAndTotalsEveryLine)
{
    ReciboFatCont r;
    r.cliente = QStringLiteral("C1");
    r.razaoCliente = QStringLiteral("Alfa SA");
    r.empresa.nome = QStringLiteral("Brisco Advogados");
    r.empresa.cidade = QStringLiteral("Curitiba");
    // The lines belong to two clients and add up to 1234 (1000 + 234). The payer still has to come
    // out as C1, because it is read from the receipt's own client fields and not from the lines.
    for (const auto& [cliente, valor] : {std::pair{"C1", 1000}, std::pair{"C2", 234}}) {
        LinhaPlanilha l;
        l.cliente = QString::fromLatin1(cliente);
        l.valor = Currency(valor);
        l.processo = QStringLiteral("0001-%1").arg(valor);
        l.movimentacao = QStringLiteral("Audiência");
        r.linhas.push_back(l);
    }
    // The comparison is exact, so the 23 leading blanks and the two blanks before REAIS count as
    // part of the text.
    const QString esperado = QString(23, QChar(' ')) +
                             QStringLiteral("Recebemos de Alfa SA, inscrita no CNPJ : C1, a quantia de R$ 1234,00 (HUM MIL "
                                            "DUZENTOS E TRINTA E QUATRO  REAIS), referente aos serviços detalhados abaixo: ");
    EXPECT_EQ(TextoReciboFatCont(r).toStdString(), esperado.toStdString());
    // Lines are joined with a newline and no expected string contains one, so each string must sit
    // whole inside a single printed line.
    const QString texto = ReciboHonorariosFatCont(r)->prepare().lines().join(QChar('\n'));
    for (const char* linha :
         {"Recibo de Reembolso de Despesas", "Numero Fatura", "# # Proc. 0001-1000 Audiência 1000,00",
          "# # Proc. 0001-234 Audiência 234,00", "Brisco Advogados",
          "Este recibo só terá valor após a quitação da fatura.", "Honorários.......................... 1234,00",
          "Total a Pagar...................... 1234,00", "Pag. 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(linha))) << linha << "\n" << texto.toStdString();
}

} // namespace
} // namespace lavrix::billing
