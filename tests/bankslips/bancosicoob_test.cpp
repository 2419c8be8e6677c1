// Sicoob (756): the nosso número's digit by the weights 3, 1, 9, 7 over
// cooperative, client code and number, the free field with modality and
// installment, and the bank's CNAB 240 files: the nosso-número field with
// installment and modality, 09 the plain write-off.
#include "bancosteste.h"

#include "bankslips/rules/arquivos/arquivoscobranca.h"
#include "bankslips/rules/bancos/registrobancos.h"

#include <QTemporaryDir>

namespace lavrix::bankslips::bancosicoob_test {

using namespace bancosteste;

// Cooperative 4321, client code 123456, modality 01.
Cedente cedente()
{
    Cedente c;
    c.agencia = u("4321");
    c.digitoAgencia = u("0");
    c.conta = u("9876");
    c.digitoConta = u("5");
    c.codigoCedente = u("123456");
    c.modalidade = u("01");
    c.carteira = u("1");
    c.nome = u("Advocacia Exemplo Ltda");
    c.cpfCnpj = u("12345678000195");
    return c;
}

std::unique_ptr<RegrasBanco> sicoob()
{
    auto r = RegistroBancos::programa().regras(u("756"));
    EXPECT_TRUE(r);
    return r;
}

// The bank's rule: 3, 1, 9, 7 from the left, 0 for a remainder under 2.
QString digito3197(const QString& base)
{
    const int pesos[] = {3, 1, 9, 7};
    int soma = 0;
    for (int i = 0; i < base.size(); ++i) soma += (base[i].unicode() - '0') * pesos[i % 4];
    return QString::number(soma % 11 < 2 ? 0 : 11 - soma % 11);
}

TEST(Sicoob, DigitAndFreeField)
{
    struct Caso {
        const char* nossoNumero;
        const char* digito;
        const char* campoLivre;
    };
    const Caso casos[] = {
        {"42", "0", "1432101012345600000420001"},
        {"1", "8", "1432101012345600000018001"},
        {"7", "1", "1432101012345600000071001"},
        {"1234567", "0", "1432101012345612345670001"},
    };
    const auto regras = sicoob();
    ASSERT_TRUE(regras);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nossoNumero);
        Titulo t;
        t.nossoNumero = u(k.nossoNumero);
        t.vencimento = QDate(2026, 5, 4);
        t.valorDocumento = reais("150.00");
        const auto r = MontaCodigoBarras(*regras, t, cedente());
        ASSERT_TRUE(r) << r.erro().toStdString();
        EXPECT_EQ(digito3197(u("4321") + u("0000123456") + r->nossoNumero), u(k.digito));
        EXPECT_EQ(r->nossoNumeroImpresso, r->nossoNumero + u("-") + u(k.digito));
        verificaCodigo(*r, u("756"), t.vencimento, u("0000015000"), u(k.campoLivre));
    }
    EXPECT_EQ(regras->agenciaCodigoCedente(cedente()), u("4321/123456"));
}

TEST(Sicoob, Cnab240)
{
    const auto regras = sicoob();
    QTemporaryDir pasta;
    const PedidoRemessa p = pedidoTeste(LayoutArquivo::Cnab240, cedente(), u("1"));
    const auto caminho = GravaRemessaCobranca(*regras, p, pasta.path());
    ASSERT_TRUE(caminho) << caminho.erro().toStdString();
    verificaArquivo(*caminho, 240, 11);
    const QStringList l = *LeArquivoBanco(*caminho);
    EXPECT_EQ(campo(l[0], 164, 3), u("081"));
    EXPECT_EQ(campo(l[1], 14, 3), u("040"));
    // Number and digit (10), installment 01, modality 01, form "4", blanks.
    struct Segmento {
        int linha;
        const char* movimento;
        const char* nossoNumero;
    };
    const Segmento segmentos[] = {
        {2, "01", "0000000420" "01" "01" "4" "     "},
        {5, "06", "0000000437" "01" "01" "4" "     "},
        {7, "02", "0000000444" "01" "01" "4" "     "},
    };
    for (const Segmento& s : segmentos) {
        SCOPED_TRACE(s.linha);
        EXPECT_EQ(campo(l[s.linha], 16, 2), u(s.movimento));
        EXPECT_EQ(campo(l[s.linha], 38, 20), u(s.nossoNumero));
    }
    EXPECT_EQ(digito3197(u("43210000123456") + u("0000043")), u("7"));
    EXPECT_EQ(digito3197(u("43210000123456") + u("0000044")), u("4"));

    // The return: paid and the plain write-off.
    const QStringList linhas{
        registro(240, {{1, u("75600000")}, {18, u("2")}, {143, u("2")}, {158, u("000007")}}),
        registro(240, {{1, u("75600013")}, {9, u("00001T 06")}, {38, u("0000000420010140000")}}),
        registro(240, {{1, u("75600013")}, {9, u("00002U 06")}, {78, u("000000000123456")}, {146, u("13032026")}}),
        registro(240, {{1, u("75600013")}, {9, u("00003T 09")}, {38, u("0000000444010140000")}}),
        registro(240, {{1, u("75600013")}, {9, u("00004U 09")}}),
    };
    const auto lido = regras->retorno(LayoutArquivo::Cnab240)->le(linhas);
    ASSERT_TRUE(lido) << lido.erro().toStdString();
    ASSERT_EQ(lido->titulos.size(), 2);
    EXPECT_EQ(lido->titulos[0].nossoNumero, u("42"));
    EXPECT_EQ(lido->titulos[0].classe, ClasseOcorrencia::Pago);
    EXPECT_EQ(lido->titulos[0].dataCredito, QDate(2026, 3, 13));
    EXPECT_EQ(lido->titulos[1].nossoNumero, u("44"));
    EXPECT_EQ(lido->titulos[1].classe, ClasseOcorrencia::Baixa);
}

} // namespace lavrix::bankslips::bancosicoob_test
