// Itaú (341): the DAC of its collection standard and of the direct
// wallets, a slip's barcode, the CNAB 400 remittance read back by
// positions typed here from the bank's layout, a return file written here
// and the CNAB 240 variant.
#include "bancosteste.h"

#include "bankslips/rules/arquivos/arquivoscobranca.h"
#include "bankslips/rules/bancos/registrobancos.h"

#include <QTemporaryDir>

namespace lavrix::bankslips::bancoitau_test {

using namespace bancosteste;

Cedente cedente()
{
    Cedente c;
    c.agencia = u("1234");
    c.conta = u("98765");
    c.digitoConta = u("3");
    c.carteira = u("109");
    c.codigoCedente = u("44556");
    c.nome = u("Advocacia Exemplo Ltda");
    c.cpfCnpj = u("12345678000195");
    return c;
}

std::unique_ptr<RegrasBanco> itau()
{
    auto r = RegistroBancos::programa().regras(u("341"));
    EXPECT_TRUE(r);
    return r;
}

TEST(Itau, DacAndFreeField)
{
    struct Caso {
        const char* agencia;
        const char* conta;
        const char* carteira;
        const char* nossoNumero;
        const char* baseDac;  // what the DAC is taken over
        const char* campoLivre;  // with "D" where the DAC goes
    };
    const Caso casos[] = {
        // The bank's manual: agency 0057, account 12345, wallet 110, number 12345678 give DAC 8.
        {"0057", "12345", "110", "12345678", "0057" "12345" "110" "12345678", "110" "12345678" "8" "0057" "12345" "7" "000"},
        {"1234", "98765", "109", "42", "1234" "98765" "109" "00000042", "109" "00000042" "D" "1234" "98765" "7" "000"},
        // Wallet and number only.
        {"1234", "98765", "126", "42", "126" "00000042", "126" "00000042" "D" "1234" "98765" "7" "000"},
        // Direct collection.
        {"1234", "98765", "102", "42", "1234" "98765" "102" "00000042", "102" "00000042" "D" "1234" "98765" "7" "000"},
        // The firm's number (document 1001) and client code in the free field.
        {"1234", "98765", "107", "42", "1234" "98765" "107" "00000042", "107" "00000042" "0001001" "44556" "E" "0"},
    };
    const auto regras = itau();
    ASSERT_TRUE(regras);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.carteira);
        Cedente c = cedente();
        c.agencia = u(k.agencia);
        c.conta = u(k.conta);
        Titulo t;
        t.carteira = u(k.carteira);
        t.nossoNumero = u(k.nossoNumero);
        t.numeroDocumento = u("1001");
        t.vencimento = QDate(2026, 5, 4);
        t.valorDocumento = reais("99.90");
        const auto r = MontaCodigoBarras(*regras, t, c);
        ASSERT_TRUE(r) << r.erro().toStdString();
        const QString dac = QString::number(refModulo10(u(k.baseDac)));
        EXPECT_EQ(r->nossoNumeroImpresso, u(k.carteira) + u("/") + r->nossoNumero + u("-") + dac);
        QString livre = u(k.campoLivre);
        livre.replace(u("D"), dac);
        livre.replace(u("E"), QString::number(refModulo10(livre.left(23))));
        verificaCodigo(*r, u("341"), t.vencimento, u("0000009990"), livre);
    }
    EXPECT_EQ(regras->digitoNossoNumero(u("12345678"), [] { Titulo t; t.carteira = u("110"); return t; }(),
                                        [] { Cedente c; c.agencia = u("57"); c.conta = u("12345"); return c; }()),
              u("8"));
    Titulo longo;
    longo.nossoNumero = u("123456789");
    EXPECT_EQ(MontaCodigoBarras(*regras, longo, cedente()).erro(), u("Tamanho Máximo do Nosso Número é: 8"));
}

