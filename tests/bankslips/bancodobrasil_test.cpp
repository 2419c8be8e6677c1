// Banco do Brasil (001): the nosso número by the agreement's size with its
// digit, the free fields, the digits "X", the CNAB 400 remittance of the
// 7-digit agreements read back by positions typed here from the bank's
// layout, a return file written here and the CNAB 240 variant.
#include "bancosteste.h"

#include "bankslips/rules/arquivos/arquivoscobranca.h"
#include "bankslips/rules/bancos/digitosbanco.h"
#include "bankslips/rules/bancos/registrobancos.h"

#include <QTemporaryDir>

namespace lavrix::bankslips::bancodobrasil_test {

using namespace bancosteste;

// The bank's digit: weights 9, 8 ... 2 from the right, the remainder, "X" for 10.
QString refDigitoBB(const QString& n)
{
    static const int pesos[] = {9, 8, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (qsizetype i = 0; i < n.size(); ++i) soma += n[n.size() - 1 - i].digitValue() * pesos[i % 8];
    return soma % 11 == 10 ? u("X") : QString::number(soma % 11);
}

Cedente cedente(const char* convenio)
{
    Cedente c;
    c.agencia = u("1234");
    c.digitoAgencia = u("10");
    c.conta = u("98765");
    c.digitoConta = u("10");
    c.carteira = u("17");
    c.modalidade = u("019");
    c.convenio = u(convenio);
    c.nome = u("Advocacia Exemplo Ltda");
    c.cpfCnpj = u("12345678000195");
    return c;
}

std::unique_ptr<RegrasBanco> bb()
{
    auto r = RegistroBancos::programa().regras(u("001"));
    EXPECT_TRUE(r);
    return r;
}

TEST(BancoDoBrasil, NossoNumeroByAgreement)
{
    struct Caso {
        const char* convenio;
        const char* nossoNumero;
        const char* impresso;    // "" when refused
        const char* campoLivre;  // or the refusal
    };
    const Caso casos[] = {
        {"1234", "42", "12340000042-9", "12340000042" "1234" "00098765" "17"},
        {"1234", "2", "12340000002-X", "12340000002" "1234" "00098765" "17"},
        {"123456", "42", "12345600042-4", "12345600042" "1234" "00098765" "17"},
        {"123456", "5", "12345600005-X", "12345600005" "1234" "00098765" "17"},
        // 17 digits, no check digit.
        {"1234567", "42", "12345670000000042", "000000" "12345670000000042" "17"},
        {"123456", "123456", "", "Tamanho Máximo do Nosso Número é: 5"},
        {"1234", "12345678", "", "Tamanho Máximo do Nosso Número é: 7"},
        {"1234567", "12345678901", "", "Tamanho Máximo do Nosso Número é: 10"},
    };
    const auto regras = bb();
    ASSERT_TRUE(regras);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nossoNumero);
        Titulo t;
        t.carteira = u("17");
        t.nossoNumero = u(k.nossoNumero);
        t.vencimento = QDate(2026, 5, 4);
        t.valorDocumento = reais("50.00");
        const auto r = MontaCodigoBarras(*regras, t, cedente(k.convenio));
        if (!*k.impresso) {
            EXPECT_EQ(r.erro(), u(k.campoLivre));
            continue;
        }
        ASSERT_TRUE(r) << r.erro().toStdString();
        EXPECT_EQ(r->nossoNumeroImpresso, u(k.impresso));
        const QString numero = u(k.impresso).section(u'-', 0, 0);
        if (numero.size() == 11) EXPECT_EQ(u(k.impresso).section(u'-', 1), refDigitoBB(numero));
        verificaCodigo(*r, u("001"), t.vencimento, u("0000005000"), u(k.campoLivre));
    }
    // An agreement of another size has no free field.
    Titulo t;
    t.nossoNumero = u("1");
    t.vencimento = QDate(2026, 5, 4);
    EXPECT_FALSE(MontaCodigoBarras(*regras, t, cedente("12345")));

    // The digit "10" is "X" under "001" only.
    for (const auto& [banco, esperado] : {std::pair{"001", "X"}, {"1", "10"}, {"01", "10"}, {"237", "10"}})
        EXPECT_EQ(DigitoContaBanco(u(banco), u("10")), u(esperado)) << banco;
    EXPECT_EQ(DigitoContaBanco(u("001"), u("7")), u("7"));
    EXPECT_EQ(regras->agenciaCodigoCedente(cedente("1234567")), u("1234-X/98765-X"));
}

