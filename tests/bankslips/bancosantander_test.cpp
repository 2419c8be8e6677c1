// Santander (033): the nosso número's digit, the free field, the CNAB 400
// remittance read back by positions typed here from the bank's layout, a
// return file written here with 09 the plain write-off, the CNAB 240
// variant and the interest its remittance takes.
#include "bancosteste.h"

#include "bankslips/rules/arquivos/arquivoscobranca.h"
#include "bankslips/rules/bancos/registrobancos.h"

#include <QTemporaryDir>

namespace lavrix::bankslips::bancosantander_test {

using namespace bancosteste;

Cedente cedente()
{
    Cedente c;
    c.agencia = u("3456");
    c.digitoAgencia = u("1");
    c.conta = u("13000123");
    c.digitoConta = u("4");
    c.carteira = u("101");
    c.codigoCedente = u("1234567");
    c.codigoTransmissao = u("345600001234567");
    c.nome = u("Advocacia Exemplo Ltda");
    c.cpfCnpj = u("12345678000195");
    return c;
}

std::unique_ptr<RegrasBanco> santander()
{
    auto r = RegistroBancos::programa().regras(u("33"));
    EXPECT_TRUE(r);
    return r;
}

TEST(Santander, DigitAndFreeField)
{
    struct Caso {
        const char* nossoNumero;
        const char* digito;
    };
    const Caso casos[] = {
        {"566612457800", "2"},  // the bank's manual
        {"42", "6"},
        {"6", "0"},   // remainder 1
        {"14", "0"},  // remainder 0
        {"5", "1"},   // remainder 10
    };
    const auto regras = santander();
    ASSERT_TRUE(regras);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nossoNumero);
        Titulo t;
        t.carteira = u("101");
        t.nossoNumero = u(k.nossoNumero);
        t.vencimento = QDate(2026, 5, 4);
        t.valorDocumento = reais("1.00");
        const auto r = MontaCodigoBarras(*regras, t, cedente());
        ASSERT_TRUE(r) << r.erro().toStdString();
        const int resto = refResto11(r->nossoNumero, 9);
        EXPECT_EQ(u(k.digito), QString::number(resto < 2 ? 0 : 11 - resto));
        EXPECT_EQ(r->nossoNumeroImpresso, r->nossoNumero + u("-") + u(k.digito));
        verificaCodigo(*r, u("033"), t.vencimento, u("0000000100"),
                       u("9") + u("1234567") + r->nossoNumero + u(k.digito) + u("0") + u("101"));
    }
    Titulo longo;
    longo.nossoNumero = u("1234567890123");
    EXPECT_EQ(MontaCodigoBarras(*regras, longo, cedente()).erro(), u("Tamanho Máximo do Nosso Número é: 12"));
}

