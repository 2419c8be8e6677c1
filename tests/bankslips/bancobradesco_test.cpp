// Bradesco (237): the check digits of its collection standard, a slip's
// barcode, the CNAB 400 remittance read back by positions typed here from
// the bank's layout, a return file written here, the wallet check, the
// interest and the CNAB 240 variant.
#include "bancosteste.h"

#include "bankslips/rules/arquivos/arquivoscobranca.h"
#include "bankslips/rules/bancos/bancobradesco.h"
#include "bankslips/rules/bancos/digitosbanco.h"
#include "bankslips/rules/bancos/registrobancos.h"

#include <QDir>
#include <QTemporaryDir>

namespace lavrix::bankslips::bancobradesco_test {

using namespace bancosteste;

Cedente cedente()
{
    Cedente c;
    c.agencia = u("1234");
    c.digitoAgencia = u("5");
    c.conta = u("98765");
    c.digitoConta = u("0");
    c.carteira = u("09");
    c.codigoCedente = u("4455667");
    c.nome = u("Advocacia Exemplo Ltda");
    c.cpfCnpj = u("12345678000195");
    return c;
}

std::unique_ptr<RegrasBanco> bradesco()
{
    auto r = RegistroBancos::programa().regras(u("237"));
    EXPECT_TRUE(r);
    return r;
}

TEST(Bradesco, CheckDigitsAndFreeField)
{
    // The shared routines: the examples of the collection rule and of the
    // bank's manual (wallet 19, number 2 gives 8).
    EXPECT_EQ(DigitoModulo11Base7(u("0900000000002")), u("P"));
    EXPECT_EQ(DigitoModulo11Base7(u("0900000000007")), u("0"));
    EXPECT_EQ(DigitoModulo11Base7(u("0900000000001")), u("1"));
    EXPECT_EQ(DigitoModulo11Base7(u("1900000000002")), u("8"));
    EXPECT_EQ(DacModulo10(u("75")), 2);
    EXPECT_EQ(DacModulo10(u("123")), 0);

    struct Caso {
        const char* carteira;
        const char* nossoNumero;
        const char* impresso;
        const char* campoLivre;
    };
    const Caso casos[] = {
        {"09", "2", "09/00000000002-P", "1234" "09" "00000000002" "0098765" "0"},
        {"09", "7", "09/00000000007-0", "1234" "09" "00000000007" "0098765" "0"},
        {"9", "1", "09/00000000001-1", "1234" "09" "00000000001" "0098765" "0"},
        {"19", "2", "19/00000000002-8", "1234" "19" "00000000002" "0098765" "0"},
        {"26", "12345678901", nullptr, "1234" "26" "12345678901" "0098765" "0"},
    };
    const auto regras = bradesco();
    ASSERT_TRUE(regras);
    EXPECT_EQ(regras->nome(), u("Bradesco"));
    for (const Caso& k : casos) {
        Titulo t;
        t.carteira = u(k.carteira);
        t.nossoNumero = u(k.nossoNumero);
        t.vencimento = QDate(2026, 5, 4);
        t.valorDocumento = reais("1234.56");
        const auto c = MontaCodigoBarras(*regras, t, cedente());
        ASSERT_TRUE(c) << c.erro().toStdString();
        const QString semDv = QString::fromLatin1(k.carteira).rightJustified(2, u'0') + c->nossoNumero;
        int r = refResto11(semDv, 7);
        const QString dv = r == 1 ? u("P") : r == 0 ? u("0") : QString::number(11 - r);
        EXPECT_EQ(c->nossoNumeroImpresso, k.impresso ? u(k.impresso) : semDv.left(2) + u("/") + c->nossoNumero + u("-") + dv)
            << k.nossoNumero;
        verificaCodigo(*c, u("237"), t.vencimento, u("0000123456"), u(k.campoLivre));
    }
    Titulo longo;
    longo.carteira = u("09");
    longo.nossoNumero = u("123456789012");
    EXPECT_EQ(MontaCodigoBarras(*regras, longo, cedente()).erro(), u("Tamanho Máximo do Nosso Número é: 11"));
}

TEST(Bradesco, WalletCheck)
{
    const auto regras = bradesco();
    const QString mensagem = u("O campo carteira do Bradesco aceita somente números !\rFavor corrigir a carteira !");
    Titulo t;
    for (const auto& [carteira, aceita] : {std::pair{"09", true}, {"9A", false}, {"", false}, {" ", false}}) {
        t.carteira = u(carteira);
        EXPECT_EQ(MensagemCarteiraBradesco(t.carteira).isEmpty(), aceita) << carteira;
        const QStringList m = ValidaCarteiraBradesco(*regras, {t, t});
        const QStringList esperadas = aceita ? QStringList() : QStringList{mensagem, mensagem};
        EXPECT_EQ(m, esperadas) << carteira;
    }

    // The remittance refuses the wallet too, and writes nothing.
    PedidoRemessa p = pedidoTeste(LayoutArquivo::Cnab400, cedente(), u("9A"));
    QTemporaryDir pasta;
    const auto r = GravaRemessaCobranca(*regras, p, pasta.path());
    EXPECT_EQ(r.erro(), mensagem);
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

TEST(Bradesco, Cnab400Remittance)
{
    const auto regras = bradesco();
    QTemporaryDir pasta;
    const PedidoRemessa p = pedidoTeste(LayoutArquivo::Cnab400, cedente(), u("09"));
    const auto caminho = GravaRemessaCobranca(*regras, p, pasta.path());
    ASSERT_TRUE(caminho) << caminho.erro().toStdString();
    EXPECT_EQ(QFileInfo(*caminho).fileName(), u("CB090317.REM"));
    // Header, A and its message record, B, C, trailer.
    verificaArquivo(*caminho, 400, 6);
    const QStringList l = *LeArquivoBanco(*caminho);
    verificaSequencia400(l);

    // Positions of Bradesco's CNAB 400 collection layout.
    EXPECT_EQ(campo(l[0], 1, 26), u("01REMESSA01COBRANCA       "));
    EXPECT_EQ(campo(l[0], 27, 20), u("00000000000004455667"));
    EXPECT_EQ(campo(l[0], 47, 30).trimmed(), u("ADVOCACIA EXEMPLO LTDA"));
    EXPECT_EQ(campo(l[0], 77, 18), u("237BRADESCO       "));
    EXPECT_EQ(campo(l[0], 95, 6), u("090326"));
    EXPECT_EQ(campo(l[0], 109, 2), u("MX"));
    EXPECT_EQ(campo(l[0], 111, 7), u("0000017"));

    struct Detalhe {
        int linha;
        const char* ocorrencia;
        const char* nossoNumero;
        const char* digito;
        const char* valor;
        const char* tipoSacado;
        const char* multa;
        const char* juros;
        const char* instrucoes;
    };
    const Detalhe detalhes[] = {
        {1, "01", "00000000042", "9", "0000000123456", "01", "20200", "0000000000041", "0608"},
        {3, "06", "00000000043", "7", "0000000009990", "02", "00000", "0000000000000", "0000"},
        {4, "02", "00000000044", "5", "0000000001000", "02", "00000", "0000000000000", "0000"},
    };
    for (const Detalhe& d : detalhes) {
        const QString& r = l[d.linha];
        SCOPED_TRACE(d.linha);
        EXPECT_EQ(campo(r, 1, 1), u("1"));
        EXPECT_EQ(campo(r, 21, 17), u("0009012340098765") + u("0"));
        EXPECT_EQ(campo(r, 66, 5), u(d.multa));
        EXPECT_EQ(campo(r, 71, 11), u(d.nossoNumero));
        EXPECT_EQ(campo(r, 82, 1), u(d.digito));
        EXPECT_EQ(DigitoModulo11Base7(u("09") + u(d.nossoNumero)), u(d.digito));
        EXPECT_EQ(campo(r, 109, 2), u(d.ocorrencia));
        EXPECT_EQ(campo(r, 127, 13), u(d.valor));
        EXPECT_EQ(campo(r, 157, 4), u(d.instrucoes));
        EXPECT_EQ(campo(r, 161, 13), u(d.juros));
        EXPECT_EQ(campo(r, 219, 2), u(d.tipoSacado));
    }
    EXPECT_EQ(campo(l[1], 38, 25).trimmed(), u("1001"));
    EXPECT_EQ(campo(l[1], 111, 10), u("1001      "));
    EXPECT_EQ(campo(l[1], 121, 6), u("100326"));
    EXPECT_EQ(campo(l[1], 148, 2), u("12"));   // DS
    EXPECT_EQ(campo(l[3], 148, 2), u("01"));   // DM
    EXPECT_EQ(campo(l[1], 221, 14), u("00012345678909"));
    EXPECT_EQ(campo(l[3], 221, 14), u("11222333000181"));
    EXPECT_EQ(campo(l[1], 235, 40).trimmed(), u("JOSE DA SILVA"));
    EXPECT_EQ(campo(l[1], 275, 40).trimmed(), u("RUA DAS ACACIAS, 100 APTO 5"));
    EXPECT_EQ(campo(l[1], 327, 8), u("01310100"));
    EXPECT_EQ(campo(l[3], 174, 6), u("050426"));
    EXPECT_EQ(campo(l[3], 180, 13), u("0000000000500"));
    // The message record of A.
    EXPECT_EQ(campo(l[2], 1, 1), u("2"));
    EXPECT_EQ(campo(l[2], 2, 80).trimmed(), u("NAO RECEBER APOS 30 DIAS"));
    EXPECT_EQ(campo(l[2], 367, 28), u("009" "01234" "0098765" "0" "00000000042" "9"));
    EXPECT_EQ(campo(l[5], 1, 394), u("9") + QString(393, u' '));
}

TEST(Bradesco, Cnab400Return)
{
    // Header, then paid, rejected with two reasons, written off, registered;
    // the trailer.
    auto detalhe = [](const char* nosso, const char* ocorrencia, const char* pago, const char* credito,
                      const char* motivos) {
        return registro(400, {{1, u("1")}, {2, u("02")}, {4, u("12345678000195")}, {21, u("00090123400987650")},
                              {38, u("1001")}, {71, u(nosso)}, {109, u(ocorrencia)}, {111, u("120326")},
                              {117, u("1001")}, {147, u("100326")}, {153, u("0000000123456")},
                              {176, u("0000000000250")}, {254, u(pago)}, {267, u("0000000000082")},
                              {296, u(credito)}, {319, u(motivos)}, {395, u("000002")}});
    };
    const QStringList linhas{
        registro(400, {{1, u("02RETORNO01COBRANCA")}, {27, u("00000000000004455667")}, {47, u("ADVOCACIA EXEMPLO LTDA")},
                       {77, u("237BRADESCO")}, {95, u("120326")}, {109, u("00321")}, {395, u("000001")}}),
        detalhe("000000000429", "06", "0000000123538", "130326", "0000000000"),
        detalhe("000000000437", "03", "0000000000000", "000000", "0848000000"),
        detalhe("000000000445", "09", "0000000000000", "000000", "0000000000"),
        detalhe("000000000453", "02", "0000000000000", "000000", "0000000000"),
        registro(400, {{1, u("9")}, {395, u("000006")}}),
    };
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u("retorno.ret"));
    ASSERT_TRUE(GravaArquivoBanco(caminho, 400, linhas));
    const auto r = LeRetornoCobranca(*bradesco(), caminho);
    ASSERT_TRUE(r) << r.erro().toStdString();
    EXPECT_EQ(r->layout, LayoutArquivo::Cnab400);
    EXPECT_EQ(r->numeroArquivo, 321);
    EXPECT_EQ(r->nomeCedente, u("ADVOCACIA EXEMPLO LTDA"));
    EXPECT_EQ(r->agencia, u("01234"));
    EXPECT_EQ(r->conta, u("0098765"));
    EXPECT_EQ(r->digitoConta, u("0"));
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
        {"43", ClasseOcorrencia::Rejeitado, "0", QDate(), {u("Nosso número inválido"), u("CEP Inválido")}},
        {"44", ClasseOcorrencia::Outra, "0", QDate(), {}},  // Bradesco's write-off is not the plain one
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
        EXPECT_EQ(t.seuNumero, u("1001"));
    }