TEST(BancoDoBrasil, Cnab400Remittance)
{
    const auto regras = bb();
    QTemporaryDir pasta;
    const PedidoRemessa p = pedidoTeste(LayoutArquivo::Cnab400, cedente("1234567"), u("17"));
    const auto caminho = GravaRemessaCobranca(*regras, p, pasta.path());
    ASSERT_TRUE(caminho) << caminho.erro().toStdString();
    // Header, A and its fine record, B, C, trailer.
    verificaArquivo(*caminho, 400, 6);
    const QStringList l = *LeArquivoBanco(*caminho);
    verificaSequencia400(l);

    // Positions of the bank's CNAB 400 layout of 7-digit agreements.
    EXPECT_EQ(campo(l[0], 1, 26), u("01REMESSA01COBRANCA       "));
    EXPECT_EQ(campo(l[0], 27, 14), u("1234" "X" "00098765" "X"));
    EXPECT_EQ(campo(l[0], 77, 18), u("001BANCODOBRASIL  "));
    EXPECT_EQ(campo(l[0], 101, 7), u("0000017"));
    EXPECT_EQ(campo(l[0], 130, 7), u("1234567"));

    struct Detalhe {
        int linha;
        const char* comando;
        const char* nossoNumero;
        const char* valor;
        const char* tipoSacado;
        const char* instrucao1;
        const char* juros;
        const char* diasProtesto;
    };
    const Detalhe detalhes[] = {
        {1, "01", "12345670000000042", "0000000123456", "01", "06", "0000000000041", "08"},
        {3, "06", "12345670000000043", "0000000009990", "02", "00", "0000000000000", "00"},
        {4, "02", "12345670000000044", "0000000001000", "02", "00", "0000000000000", "00"},
    };
    for (const Detalhe& d : detalhes) {
        const QString& r = l[d.linha];
        SCOPED_TRACE(d.linha);
        EXPECT_EQ(campo(r, 1, 1), u("7"));
        EXPECT_EQ(campo(r, 2, 16), u("02" "12345678000195"));
        EXPECT_EQ(campo(r, 18, 21), u("1234" "X" "00098765" "X" "1234567"));
        EXPECT_EQ(campo(r, 64, 17), u(d.nossoNumero));
        EXPECT_EQ(campo(r, 92, 3), u("019"));
        EXPECT_EQ(campo(r, 107, 2), u("17"));
        EXPECT_EQ(campo(r, 109, 2), u(d.comando));
        EXPECT_EQ(campo(r, 127, 13), u(d.valor));
        EXPECT_EQ(campo(r, 157, 2), u(d.instrucao1));
        EXPECT_EQ(campo(r, 161, 13), u(d.juros));
        EXPECT_EQ(campo(r, 219, 2), u(d.tipoSacado));
        EXPECT_EQ(campo(r, 392, 2), u(d.diasProtesto));
    }
    EXPECT_EQ(campo(l[1], 111, 10), u("1001      "));
    EXPECT_EQ(campo(l[1], 148, 2), u("12"));  // DS
    EXPECT_EQ(campo(l[3], 148, 2), u("01"));  // DM
    EXPECT_EQ(campo(l[1], 221, 14), u("00012345678909"));
    EXPECT_EQ(campo(l[1], 235, 37).trimmed(), u("JOSE DA SILVA"));
    EXPECT_EQ(campo(l[1], 327, 8), u("01310100"));
    // The fine of A: "5", "99", percentage, from the day after the due date, 2 %.
    EXPECT_EQ(campo(l[2], 1, 22), u("5" "99" "2" "110326" "000000000200"));
    EXPECT_EQ(campo(l[5], 1, 1), u("9"));

    // Other agreement sizes are refused, with nothing written.
    QTemporaryDir outra;
    const auto recusa = GravaRemessaCobranca(*regras, pedidoTeste(LayoutArquivo::Cnab400, cedente("123456"), u("17")),
                                             outra.path());
    EXPECT_FALSE(recusa);
    EXPECT_TRUE(recusa.erro().contains(u("7 dígitos"))) << recusa.erro().toStdString();
    EXPECT_TRUE(QDir(outra.path()).entryList(QDir::Files).isEmpty());
}