TEST(Itau, Cnab400Remittance)
{
    const auto regras = itau();
    QTemporaryDir pasta;
    const PedidoRemessa p = pedidoTeste(LayoutArquivo::Cnab400, cedente(), u("109"));
    const auto caminho = GravaRemessaCobranca(*regras, p, pasta.path());
    ASSERT_TRUE(caminho) << caminho.erro().toStdString();
    // Header, A and its fine record, B, C, trailer.
    verificaArquivo(*caminho, 400, 6);
    const QStringList l = *LeArquivoBanco(*caminho);
    verificaSequencia400(l);

    // Positions of Itaú's CNAB 400 collection layout.
    EXPECT_EQ(campo(l[0], 1, 26), u("01REMESSA01COBRANCA       "));
    EXPECT_EQ(campo(l[0], 27, 12), u("1234" "00" "98765" "3"));
    EXPECT_EQ(campo(l[0], 77, 18), u("341BANCO ITAU SA  "));
    EXPECT_EQ(campo(l[0], 95, 6), u("090326"));

    struct Detalhe {
        int linha;
        const char* ocorrencia;
        const char* nossoNumero;
        const char* valor;
        const char* tipoSacado;
        const char* instrucao1;
        const char* juros;
        const char* dataMora;
        const char* prazo;
    };
    const Detalhe detalhes[] = {
        {1, "01", "00000042", "0000000123456", "01", "82", "0000000000041", "110326", "08"},
        {3, "06", "00000043", "0000000009990", "02", "00", "0000000000000", "000000", "00"},
        {4, "02", "00000044", "0000000001000", "02", "00", "0000000000000", "000000", "00"},
    };
    for (const Detalhe& d : detalhes) {
        const QString& r = l[d.linha];
        SCOPED_TRACE(d.linha);
        EXPECT_EQ(campo(r, 1, 1), u("1"));
        EXPECT_EQ(campo(r, 2, 16), u("02" "12345678000195"));
        EXPECT_EQ(campo(r, 18, 12), u("1234" "00" "98765" "3"));
        EXPECT_EQ(campo(r, 63, 8), u(d.nossoNumero));
        EXPECT_EQ(campo(r, 84, 3), u("109"));
        EXPECT_EQ(campo(r, 108, 1), u("I"));
        EXPECT_EQ(campo(r, 109, 2), u(d.ocorrencia));
        EXPECT_EQ(campo(r, 127, 13), u(d.valor));
        EXPECT_EQ(campo(r, 140, 3), u("341"));
        EXPECT_EQ(campo(r, 157, 2), u(d.instrucao1));
        EXPECT_EQ(campo(r, 161, 13), u(d.juros));
        EXPECT_EQ(campo(r, 219, 2), u(d.tipoSacado));
        EXPECT_EQ(campo(r, 386, 6), u(d.dataMora));
        EXPECT_EQ(campo(r, 392, 2), u(d.prazo));
    }
    EXPECT_EQ(campo(l[1], 38, 25).trimmed(), u("1001"));
    EXPECT_EQ(campo(l[1], 148, 2), u("08"));  // DS
    EXPECT_EQ(campo(l[3], 148, 2), u("01"));  // DM
    EXPECT_EQ(campo(l[3], 150, 1), u("N"));
    EXPECT_EQ(campo(l[1], 221, 14), u("00012345678909"));
    EXPECT_EQ(campo(l[1], 235, 30).trimmed(), u("JOSE DA SILVA"));
    EXPECT_EQ(campo(l[1], 315, 12).trimmed(), u("CENTRO"));
    EXPECT_EQ(campo(l[1], 327, 8), u("01310100"));
    EXPECT_EQ(campo(l[1], 335, 17), u("SAO PAULO      SP"));
    EXPECT_EQ(campo(l[3], 180, 13), u("0000000000500"));
    // The fine of A: code 2, from the day after the due date, 2 %.
    EXPECT_EQ(campo(l[2], 1, 23), u("2" "2" "11032026" "0000000000200"));
    EXPECT_EQ(campo(l[5], 1, 1), u("9"));
}