TEST(Santander, Interest)
{
    // The remittance's interest by bank and layout.
    const auto bradesco = RegistroBancos::programa().regras(u("237"));
    ASSERT_TRUE(bradesco);
    struct Caso {
        const RegrasBanco* regras;
        LayoutArquivo layout;
        const char* taxa;
        const char* juros;
    };
    const auto regras = santander();
    const Caso casos[] = {
        {regras.get(), LayoutArquivo::Cnab240, "0.0330", "1"},
        {regras.get(), LayoutArquivo::Cnab240, "0.0334", "1"},
        {regras.get(), LayoutArquivo::Cnab240, "0.0400", "0.04"},
        {regras.get(), LayoutArquivo::Cnab240, "0", "0"},
        {regras.get(), LayoutArquivo::Cnab400, "0.0330", "0.33"},
        {regras.get(), LayoutArquivo::Cnab400, "0.0400", "0.40"},
        {bradesco.get(), LayoutArquivo::Cnab240, "0.0330", "0.33"},
        {bradesco.get(), LayoutArquivo::Cnab400, "0.0333", "0.33"},
        {bradesco.get(), LayoutArquivo::Cnab400, "0.0335", "0.34"},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(k.regras->jurosRemessa(reais(k.taxa), reais("1000.00"), k.layout), reais(k.juros))
            << k.regras->numero() << " " << k.taxa;
}

TEST(Santander, Cnab400Remittance)
{
    const auto regras = santander();
    QTemporaryDir pasta;
    const PedidoRemessa p = pedidoTeste(LayoutArquivo::Cnab400, cedente(), u("101"));
    const auto caminho = GravaRemessaCobranca(*regras, p, pasta.path());
    ASSERT_TRUE(caminho) << caminho.erro().toStdString();
    // Header, three details, trailer.
    verificaArquivo(*caminho, 400, 5);
    const QStringList l = *LeArquivoBanco(*caminho);
    verificaSequencia400(l);

    // Positions of Santander's CNAB 400 collection layout.
    EXPECT_EQ(campo(l[0], 1, 26), u("01REMESSA01COBRANCA       "));
    EXPECT_EQ(campo(l[0], 27, 20), u("00000345600001234567"));
    EXPECT_EQ(campo(l[0], 77, 18), u("033SANTANDER      "));
    EXPECT_EQ(campo(l[0], 392, 3), u("017"));

    struct Detalhe {
        int linha;
        const char* ocorrencia;
        const char* nossoNumero;
        const char* multa;
        const char* valor;
        const char* tipoSacado;
        const char* instrucao1;
        const char* juros;
        const char* diasProtesto;
    };
    const Detalhe detalhes[] = {
        {1, "01", "00000426", "40200", "0000000123456", "01", "06", "0000000000041", "08"},
        {2, "06", "00000434", "00000", "0000000009990", "02", "00", "0000000000000", "00"},
        {3, "02", "00000442", "00000", "0000000001000", "02", "00", "0000000000000", "00"},
    };
    for (const Detalhe& d : detalhes) {
        const QString& r = l[d.linha];
        SCOPED_TRACE(d.linha);
        EXPECT_EQ(campo(r, 1, 1), u("1"));
        EXPECT_EQ(campo(r, 2, 16), u("02" "12345678000195"));
        EXPECT_EQ(campo(r, 18, 20), u("00000345600001234567"));
        EXPECT_EQ(campo(r, 63, 8), u(d.nossoNumero));
        EXPECT_EQ(campo(r, 78, 5), u(d.multa));
        EXPECT_EQ(campo(r, 108, 1), u("5"));  // wallet 101
        EXPECT_EQ(campo(r, 109, 2), u(d.ocorrencia));
        EXPECT_EQ(campo(r, 127, 13), u(d.valor));
        EXPECT_EQ(campo(r, 140, 3), u("033"));
        EXPECT_EQ(campo(r, 157, 2), u(d.instrucao1));
        EXPECT_EQ(campo(r, 161, 13), u(d.juros));
        EXPECT_EQ(campo(r, 219, 2), u(d.tipoSacado));
        EXPECT_EQ(campo(r, 383, 3), u("I34"));
        EXPECT_EQ(campo(r, 392, 2), u(d.diasProtesto));
    }
    EXPECT_EQ(campo(l[1], 102, 6), u("110326"));
    EXPECT_EQ(campo(l[1], 148, 2), u("06"));  // DS
    EXPECT_EQ(campo(l[2], 148, 2), u("01"));  // DM
    EXPECT_EQ(campo(l[1], 221, 14), u("00012345678909"));
    EXPECT_EQ(campo(l[1], 235, 40).trimmed(), u("JOSE DA SILVA"));
    EXPECT_EQ(campo(l[1], 327, 8), u("01310100"));
    EXPECT_EQ(campo(l[1], 335, 17), u("SAO PAULO      SP"));
    // Trailer: the file's records and the titles' sum.
    EXPECT_EQ(campo(l[4], 1, 20), u("9" "000005" "0000000134446"));

    // A number of more than seven digits does not fit this layout.
    PedidoRemessa grande = p;
    grande.titulos[0].nossoNumero = u("12345678");
    QTemporaryDir outra;
    const auto recusa = GravaRemessaCobranca(*regras, grande, outra.path());
    EXPECT_FALSE(recusa);
    EXPECT_TRUE(recusa.erro().contains(u("Nosso número"))) << recusa.erro().toStdString();
    EXPECT_TRUE(QDir(outra.path()).entryList(QDir::Files).isEmpty());
}

TEST(Santander, Cnab400Return)
{
    auto detalhe = [](const char* nosso, const char* ocorrencia, const char* pago, const char* credito,
                      const char* erros) {
        return registro(400, {{1, u("1")}, {2, u("02")}, {4, u("12345678000195")}, {18, u("3456")},
                              {22, u("13000123")}, {38, u("1001")}, {63, u(nosso)}, {108, u("5")},
                              {109, u(ocorrencia)}, {111, u("120326")}, {117, u("1001")}, {127, u(nosso)},
                              {137, u(erros)}, {147, u("100326")}, {153, u("0000000123456")},
                              {176, u("0000000000250")}, {254, u(pago)}, {267, u("0000000000082")},
                              {296, u(credito)}, {302, u("JOSE DA SILVA")}});
    };
    QStringList linhas{
        registro(400, {{1, u("02RETORNO01COBRANCA")}, {27, u("3456")}, {31, u("13000123")}, {39, u("01234567")},
                       {47, u("ADVOCACIA EXEMPLO LTDA")}, {77, u("033SANTANDER")}, {95, u("120326")}, {392, u("045")}}),
        detalhe("00000426", "06", "0000000123538", "130326", "000000000"),
        detalhe("00000434", "03", "0000000000000", "000000", "001048000"),
        detalhe("00000442", "09", "0000000000000", "000000", "000000000"),
        detalhe("00000450", "02", "0000000000000", "000000", "000000000"),
        registro(400, {{1, u("9")}}),
    };
    for (qsizetype i = 0; i < linhas.size(); ++i) linhas[i].replace(394, 6, QString::number(i + 1).rightJustified(6, u'0'));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u("retorno.ret"));
    ASSERT_TRUE(GravaArquivoBanco(caminho, 400, linhas));
    const auto r = LeRetornoCobranca(*santander(), caminho);
    ASSERT_TRUE(r) << r.erro().toStdString();
    EXPECT_EQ(r->numeroArquivo, 45);
    EXPECT_EQ(r->agencia, u("3456"));
    EXPECT_EQ(r->conta, u("13000123"));
    EXPECT_EQ(r->nomeCedente, u("ADVOCACIA EXEMPLO LTDA"));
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
        {"43", ClasseOcorrencia::Rejeitado, "0", QDate(), {u("Nosso número não numérico"), u("Nosso número já existente")}},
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
        EXPECT_EQ(t.valorTarifa, reais("2.50"));
        EXPECT_EQ(t.valorJuros, reais("0.82"));
        EXPECT_EQ(t.nomeSacado, u("JOSE DA SILVA"));
    }
}

