// The regional banks (004, 021, 041, 070, 389, 399, 422): each bank's
// nosso-número digits, printed number and free field in one table, the
// slip checked by the test's own modulo 11 and 10, their FEBRABAN CNAB 240
// files with 09 the plain write-off only for 422; and the registry holding
// all fourteen collection banks.
#include "bancosteste.h"

#include "bankslips/rules/arquivos/arquivoscobranca.h"
#include "bankslips/rules/bancos/registrobancos.h"

namespace lavrix::bankslips::bancosregionais_test {

using namespace bancosteste;

Cedente cedente()
{
    Cedente c;
    c.agencia = u("1234");
    c.digitoAgencia = u("5");
    c.conta = u("1234567");
    c.digitoConta = u("8");
    c.codigoCedente = u("7654321");
    c.nome = u("Advocacia Exemplo Ltda");
    c.cpfCnpj = u("12345678000195");
    return c;
}

// The ASBACE double digit written again: modulo 10, then modulo 11 of
// weights 2 to 7, the first digit raised while the remainder is 1.
QString asbace(const QString& n)
{
    int primeiro = refModulo10(n);
    int r = refResto11(n + QString::number(primeiro), 7);
    while (r == 1) {
        primeiro = (primeiro + 1) % 10;
        r = refResto11(n + QString::number(primeiro), 7);
    }
    return QString::number(primeiro) + QString::number(r == 0 ? 0 : 11 - r);
}

QString dv11(const QString& n, int peso)
{
    const int r = refResto11(n, peso);
    return QString::number(r < 2 ? 0 : 11 - r);
}

struct Caso {
    const char* banco;
    const char* digito;
    const char* impresso;
    const char* campoLivre;
    QString digitoRef;  // the digit by the test's own rule
};

TEST(BancosRegionais, DigitsAndFreeFields)
{
    const Caso casos[] = {
        {"004", "6", "0000042-6", "1234123456780000042621000", dv11(u("0000042"), 8)},
        {"021", "60", "00000042-60", "0000004200012345678402148",
         dv11(u("00000042"), 9) + dv11(u("00000042") + dv11(u("00000042"), 9), 10)},
        {"041", "27", "00000042-27", "2112347654321000000424031", asbace(u("00000042"))},
        {"070", "35", "200004207035", "0002341234567200004207035", asbace(u("00023412345672000042070"))},
        {"389", "0", "0000000042-0", "1234000000004200076543212", dv11(u("1234") + u("0000000042"), 9)},
        {"399", "6", "0000000042-6", "0000000042612341234567001", dv11(u("0000000042"), 7)},
        {"422", "6", "00000042-6", "7123450123456780000004262", dv11(u("00000042"), 9)},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.banco);
        const auto regras = RegistroBancos::programa().regras(u(k.banco));
        ASSERT_TRUE(regras);
        Titulo t;
        t.nossoNumero = u("42");
        t.vencimento = QDate(2026, 5, 4);
        t.valorDocumento = reais("150.00");
        const auto r = MontaCodigoBarras(*regras, t, cedente());
        ASSERT_TRUE(r) << r.erro().toStdString();
        EXPECT_EQ(k.digitoRef, u(k.digito));
        EXPECT_EQ(regras->digitoNossoNumero(r->nossoNumero, t, cedente()), u(k.digito));
        EXPECT_EQ(r->nossoNumeroImpresso, u(k.impresso));
        verificaCodigo(*r, u(k.banco), t.vencimento, u("0000015000"), u(k.campoLivre));
        // The free fields that end in the ASBACE double digit.
        if (u(k.banco) == u("021") || u(k.banco) == u("041"))
            EXPECT_EQ(u(k.campoLivre).right(2), asbace(u(k.campoLivre).left(23)));
    }
}

// Banrisul's manual: number 00009194 has the double digit 38.
TEST(BancosRegionais, BanrisulManualExample)
{
    const auto regras = RegistroBancos::programa().regras(u("41"));
    ASSERT_TRUE(regras);
    EXPECT_EQ(regras->digitoNossoNumero(u("00009194"), Titulo(), cedente()), u("38"));
    EXPECT_EQ(asbace(u("00009194")), u("38"));
}

TEST(BancosRegionais, Cnab240Files)
{
    for (const char* banco : {"004", "021", "041", "070", "389", "399", "422"}) {
        SCOPED_TRACE(banco);
        const auto regras = RegistroBancos::programa().regras(u(banco));
        ASSERT_TRUE(regras);
        EXPECT_EQ(regras->layouts(), QList<LayoutArquivo>{LayoutArquivo::Cnab240});
        const PedidoRemessa p = pedidoTeste(LayoutArquivo::Cnab240, cedente(), u(""));
        const auto l = regras->remessa(LayoutArquivo::Cnab240)->registros(p);
        ASSERT_TRUE(l) << l.erro().toStdString();
        ASSERT_EQ(l->size(), 11);
        for (const QString& linha : *l) {
            EXPECT_EQ(linha.size(), 240);
            EXPECT_EQ(campo(linha, 1, 3), u(banco));
        }
        EXPECT_EQ(campo(l->at(2), 16, 2), u("01"));
        EXPECT_EQ(campo(l->at(5), 16, 2), u("06"));
        EXPECT_EQ(campo(l->at(7), 16, 2), u("02"));
        EXPECT_TRUE(regras->remessa(LayoutArquivo::Cnab240)->nomeArquivo(p).endsWith(u(".REM")));

        // The return: 09 is the plain write-off only for 422.
        const QString b = u(banco);
        const QString nosso = campo(l->at(2), 38, 20);
        const QStringList linhas{
            registro(240, {{1, b + u("00000")}, {18, u("2")}, {143, u("2")}, {158, u("000003")}}),
            registro(240, {{1, b + u("00013")}, {9, u("00001T 09")}, {38, nosso}}),
            registro(240, {{1, b + u("00013")}, {9, u("00002U 09")}}),
            registro(240, {{1, b + u("00013")}, {9, u("00003T 06")}, {38, nosso}}),
            registro(240, {{1, b + u("00013")}, {9, u("00004U 06")}, {146, u("13032026")}}),
        };
        const auto lido = regras->retorno(LayoutArquivo::Cnab240)->le(linhas);
        ASSERT_TRUE(lido) << lido.erro().toStdString();
        ASSERT_EQ(lido->titulos.size(), 2);
        EXPECT_EQ(lido->titulos[0].nossoNumero, u("42"));
        EXPECT_EQ(lido->titulos[0].classe, b == u("422") ? ClasseOcorrencia::Baixa : ClasseOcorrencia::Outra);
        EXPECT_EQ(lido->titulos[1].classe, ClasseOcorrencia::Pago);
    }
}

TEST(RegistroBancos, ProgramHoldsTheFourteenBanks)
{
    const RegistroBancos& registro = RegistroBancos::programa();
    for (int numero : RegistroBancos::bancosCobranca()) {
        SCOPED_TRACE(numero);
        const auto r = registro.regras(QString::number(numero).rightJustified(3, u'0'));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->numero(), numero);
        EXPECT_FALSE(r->layouts().isEmpty());
        for (LayoutArquivo l : r->layouts()) {
            EXPECT_TRUE(r->remessa(l));
            EXPECT_TRUE(r->retorno(l));
        }
    }
    EXPECT_EQ(registro.regras(u("422"))->nome(), u("Banco Safra"));
    for (const char* numero : {"999", "260", "077", "ABC"}) EXPECT_FALSE(registro.temRegras(u(numero))) << numero;
}

} // namespace lavrix::bankslips::bancosregionais_test