TEST(Itau, Cnab400Return)
{
    auto detalhe = [](const char* nosso, const char* ocorrencia, const char* pago, const char* credito,
                      const char* motivos) {
        return registro(400, {{1, u("1")}, {2, u("02")}, {4, u("12345678000195")}, {18, u("1234")}, {22, u("00")},
                              {24, u("98765")}, {29, u("3")}, {38, u("1001")}, {63, u(nosso)}, {83, u("109")},
                              {86, u(nosso)}, {108, u("I")}, {109, u(ocorrencia)}, {111, u("120326")},
                              {117, u("1001")}, {147, u("100326")}, {153, u("0000000123456")},
                              {176, u("0000000000250")}, {254, u(pago)}, {267, u("0000000000082")},
                              {296, u(credito)}, {325, u("JOSE DA SILVA")}, {378, u(motivos)}});
    };
    QStringList linhas{
        registro(400, {{1, u("02RETORNO01COBRANCA")}, {27, u("1234")}, {31, u("00")}, {33, u("98765")}, {38, u("3")},
                       {47, u("ADVOCACIA EXEMPLO LTDA")}, {77, u("341BANCO ITAU SA")}, {95, u("120326")},
                       {109, u("00077")}}),
        detalhe("00000042", "06", "0000000123538", "130326", "00000000"),
        detalhe("00000043", "03", "0000000000000", "000000", "08110000"),
        detalhe("00000044", "09", "0000000000000", "000000", "00000000"),
        detalhe("00000045", "02", "0000000000000", "000000", "00000000"),
        registro(400, {{1, u("9")}}),
    };
    for (qsizetype i = 0; i < linhas.size(); ++i) linhas[i].replace(394, 6, QString::number(i + 1).rightJustified(6, u'0'));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u("retorno.ret"));
    ASSERT_TRUE(GravaArquivoBanco(caminho, 400, linhas));
    const auto r = LeRetornoCobranca(*itau(), caminho);
    ASSERT_TRUE(r) << r.erro().toStdString();
    EXPECT_EQ(r->numeroArquivo, 77);
    EXPECT_EQ(r->nomeCedente, u("ADVOCACIA EXEMPLO LTDA"));
    EXPECT_EQ(r->agencia, u("1234"));
    EXPECT_EQ(r->conta, u("98765"));
    EXPECT_EQ(r->digitoConta, u("3"));
    EXPECT_EQ(r->cpfCnpjCedente, u("12345678000195"));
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
        {"43", ClasseOcorrencia::Rejeitado, "0", QDate(),
         {u("Nome do pagador não informado ou deslocado"), u("CEP não numérico ou inválido")}},
        {"44", ClasseOcorrencia::Outra, "0", QDate(), {}},  // Itaú's write-off is not the plain one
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
        EXPECT_EQ(t.nomeSacado, u("JOSE DA SILVA"));
    }

    QStringList curto = linhas;
    curto[2].chop(1);
    ASSERT_TRUE(GravaArquivoBanco(caminho, 399, QStringList{curto[2]}));
    EXPECT_FALSE(LeRetornoCobranca(*itau(), caminho));
}

TEST(Itau, Cnab240)
{
    const auto regras = itau();
    const PedidoRemessa p = pedidoTeste(LayoutArquivo::Cnab240, cedente(), u("109"));
    const auto remessa = regras->remessa(LayoutArquivo::Cnab240);
    ASSERT_TRUE(remessa);
    const auto l = remessa->registros(p);
    ASSERT_TRUE(l) << l.erro().toStdString();
    EXPECT_EQ(campo(l->at(0), 164, 3), u("040"));
    EXPECT_EQ(campo(l->at(1), 14, 3), u("030"));
    // The account in the headers and segments: "0", agency, blank, zeros, account, blank, DAC.
    EXPECT_EQ(campo(l->at(0), 33, 40), QString(20, u' ') + u("0" "1234" " " "0000000" "98765" " " "3"));
    EXPECT_EQ(campo(l->at(2), 18, 20), u("0" "1234" " " "0000000" "98765" " " "3"));
    // Wallet, number, DAC, blanks.
    EXPECT_EQ(campo(l->at(2), 38, 20), u("109" "00000042" "4") + QString(8, u' '));
    EXPECT_EQ(regras->jurosRemessa(reais("0.033"), reais("1000.00"), LayoutArquivo::Cnab240), reais("0.33"));

    // Read back: the account as stated, the number from its field, 09 not the plain write-off.
    QStringList linhas{
        registro(240, {{1, u("34100000")}, {18, u("2")}, {19, u("12345678000195")},
                       {53, u("0" "1234" " " "0000000" "98765" " " "3")}, {143, u("2")}, {158, u("000005")}}),
        registro(240, {{1, u("34100013")}, {9, u("00001T 09")}, {38, u("109" "00000042" "4")}}),
        registro(240, {{1, u("34100013")}, {9, u("00002U 09")}}),
    };
    const auto lido = regras->retorno(LayoutArquivo::Cnab240)->le(linhas);
    ASSERT_TRUE(lido) << lido.erro().toStdString();
    EXPECT_EQ(lido->agencia, u("1234"));
    EXPECT_EQ(lido->conta, u("98765"));
    ASSERT_EQ(lido->titulos.size(), 1);
    EXPECT_EQ(lido->titulos[0].nossoNumero, u("42"));
    EXPECT_EQ(lido->titulos[0].classe, ClasseOcorrencia::Outra);
}

} // namespace lavrix::bankslips::bancoitau_test