    // Another bank's file is refused.
    QStringList outro = linhas;
    outro[0].replace(76, 3, u("341"));
    ASSERT_TRUE(GravaArquivoBanco(caminho, 400, outro));
    EXPECT_FALSE(LeRetornoCobranca(*bradesco(), caminho));
}

TEST(Bradesco, InterestAndCnab240)
{
    const auto regras = bradesco();
    // 0,0333 % a day of 1.000,00: 0,33 a day, in either layout.
    EXPECT_EQ(regras->jurosRemessa(reais("0.0333"), reais("1000.00"), LayoutArquivo::Cnab400), reais("0.33"));
    EXPECT_EQ(regras->jurosRemessa(reais("0.033"), reais("1000.00"), LayoutArquivo::Cnab240), reais("0.33"));
    EXPECT_EQ(regras->jurosRemessa(Currency(), reais("1000.00"), LayoutArquivo::Cnab240), Currency());

    const PedidoRemessa p = pedidoTeste(LayoutArquivo::Cnab240, cedente(), u("09"));
    const auto remessa = regras->remessa(LayoutArquivo::Cnab240);
    ASSERT_TRUE(remessa);
    const auto l = remessa->registros(p);
    ASSERT_TRUE(l) << l.erro().toStdString();
    // Segment P of A: wallet, zeros, nosso número and digit.
    EXPECT_EQ(campo(l->at(2), 14, 1), u("P"));
    EXPECT_EQ(campo(l->at(2), 38, 20), u("009" "00000" "00000000042" "9"));
    EXPECT_EQ(campo(l->at(2), 107, 2), u("04"));  // DS by FEBRABAN's table
    EXPECT_EQ(campo(l->at(0), 103, 30).trimmed(), u("BRADESCO"));
    EXPECT_EQ(remessa->nomeArquivo(p), u("CB090317.REM"));

    // A return's write-off (09) of Bradesco is not the plain write-off.
    const auto retorno = regras->retorno(LayoutArquivo::Cnab240);
    ASSERT_TRUE(retorno);
    QStringList linhas{
        registro(240, {{1, u("23700000")}, {18, u("2")}, {19, u("12345678000195")}, {143, u("2")},
                       {144, u("12032026")}, {158, u("000009")}}),
        registro(240, {{1, u("23700013")}, {9, u("00001T 09")}, {38, u("009" "00000" "00000000042" "9")}}),
        registro(240, {{1, u("23700013")}, {9, u("00002U 09")}}),
    };
    const auto lido = retorno->le(linhas);
    ASSERT_TRUE(lido) << lido.erro().toStdString();
    ASSERT_EQ(lido->titulos.size(), 1);
    EXPECT_EQ(lido->titulos[0].nossoNumero, u("42"));
    EXPECT_EQ(lido->titulos[0].classe, ClasseOcorrencia::Outra);
}

} // namespace lavrix::bankslips::bancobradesco_test

namespace lavrix::bankslips::bancobradesco_test {

TEST(RegistroBancos, ProgramHoldsTheFourBanks)
{
    const RegistroBancos& registro = RegistroBancos::programa();
    for (const auto& [numero, banco] : {std::pair{"1", 1}, {"001", 1}, {"033", 33}, {"33", 33}, {"237", 237}, {"341", 341}}) {
        const auto r = registro.regras(u(numero));
        ASSERT_TRUE(r) << numero;
        EXPECT_EQ(r->numero(), banco);
        EXPECT_EQ(r->layouts(), (QList<LayoutArquivo>{LayoutArquivo::Cnab400, LayoutArquivo::Cnab240}));
        for (LayoutArquivo l : r->layouts()) {
            EXPECT_TRUE(r->remessa(l)) << numero;
            EXPECT_TRUE(r->retorno(l)) << numero;
        }
    }
    for (const char* numero : {"2", "999"}) EXPECT_FALSE(registro.temRegras(u(numero))) << numero;
    EXPECT_TRUE(registro.temRegras(u("0237")));
}

} // namespace lavrix::bankslips::bancobradesco_test
