// Caixa Econômica Federal (104): the nosso número's digit and the free field
// with the assignor code, the CNAB 240 remittance read back by positions
// typed here from the bank's layout, and a return file that the account
// reads, where 09 is not the plain write-off.
#include "bancosteste.h"

#include "bankslips/rules/arquivos/arquivoscobranca.h"
#include "bankslips/rules/bancos/registrobancos.h"

#include <QTemporaryDir>

namespace lavrix::bankslips::bancocaixa_test {

using namespace bancosteste;

Cedente cedente()
{
    Cedente c;
    c.agencia = u("1234");
    c.digitoAgencia = u("0");
    c.conta = u("000123");
    c.carteira = u("RG");
    c.codigoCedente = u("654321");
    c.nome = u("Advocacia Exemplo Ltda");
    c.cpfCnpj = u("12345678000195");
    return c;
}

std::unique_ptr<RegrasBanco> caixa()
{
    auto r = RegistroBancos::programa().regras(u("104"));
    EXPECT_TRUE(r);
    return r;
}

// Modulo 11 of weights 2 to 9: 11 - remainder, 0 above 9.
QString dv11(const QString& n)
{
    const int d = 11 - refResto11(n, 9);
    return QString::number(d > 9 ? 0 : d);
}

TEST(Caixa, DigitAndFreeField)
{
    struct Caso {
        const char* nossoNumero;
        const char* digito;
        const char* campoLivre;
    };
    // Assignor code 654321, its digit 9; "1" registered, "4" issued by the firm.
    const Caso casos[] = {
        {"19", "7", "6543219000100040000000190"},
        {"42", "1", "6543219000100040000000424"},
        {"1", "4", "6543219000100040000000017"},
        {"123456789012345", "8", "6543219123145647890123453"},
    };
    const auto regras = caixa();
    ASSERT_TRUE(regras);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nossoNumero);
        Titulo t;
        t.nossoNumero = u(k.nossoNumero);
        t.vencimento = QDate(2026, 5, 4);
        t.valorDocumento = reais("150.00");
        const auto r = MontaCodigoBarras(*regras, t, cedente());
        ASSERT_TRUE(r) << r.erro().toStdString();
        const QString nosso17 = u("14") + r->nossoNumero;
        EXPECT_EQ(r->nossoNumero.size(), 15);
        EXPECT_EQ(dv11(nosso17), u(k.digito));
        EXPECT_EQ(r->nossoNumeroImpresso, nosso17 + u("-") + u(k.digito));
        const QString campo = u(k.campoLivre);
        EXPECT_EQ(campo.left(7), u("654321") + dv11(u("654321")));
        EXPECT_EQ(campo.mid(7, 3) + campo.mid(11, 3) + campo.mid(15, 9), r->nossoNumero);
        EXPECT_EQ(campo.mid(10, 1) + campo.mid(14, 1), u("14"));
        EXPECT_EQ(campo.right(1), dv11(campo.left(24)));
        verificaCodigo(*r, u("104"), t.vencimento, u("0000015000"), campo);
    }
    EXPECT_EQ(regras->agenciaCodigoCedente(cedente()), u("1234/654321-9"));
    Titulo longo;
    longo.nossoNumero = u("1234567890123456");
    EXPECT_EQ(MontaCodigoBarras(*regras, longo, cedente()).erro(), u("Tamanho Máximo do Nosso Número é: 15"));
    EXPECT_EQ(regras->layouts(), QList<LayoutArquivo>{LayoutArquivo::Cnab240});
    EXPECT_FALSE(regras->remessa(LayoutArquivo::Cnab400));
}

