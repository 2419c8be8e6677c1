// Sicredi (748): the nosso número of year, byte, sequence and digit, the
// free field with cooperative, post and assignor code, the CNAB 400
// remittance with its installment fields read back by positions typed here
// from the bank's layout, a return file with 09 the plain write-off, and
// the CNAB 240 variant.
#include "bancosteste.h"

#include "bankslips/rules/arquivos/arquivoscobranca.h"
#include "bankslips/rules/bancos/registrobancos.h"

#include <QTemporaryDir>

namespace lavrix::bankslips::bancosicredi_test {

using namespace bancosteste;

// Cooperative 0165, post 02 (the agreement), assignor code 00623.
Cedente cedente()
{
    Cedente c;
    c.agencia = u("0165");
    c.convenio = u("02");
    c.codigoCedente = u("00623");
    c.conta = u("12345");
    c.carteira = u("1");
    c.nome = u("Advocacia Exemplo Ltda");
    c.cpfCnpj = u("12345678000195");
    return c;
}

std::unique_ptr<RegrasBanco> sicredi()
{
    auto r = RegistroBancos::programa().regras(u("748"));
    EXPECT_TRUE(r);
    return r;
}

QString dv11(const QString& n)
{
    const int d = 11 - refResto11(n, 9);
    return QString::number(d > 9 ? 0 : d);
}

TEST(Sicredi, NumberAndFreeField)
{
    struct Caso {
        const char* sequencia;
        const char* digito;
        const char* campoLivre;
    };
    // Issued in 2026, byte 2.
    const Caso casos[] = {
        {"42", "3", "1126200042301650200623102"},
        {"1", "6", "1126200001601650200623103"},
        {"99999", "4", "1126299999401650200623100"},
        {"7", "5", "1126200007501650200623106"},
    };
    const auto regras = sicredi();
    ASSERT_TRUE(regras);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.sequencia);
        Titulo t;
        t.nossoNumero = u(k.sequencia);
        t.dataDocumento = QDate(2026, 3, 1);
        t.vencimento = QDate(2026, 5, 4);
        t.valorDocumento = reais("150.00");
        const auto r = MontaCodigoBarras(*regras, t, cedente());
        ASSERT_TRUE(r) << r.erro().toStdString();
        const QString base = u("262") + r->nossoNumero;
        EXPECT_EQ(dv11(u("0165") + u("02") + u("00623") + base), u(k.digito));
        EXPECT_EQ(r->nossoNumeroImpresso, u("26/2") + r->nossoNumero + u("-") + u(k.digito));
        const QString campo = u(k.campoLivre);
        EXPECT_EQ(campo.mid(2, 9), base + u(k.digito));
        EXPECT_EQ(campo.right(1), dv11(campo.left(24)));
        verificaCodigo(*r, u("748"), t.vencimento, u("0000015000"), campo);
    }
    EXPECT_EQ(regras->agenciaCodigoCedente(cedente()), u("0165.02.00623"));
    Titulo longo;
    longo.nossoNumero = u("123456");
    EXPECT_EQ(MontaCodigoBarras(*regras, longo, cedente()).erro(), u("Tamanho Máximo do Nosso Número é: 5"));
}

TEST(Sicredi, Cnab400RemittanceWithInstallments)
{
    const auto regras = sicredi();
    QTemporaryDir pasta;
    PedidoRemessa p = pedidoTeste(LayoutArquivo::Cnab400, cedente(), u("1"));
    p.titulos[1].parcela = p.titulos[1].totalParcelas = 1;  // as the remittance sets them
    EXPECT_EQ(regras->remessa(LayoutArquivo::Cnab400)->nomeArquivo(p), u("00623309.CRM"));
    const auto caminho = GravaRemessaCobranca(*regras, p, pasta.path());
    ASSERT_TRUE(caminho) << caminho.erro().toStdString();
    EXPECT_TRUE(caminho->endsWith(u("/00623309.CRM")));
    verificaArquivo(*caminho, 400, 5);
    const QStringList l = *LeArquivoBanco(*caminho);
    verificaSequencia400(l);

    EXPECT_EQ(campo(l[0], 1, 31), u("01REMESSA01COBRANCA       00623"));
    EXPECT_EQ(campo(l[0], 32, 14), u("12345678000195"));
    EXPECT_EQ(campo(l[0], 77, 18), u("748SICREDI        "));
    EXPECT_EQ(campo(l[0], 95, 8), u("20260309"));
    EXPECT_EQ(campo(l[0], 111, 7), u("0000017"));
    EXPECT_EQ(campo(l[0], 391, 4), u("2.00"));

    struct Detalhe {
        int linha;
        const char* nossoNumero;
        const char* ocorrencia;
        const char* valor;
        const char* especie;
        const char* protesto;
        const char* juros;
        const char* pessoa;
    };
    const Detalhe detalhes[] = {
        {1, "262000423", "01", "0000000123456", "J", "0608", "0000000000041", "1"},
        {2, "262000431", "06", "0000000009990", "A", "0000", "0000000000000", "2"},
        {3, "262000440", "02", "0000000001000", "A", "0000", "0000000000000", "2"},
    };
    for (const Detalhe& d : detalhes) {
        SCOPED_TRACE(d.linha);
        const QString& r = l[d.linha];
        EXPECT_EQ(campo(r, 1, 4), u("1AAA"));
        EXPECT_EQ(campo(r, 48, 9), u(d.nossoNumero));
        EXPECT_EQ(campo(r, 63, 8), u("20260309"));
        EXPECT_EQ(campo(r, 74, 5), u("B0101"));  // installment 1 of 1
        EXPECT_EQ(campo(r, 109, 2), u(d.ocorrencia));
        EXPECT_EQ(campo(r, 127, 13), u(d.valor));
        EXPECT_EQ(campo(r, 149, 1), u(d.especie));
        EXPECT_EQ(campo(r, 157, 4), u(d.protesto));
        EXPECT_EQ(campo(r, 161, 13), u(d.juros));
        EXPECT_EQ(campo(r, 219, 1), u(d.pessoa));
    }
    EXPECT_EQ(campo(l[1], 93, 4), u("0200"));  // fine 2 %
    EXPECT_EQ(campo(l[1], 221, 14), u("00012345678909"));
    EXPECT_EQ(campo(l[1], 235, 40).trimmed(), u("JOSE DA SILVA"));
    EXPECT_EQ(campo(l[1], 327, 8), u("01310100"));
    EXPECT_EQ(campo(l[4], 1, 10), u("91748" "00623"));
}