TEST(Santander, Cnab240)
{
    const auto regras = santander();
    const PedidoRemessa p = pedidoTeste(LayoutArquivo::Cnab240, cedente(), u("101"));
    const auto l = regras->remessa(LayoutArquivo::Cnab240)->registros(p);
    ASSERT_TRUE(l) << l.erro().toStdString();
    EXPECT_EQ(campo(l->at(0), 33, 15), u("345600001234567"));
    EXPECT_EQ(campo(l->at(0), 164, 3), u("040"));
    EXPECT_EQ(campo(l->at(1), 54, 15), u("345600001234567"));
    EXPECT_EQ(campo(l->at(1), 14, 3), u("030"));
    // Agency and digit, account and digit, the collection account and digit, blanks, the number and its digit.
    EXPECT_EQ(campo(l->at(2), 18, 40), u("3456" "1" "013000123" "4" "013000123" "4" "  " "000000000042" "6"));

    // Read back: 09 is the plain write-off.
    QStringList linhas{
        registro(240, {{1, u("03300000")}, {18, u("2")}, {19, u("12345678000195")}, {33, u("345600001234567")},
                       {143, u("2")}, {158, u("000005")}}),
        registro(240, {{1, u("03300013")}, {9, u("00001T 09")}, {38, u("0123" "4" "  " "000000000042" "6")}}),
        registro(240, {{1, u("03300013")}, {9, u("00002U 09")}}),
    };
    const auto lido = regras->retorno(LayoutArquivo::Cnab240)->le(linhas);
    ASSERT_TRUE(lido) << lido.erro().toStdString();
    EXPECT_EQ(lido->codigoCedente, u("345600001234567"));
    ASSERT_EQ(lido->titulos.size(), 1);
    EXPECT_EQ(lido->titulos[0].nossoNumero, u("42"));
    EXPECT_EQ(lido->titulos[0].classe, ClasseOcorrencia::Baixa);
}

} // namespace lavrix::bankslips::bancosantander_test