TEST(Caixa, Cnab240Remittance)
{
    const auto regras = caixa();
    QTemporaryDir pasta;
    const PedidoRemessa p = pedidoTeste(LayoutArquivo::Cnab240, cedente(), u("RG"));
    const auto caminho = GravaRemessaCobranca(*regras, p, pasta.path());
    ASSERT_TRUE(caminho) << caminho.erro().toStdString();
    // Headers, P Q R of the first title, P Q of the others, trailers.
    verificaArquivo(*caminho, 240, 11);
    const QStringList l = *LeArquivoBanco(*caminho);
    EXPECT_EQ(campo(l[0], 1, 8), u("10400000"));
    EXPECT_EQ(campo(l[0], 33, 32), u("00000000000000000000" "01234" "0" "654321"));
    EXPECT_EQ(campo(l[0], 164, 3), u("101"));
    EXPECT_EQ(campo(l[1], 14, 3), u("060"));
    EXPECT_EQ(campo(l[1], 54, 12), u("01234" "0" "654321"));
    struct Segmento {
        int linha;
        const char* movimento;
        const char* nossoNumero;
        const char* valor;
    };
    const Segmento segmentos[] = {
        {2, "01", "000" "14" "000000000000042", "000000000123456"},
        {5, "06", "000" "14" "000000000000043", "000000000009990"},
        {7, "02", "000" "14" "000000000000044", "000000000001000"},
    };
    for (const Segmento& s : segmentos) {
        SCOPED_TRACE(s.linha);
        const QString& r = l[s.linha];
        EXPECT_EQ(campo(r, 14, 1), u("P"));
        EXPECT_EQ(campo(r, 16, 2), u(s.movimento));
        EXPECT_EQ(campo(r, 18, 20), u("01234" "0" "654321" "00000000"));
        EXPECT_EQ(campo(r, 38, 20), u(s.nossoNumero));
        EXPECT_EQ(campo(r, 86, 15), u(s.valor));
    }
    EXPECT_EQ(campo(l[9], 18, 6), u("000009"));
    EXPECT_EQ(campo(l[10], 24, 6), u("000011"));
}

// The account of bank 104 reads its file; 09 is not the plain write-off.
TEST(Caixa, ReadsItsReturnFile)
{
    auto t = [](int n, const char* ocorrencia, const char* nosso, const char* motivos) {
        return registro(240, {{1, u("10400013")}, {9, QString::number(n).rightJustified(5, u'0') + u("T ") + u(ocorrencia)},
                              {18, u("012340654321")}, {38, u("00014") + u(nosso)}, {74, u("10032026")},
                              {82, u("000000000123456")}, {199, u("000000000000250")}, {214, u(motivos)}},
                        QLatin1Char('0'));
    };
    auto uu = [](int n, const char* ocorrencia, const char* pago, const char* credito) {
        return registro(240, {{1, u("10400013")}, {9, QString::number(n).rightJustified(5, u'0') + u("U ") + u(ocorrencia)},
                              {78, u(pago)}, {146, u(credito)}},
                        QLatin1Char('0'));
    };
    const QStringList linhas{
        registro(240, {{1, u("10400000")}, {18, u("2")}, {19, u("12345678000195")}, {53, u("012340654321")},
                       {73, u("ADVOCACIA EXEMPLO LTDA")}, {143, u("2")}, {144, u("12032026")}, {158, u("000045")}}),
        registro(240, {{1, u("10400011")}}),
        t(1, "06", "000000000000042", "0000000000"), uu(2, "06", "000000000123538", "13032026"),
        t(3, "03", "000000000000043", "0809000000"), uu(4, "03", "000000000000000", "00000000"),
        t(5, "09", "000000000000044", "0000000000"), uu(6, "09", "000000000000000", "00000000"),
        t(7, "02", "000000000000045", "0000000000"), uu(8, "02", "000000000000000", "00000000"),
        registro(240, {{1, u("10400015")}}),
        registro(240, {{1, u("10499999")}}),
    };
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u("retorno.ret"));
    ASSERT_TRUE(GravaArquivoBanco(caminho, 240, linhas));
    const auto r = LeRetornoCobranca(*caixa(), caminho);
    ASSERT_TRUE(r) << r.erro().toStdString();
    EXPECT_EQ(r->numeroArquivo, 45);
    EXPECT_EQ(r->codigoCedente, u("654321"));
    EXPECT_EQ(r->agencia, u("01234"));
    ASSERT_EQ(r->titulos.size(), 4);
    struct Esperado {
        const char* nosso;
        ClasseOcorrencia classe;
        const char* pago;
        QDate credito;
        int motivos;
    };
    const Esperado esperados[] = {
        {"42", ClasseOcorrencia::Pago, "1235.38", QDate(2026, 3, 13), 0},
        {"43", ClasseOcorrencia::Rejeitado, "0", QDate(), 2},
        {"44", ClasseOcorrencia::Outra, "0", QDate(), 0},  // Caixa's write-off is not the plain one
        {"45", ClasseOcorrencia::Registrado, "0", QDate(), 0},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TituloRetorno& k = r->titulos[i];
        EXPECT_EQ(k.nossoNumero, u(esperados[i].nosso));
        EXPECT_EQ(k.classe, esperados[i].classe);
        EXPECT_EQ(k.valorPago, reais(esperados[i].pago));
        EXPECT_EQ(k.dataCredito, esperados[i].credito);
        EXPECT_EQ(k.motivos.size(), esperados[i].motivos);
        EXPECT_EQ(k.valorTarifa, reais("2.50"));
    }
}

} // namespace lavrix::bankslips::bancocaixa_test