TEST(Sicredi, Cnab400Return)
{
    auto detalhe = [](const char* nosso, const char* ocorrencia, const char* pago, const char* motivos,
                      const char* credito) {
        return registro(400, {{1, u("1")}, {48, u(nosso)}, {109, u(ocorrencia)}, {111, u("120326")}, {117, u("1001")},
                              {147, u("100326")}, {153, u("0000000123456")}, {176, u("0000000000250")},
                              {254, u(pago)}, {267, u("0000000000082")}, {280, u("0000000002469")},
                              {319, u(motivos)}, {329, u(credito)}});
    };
    QStringList linhas{
        registro(400, {{1, u("02RETORNO01COBRANCA")}, {27, u("00623")}, {32, u("12345678000195")},
                       {77, u("748SICREDI")}, {95, u("20260312")}, {111, u("0000045")}}),
        detalhe("262000423", "06", "0000000126007", "0000000000", "20260313"),
        detalhe("262000431", "03", "0000000000000", "0809000000", "00000000"),
        detalhe("262000440", "09", "0000000000000", "0000000000", "00000000"),
        detalhe("262000458", "02", "0000000000000", "0000000000", "00000000"),
        registro(400, {{1, u("9")}}),
    };
    for (qsizetype i = 0; i < linhas.size(); ++i) linhas[i].replace(394, 6, QString::number(i + 1).rightJustified(6, u'0'));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(u("retorno.ret"));
    ASSERT_TRUE(GravaArquivoBanco(caminho, 400, linhas));
    const auto r = LeRetornoCobranca(*sicredi(), caminho);
    ASSERT_TRUE(r) << r.erro().toStdString();
    EXPECT_EQ(r->numeroArquivo, 45);
    EXPECT_EQ(r->codigoCedente, u("00623"));
    EXPECT_EQ(r->dataGeracao, QDate(2026, 3, 12));
    ASSERT_EQ(r->titulos.size(), 4);
    struct Esperado {
        const char* nosso;
        ClasseOcorrencia classe;
        const char* pago;
        QDate credito;
        QStringList motivos;
    };
    const Esperado esperados[] = {
        {"42", ClasseOcorrencia::Pago, "1260.07", QDate(2026, 3, 13), {}},
        {"43", ClasseOcorrencia::Rejeitado, "0", QDate(), {u("Nosso número inválido"), u("Nosso número duplicado")}},
        {"44", ClasseOcorrencia::Baixa, "0", QDate(), {}},  // the plain write-off
        {"45", ClasseOcorrencia::Registrado, "0", QDate(), {}},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TituloRetorno& t = r->titulos[i];
        EXPECT_EQ(t.nossoNumero, u(esperados[i].nosso));
        EXPECT_EQ(t.classe, esperados[i].classe);
        EXPECT_EQ(t.valorPago, reais(esperados[i].pago));
        EXPECT_EQ(t.dataCredito, esperados[i].credito);
        EXPECT_EQ(t.motivos, esperados[i].motivos);
        EXPECT_EQ(t.vencimento, QDate(2026, 3, 10));
        EXPECT_EQ(t.valorTarifa, reais("2.50"));
        EXPECT_EQ(t.valorJuros, reais("25.51"));  // interest and fine
    }
}

TEST(Sicredi, Cnab240)
{
    const auto regras = sicredi();
    const PedidoRemessa p = pedidoTeste(LayoutArquivo::Cnab240, cedente(), u("1"));
    const auto l = regras->remessa(LayoutArquivo::Cnab240)->registros(p);
    ASSERT_TRUE(l) << l.erro().toStdString();
    EXPECT_EQ(campo(l->at(0), 164, 3), u("081"));
    EXPECT_EQ(campo(l->at(2), 38, 20), u("262000423") + QString(11, u' '));
    const QStringList linhas{
        registro(240, {{1, u("74800000")}, {18, u("2")}, {143, u("2")}, {158, u("000005")}}),
        registro(240, {{1, u("74800013")}, {9, u("00001T 09")}, {38, u("262000423")}}),
        registro(240, {{1, u("74800013")}, {9, u("00002U 09")}}),
    };
    const auto lido = regras->retorno(LayoutArquivo::Cnab240)->le(linhas);
    ASSERT_TRUE(lido) << lido.erro().toStdString();
    ASSERT_EQ(lido->titulos.size(), 1);
    EXPECT_EQ(lido->titulos[0].nossoNumero, u("42"));
    EXPECT_EQ(lido->titulos[0].classe, ClasseOcorrencia::Baixa);
}

} // namespace lavrix::bankslips::bancosicredi_test