TEST(BancoDoBrasil, Cnab400Return)
{
    auto detalhe = [](const char* seq, const char* comando, const char* pago, const char* credito, const char* motivo) {
        return registro(400, {{1, u("7")}, {2, u("02")}, {4, u("12345678000195")}, {18, u("1234X00098765X1234567")},
                              {39, u("1001")}, {64, u("1234567") + u(seq)}, {87, u(motivo)}, {107, u("17")},
                              {109, u(comando)}, {111, u("120326")}, {117, u("1001")}, {147, u("100326")},
                              {153, u("0000000123456")}, {176, u(credito)}, {182, u("0000250")}, {254, u(pago)},
                              {267, u("0000000000082")}});
    };
    QStringList linhas{
        registro(400, {{1, u("02RETORNO01COBRANCA")}, {27, u("1234X00098765X")}, {47, u("ADVOCACIA EXEMPLO LTDA")},
                       {77, u("001BANCODOBRASIL")}, {95, u("120326")}, {101, u("0000321")}, {150, u("1234567")}}),
        detalhe("0000000042", "06", "0000000123538", "130326", "00"),
        detalhe("0000000043", "03", "0000000000000", "000000", "22"),
        detalhe("0000000044", "09", "0000000000000", "000000", "00"),
        detalhe("0000000045", "02", "0000000000000", "000000", "00"),
        registro(400, {{1, u("9")}}),
    };
    for (qsizetype i = 0; i < linhas.size(); ++i) linhas[i].replace(394, 6, QString::number(i + 1).rightJustified(6, u'0'));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u("retorno.ret"));
    ASSERT_TRUE(GravaArquivoBanco(caminho, 400, linhas));
    const auto r = LeRetornoCobranca(*bb(), caminho);
    ASSERT_TRUE(r) << r.erro().toStdString();
    EXPECT_EQ(r->numeroArquivo, 321);
    EXPECT_EQ(r->agencia, u("1234"));
    EXPECT_EQ(r->digitoAgencia, u("X"));
    EXPECT_EQ(r->conta, u("00098765"));
    EXPECT_EQ(r->digitoConta, u("X"));
    EXPECT_EQ(r->convenio, u("1234567"));
    ASSERT_EQ(r->titulos.size(), 4);

    struct Esperado {
        const char* nosso;
        ClasseOcorrencia classe;
        const char* pago;
        QDate credito;
        QStringList motivos;
    };
    const Esperado esperados[] = {
        {"42", ClasseOcorrencia::Pago, "1235.38", QDate(2026, 3, 13), {}},
        {"43", ClasseOcorrencia::Rejeitado, "0", QDate(), {u("Nosso número já existente")}},
        {"44", ClasseOcorrencia::Baixa, "0", QDate(), {}},  // the plain write-off
        {"45", ClasseOcorrencia::Registrado, "0", QDate(), {}},
    };
    for (int i = 0; i < 4; ++i) {
        const TituloRetorno& t = r->titulos[i];
        const Esperado& e = esperados[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(t.nossoNumero, u(e.nosso));
        EXPECT_EQ(t.classe, e.classe);
        EXPECT_EQ(t.valorPago, reais(e.pago));
        EXPECT_EQ(t.dataCredito, e.credito);
        EXPECT_EQ(t.motivos, e.motivos);
        EXPECT_EQ(t.vencimento, QDate(2026, 3, 10));
        EXPECT_EQ(t.valorDocumento, reais("1234.56"));
        EXPECT_EQ(t.valorTarifa, reais("2.50"));
        EXPECT_EQ(t.valorJuros, reais("0.82"));
    }
}

TEST(BancoDoBrasil, Cnab240)
{
    const auto regras = bb();
    struct Caso {
        const char* convenio;
        const char* campoNossoNumero;
    };
    const Caso casos[] = {
        {"1234567", "12345670000000042   "},
        {"1234", "12340000042" "9" "        "},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.convenio);
        const auto l = regras->remessa(LayoutArquivo::Cnab240)->registros(
            pedidoTeste(LayoutArquivo::Cnab240, cedente(k.convenio), u("17")));
        ASSERT_TRUE(l) << l.erro().toStdString();
        EXPECT_EQ(campo(l->at(0), 33, 20), QString::fromLatin1(k.convenio).rightJustified(9, u'0') + u("0014" "17" "019" "  "));
        EXPECT_EQ(campo(l->at(0), 53, 20), u("01234" "X" "000000098765" "X" " "));
        EXPECT_EQ(campo(l->at(2), 18, 20), u("01234" "X" "000000098765" "X" " "));
        EXPECT_EQ(campo(l->at(2), 38, 20), u(k.campoNossoNumero));
    }

    // Read back: 09 is the plain write-off.
    QStringList linhas{
        registro(240, {{1, u("00100000")}, {18, u("2")}, {19, u("12345678000195")}, {33, u("001234567")},
                       {143, u("2")}, {158, u("000005")}}),
        registro(240, {{1, u("00100013")}, {9, u("00001T 09")}, {38, u("12345670000000042")}}),
        registro(240, {{1, u("00100013")}, {9, u("00002U 09")}}),
    };
    const auto lido = regras->retorno(LayoutArquivo::Cnab240)->le(linhas);
    ASSERT_TRUE(lido) << lido.erro().toStdString();
    EXPECT_EQ(lido->convenio, u("1234567"));
    ASSERT_EQ(lido->titulos.size(), 1);
    EXPECT_EQ(lido->titulos[0].nossoNumero, u("42"));
    EXPECT_EQ(lido->titulos[0].classe, ClasseOcorrencia::Baixa);
}

} // namespace lavrix::bankslips::bancodobrasil_test
