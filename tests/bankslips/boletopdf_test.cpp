// The slip PDF read back by independent readers: zbarimg decodes the
// barcode of a slip of every bank with rules, pdftotext reads its typeable
// line, the beneficiaries and the marks; the layouts, the names and the
// folder on both engines.
#include "bancosteste.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"
#include "support/textopdf.h"

#include "bankslips/reports/geraboletopdf.h"
#include "bankslips/rules/bancos/registrobancos.h"
#include "bankslips/rules/emissaoboleto.h"
#include "bankslips/rules/impressaoboleto.h"
#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace lavrix::bankslips::boletopdf_test {

using bancosteste::reais;
using bancosteste::u;

QString executa(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every Interleaved 2 of 5 code zbarimg reads on the PDF's first page. The
// page goes over as a plain grey map: the same pixels as a PNG without the
// compression, which cost most of the reading's time.
QStringList codigosLidos(const QString& pdf, int pagina = 1)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(u("pagina"));
    executa(u("pdftoppm"), {u("-r"), u("300"), u("-gray"), u("-f"), QString::number(pagina), u("-l"),
                            QString::number(pagina), u("-singlefile"), pdf, base});
    const QString saida = executa(u("zbarimg"), {u("--quiet"), u("--raw"), u("-Sdisable"), u("-Si25.enable"), base + u(".pgm")});
    return saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString textoPagina(const QString& pdf, int pagina)
{
    return executa(u("pdftotext"), {u("-f"), QString::number(pagina), u("-l"), QString::number(pagina), pdf, u("-")}).simplified();
}

int paginas(const QString& pdf)
{
    const QString info = executa(u("pdfinfo"), {pdf});
    const QRegularExpressionMatch m = QRegularExpression(u("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The typeable line's 47 digits back to the barcode's 44, each field's
// modulo 10 digit and the general modulo 11 digit checked on the way.
QString linhaParaCodigo(const QString& linha)
{
    QString d;
    for (QChar c : linha)
        if (c.isDigit()) d += c;
    if (d.size() != 47) return QString();
    const auto mod10 = [](const QString& t) {
        int soma = 0;
        for (int i = 0; i < t.size(); ++i) {
            int p = t.at(t.size() - 1 - i).digitValue() * (i % 2 == 0 ? 2 : 1);
            soma += p / 10 + p % 10;
        }
        return (10 - soma % 10) % 10;
    };
    if (mod10(d.mid(0, 9)) != d.at(9).digitValue() || mod10(d.mid(10, 10)) != d.at(20).digitValue()
        || mod10(d.mid(21, 10)) != d.at(31).digitValue())
        return QString();
    const QString codigo = d.mid(0, 4) + d.mid(32, 1) + d.mid(33, 14) + d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
    const QString semDigito = codigo.left(4) + codigo.mid(5);
    int soma = 0;
    for (int i = 0; i < semDigito.size(); ++i) soma += semDigito.at(semDigito.size() - 1 - i).digitValue() * (2 + i % 8);
    int dv = 11 - soma % 11;
    if (dv == 0 || dv == 10 || dv == 11) dv = 1;
    return dv == codigo.at(4).digitValue() ? codigo : QString();
}

QStringList linhasDigitaveis(const QString& texto)
{
    QStringList r;
    static const QRegularExpression re(u("\\d{5}\\.\\d{5} \\d{5}\\.\\d{6} \\d{5}\\.\\d{6} \\d \\d{14}"));
    for (auto it = re.globalMatch(texto); it.hasNext();) r << it.next().captured(0);
    return r;
}

struct ContaTeste {
    const char* banco;
    const char* carteira;
    const char* convenio;
    const char* cedente;
};

class BoletoPdf : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ui::setCloseDelay(0);
        db().execBatch(
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, CNPJ, Endereco, num_endereco, Bairro, Cidade, UF, Cep) VALUES "
            "('U1', 'Centro', 'Unidade Centro Advogados', '11222333000181', 'Rua A', '10', 'Centro', 'Belo Horizonte', 'MG', "
            "'30100-000'), ('U2', 'Savassi', 'Unidade Savassi Advogados', '11444777000161', 'Rua B', '20', 'Savassi', "
            "'Belo Horizonte', 'MG', '30140-000');");
    }

    void conta(const QString& codigo, const ContaTeste& c, const char* layout = "01 - Padrão")
    {
        db().exec(u("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, b_conta, "
                    "b_conta_dv, b_carteira, b_convenio, b_codigocedente, b_especietitulo, ger_boleto, layoutImpressao, "
                    "NossoNumeroGer) VALUES (:c, :c, 'R$', :b, '1234', '5', '12345', '6', :w, :v, :k, 'DM - Duplicata', 1, "
                    ":l, 1)"),
                  {{u("c"), codigo},
                   {u("b"), u(c.banco)},
                   {u("w"), u(c.carteira)},
                   {u("v"), u(c.convenio)},
                   {u("k"), u(c.cedente)},
                   {u("l"), u(layout)}});
    }

    ConfiguracaoBoleto configuracao(const QString& codigo)
    {
        Cedente empresa;
        empresa.nome = u("Advocacia Exemplo");
        empresa.cpfCnpj = u("12345678000195");
        Resultado<ConfiguracaoBoleto> c = ConfiguraBoletoBanco(db(), codigo, QString(), false, empresa, base.path());
        EXPECT_TRUE(c.ok()) << c.erro().toStdString();
        return c.ok() ? c.valor() : ConfiguracaoBoleto();
    }

    int boleto(const QString& codigo, const ConfiguracaoBoleto& c, const QDate& vencimento, const char* valor,
               const char* unidade = "", int situacao = 0, const char* cpf = "12345678000195", const char* prconta = "")
    {
        Titulo t;
        t.vencimento = vencimento;
        t.dataDocumento = QDate(2027, 2, 20);
        t.numeroDocumento = u("701");
        t.especie = u("DM");
        t.carteira = c.cedente.carteira;
        t.nossoNumero = ProximoNossoNumero(db(), codigo).valor();
        t.valorDocumento = reais(valor);
        t.mensagens = {u("Não receber após o vencimento"), u("Multa de 2%")};
        t.localPagamento = u("Pagável em qualquer banco");
        t.sacado.nome = u("Cliente Um SA");
        t.sacado.cpfCnpj = u(cpf);
        InsercaoBoleto i;
        i.conta = codigo;
        i.unidade = u(unidade);
        i.prConta = u(prconta);
        const std::optional<int> id = InsereBoletoGerenciador(db(), c, t, i);
        EXPECT_TRUE(id);
        db().exec(u("UPDATE Rirod_Boleto SET situacao = :s WHERE codigo_boleto = :b"), {{u("s"), situacao}, {u("b"), id.value_or(0)}});
        return id.value_or(0);
    }

    QString pdf(const ConfiguracaoBoleto& c, const QList<int>& ids)
    {
        const Resultado<QString> r = GeraBoletoPDF(db(), c, ids, true);
        EXPECT_TRUE(r.ok()) << r.erro().toStdString();
        return r.ok() ? r.valor() : QString();
    }

    test::ScriptedPrompts prompts;
    QTemporaryDir base;
};

TEST_P(BoletoPdf, TheBarcodeOfEveryBankDecodesToTheDigitsOfItsTypeableLine)
{
    const ContaTeste contas[] = {
        {"001", "17", "1234567", "1234567"}, {"004", "1", "1234567", "1234567"}, {"021", "1", "1234567", "1234567"},
        {"033", "101", "1234567", "1234567"}, {"041", "1", "1234567", "1234567"}, {"070", "1", "1234567", "123456"},
        {"104", "1", "123456", "123456"},     {"237", "09", "1234567", "1234567"}, {"341", "109", "1234567", "12345"},
        {"389", "1", "1234567", "1234567"},  {"399", "1", "1234567", "1234567"}, {"422", "1", "1234567", "1234567"},
        {"748", "1", "12", "12345"},       {"756", "1", "1234567", "1234567"},
    };
    ASSERT_EQ(std::size(contas), size_t(RegistroBancos::bancosCobranca().size()));
    for (const ContaTeste& c : contas) {
        SCOPED_TRACE(c.banco);
        const QString codigo = u("C") + u(c.banco);
        conta(codigo, c);
        const ConfiguracaoBoleto cfg = configuracao(codigo);
        const QString arquivo = pdf(cfg, {boleto(codigo, cfg, QDate(2027, 3, 10), "1234.56")});
        ASSERT_TRUE(QFileInfo::exists(arquivo));
        const QStringList lidos = codigosLidos(arquivo);
        ASSERT_EQ(lidos.size(), 1) << lidos.join(u(",")).toStdString();
        const QString& lido = lidos.first();
        ASSERT_EQ(lido.size(), 44);
        EXPECT_EQ(lido.left(3), u(c.banco));
        EXPECT_EQ(lido.mid(5, 4), QString::number(bancosteste::refFator(QDate(2027, 3, 10))));
        EXPECT_EQ(lido.mid(9, 10), u("0000123456"));
        const QStringList linhas = linhasDigitaveis(test::TextoPdf(arquivo));
        ASSERT_EQ(linhas.size(), 2);  // the receipt's and the compensation slip's
        EXPECT_EQ(linhaParaCodigo(linhas[0]), lido) << linhas[0].toStdString();
        EXPECT_EQ(linhas[1], linhas[0]);
    }
}

TEST_P(BoletoPdf, EachSlipOfABatchPrintsItsOwnUnitAndOnlyThePaidOneTheMark)
{
    conta(u("BRA"), {"237", "09", "", ""});
    const ConfiguracaoBoleto cfg = configuracao(u("BRA"));
    const int aberto = boleto(u("BRA"), cfg, QDate(2027, 3, 10), "100", "U1", 0);
    const int pago = boleto(u("BRA"), cfg, QDate(2027, 4, 10), "200", "U2", 3);
    const int semUnidade = boleto(u("BRA"), cfg, QDate(2027, 5, 10), "300", "", 2);
    const QString arquivo = pdf(cfg, {semUnidade, pago, aberto});
    ASSERT_EQ(paginas(arquivo), 3);
    // By due date: the open slip first.
    const QString p1 = textoPagina(arquivo, 1), p2 = textoPagina(arquivo, 2), p3 = textoPagina(arquivo, 3);
    EXPECT_TRUE(p1.contains(u("Unidade Centro Advogados - CNPJ/CPF: 11.222.333/0001-81"))) << p1.toStdString();
    EXPECT_FALSE(p1.contains(u("Savassi")));
    EXPECT_FALSE(p1.contains(u("BOLETO")));
    EXPECT_TRUE(p2.contains(u("Unidade Savassi Advogados"))) << p2.toStdString();
    EXPECT_TRUE(p2.contains(u("Pagável em qualquer banco ( ** BOLETO QUITADO ** )")));
    EXPECT_TRUE(p2.contains(u("Multa de 2% ( ** BOLETO QUITADO ** )")));
    EXPECT_FALSE(p2.contains(u("Unidade Savassi Advogados ( **")));
    EXPECT_TRUE(p3.contains(u("Advocacia Exemplo - CNPJ/CPF: 12.345.678/0001-95"))) << p3.toStdString();
    EXPECT_TRUE(p3.contains(u("( ** BOLETO CANCELADO ** )")));
    EXPECT_EQ(QFileInfo(arquivo).fileName().left(6), u("Boleto"));
    EXPECT_EQ(QFileInfo(arquivo).fileName().size(), int(std::strlen("Boleto01022027143000.PDF")));
}

TEST_P(BoletoPdf, TheThreeLayoutsAndTheirPages)
{
    const struct {
        const char* layout;
        int paginas;
        const char* marca;
    } casos[] = {{"01 - Padrão", 4, "Recibo do Pagador"}, {"02 - Entrega", 4, "Comprovante de Entrega"}, {"03 - Carnê", 2, "Recibo do Pagador"}};
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.layout);
        const QString codigo = u("L") + QString::number(++n);
        conta(codigo, {"237", "09", "", ""}, caso.layout);
        const ConfiguracaoBoleto cfg = configuracao(codigo);
        QList<int> ids;
        for (int i = 0; i < 4; ++i) ids << boleto(codigo, cfg, QDate(2027, 3, 10 + i), "50");
        const QString arquivo = pdf(cfg, ids);
        EXPECT_EQ(paginas(arquivo), caso.paginas);
        const QString texto = test::TextoPdf(arquivo);
        EXPECT_TRUE(texto.contains(u(caso.marca)));
        EXPECT_TRUE(texto.contains(u("Ficha de Compensação")));
        EXPECT_EQ(linhasDigitaveis(texto).size(), std::strcmp(caso.layout, "03 - Carnê") == 0 ? 4 : 8);
        // Every slip's barcode still reads on the first page of a payment book.
        EXPECT_EQ(codigosLidos(arquivo).size(), std::strcmp(caso.layout, "03 - Carnê") == 0 ? 3 : 1);
    }
}

TEST_P(BoletoPdf, EmptyIdsAndIdsOfNoSlipWriteNoFile)
{
    conta(u("BRA"), {"237", "09", "", ""});
    const ConfiguracaoBoleto cfg = configuracao(u("BRA"));
    const Resultado<QString> vazio = GeraBoletoPDF(db(), cfg, {}, true);
    ASSERT_FALSE(vazio.ok());
    EXPECT_EQ(vazio.erro(), u("Não foi possível identificar o ID do(s) boleto(s) !"));
    const Resultado<QString> nenhum = GeraBoletoPDF(db(), cfg, {987654}, true);
    ASSERT_FALSE(nenhum.ok());
    EXPECT_EQ(nenhum.erro(), u("Não foi encontrado nenhum boleto com situação \"Aberto\" para imprimir."));
    EXPECT_TRUE(QDir(PastaPdfBoletos(cfg)).entryList(QDir::Files).isEmpty());
}

TEST_P(BoletoPdf, TwoRunsKeepBothFilesAndOnlyThisUsersStalePdfsGo)
{
    conta(u("BRA"), {"237", "09", "", ""});
    const ConfiguracaoBoleto cfg = configuracao(u("BRA"));
    const QString pasta = PastaPdfBoletos(cfg);
    const auto cria = [](const QString& caminho, int horas) {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addSecs(-3600LL * horas), QFileDevice::FileModificationTime);
    };
    QDir().mkpath(base.filePath(u("outro/Boletos/Lista")));
    const QString outro = base.filePath(u("outro/Boletos/Lista/Boleto01012020101010.PDF"));
    const QString velho = QDir(pasta).filePath(u("Boleto01012020101010.PDF"));
    const QString recente = QDir(pasta).filePath(u("Boleto02012020101010.PDF"));
    cria(outro, 48);
    cria(velho, 48);
    cria(recente, 1);
    const int id = boleto(u("BRA"), cfg, QDate(2024, 3, 5), "10");
    const QString a = pdf(cfg, {id});
    const QString b = pdf(cfg, {id});
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo::exists(a));
    EXPECT_TRUE(QFileInfo::exists(b));
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(u("Boleto-Vencimento-05-03-2024_")));
    EXPECT_FALSE(QFileInfo::exists(velho));
    EXPECT_TRUE(QFileInfo::exists(recente));
    EXPECT_TRUE(QFileInfo::exists(outro));
}

TEST_P(BoletoPdf, TheTestSlipOfAnAccountReadsBack)
{
    conta(u("ITA"), {"341", "109", "", "12345"});
    // The bank's logo of the installation's slip folder.
    ASSERT_TRUE(QDir().mkpath(base.filePath(u("Boletos/Lista"))));
    ASSERT_TRUE(QDir().mkpath(base.filePath(u("Boletos/Colorido"))));
    QImage logo(120, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(base.filePath(u("Boletos/Colorido/341.png"))));
    Resultado<ConfiguracaoBoleto> c = ConfiguraBoletoBanco(db(), u("ITA"), QString(), true, Cedente(), base.path());
    ASSERT_TRUE(c.ok());
    const Resultado<QString> r = GeraBoletoTestePDF(*c, true);
    ASSERT_TRUE(r.ok()) << r.erro().toStdString();
    const QStringList lidos = codigosLidos(*r);
    ASSERT_EQ(lidos.size(), 1);
    const QString texto = test::TextoPdf(*r);
    EXPECT_TRUE(texto.contains(u("HOMOLOGAÇÃO")));
    ASSERT_FALSE(linhasDigitaveis(texto).isEmpty());
    EXPECT_EQ(linhaParaCodigo(linhasDigitaveis(texto).first()), lidos.first());
    const QStringList imagens = executa(u("pdfimages"), {u("-list"), *r}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(imagens.size(), 2 + 2) << imagens.join(u("\n")).toStdString();  // the heading lines, and both parts' logo
}

TEST_P(BoletoPdf, APdfThatCouldNotBeWrittenIsReportedWithoutAPath)
{
    conta(u("BRA"), {"237", "09", "", ""});
    ConfiguracaoBoleto cfg = configuracao(u("BRA"));
    const int id = boleto(u("BRA"), cfg, QDate(2027, 3, 10), "10");
    // The slip folder's place is taken by a file: nothing can be written there.
    QFile ocupado(base.filePath(u("ocupado")));
    ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly));
    ocupado.close();
    cfg.arquivoPdf = base.filePath(u("ocupado/BoletoTessar.PDF"));
    const Resultado<QString> r = GeraBoletoPDF(db(), cfg, {id}, true);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.erro().startsWith(u("Erro ao gerar o PDF.\r"))) << r.erro().toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(BoletoPdf);

TEST(BoletoPdfRegras, ThePayersDocumentAndTheFileNames)
{
    const struct {
        const char* documento;
        const char* prConta;
        const char* impresso;
    } casos[] = {
        {"000011144477735", "P1", "111.444.777-35"},     // "0000" + a valid CPF with an account identifier
        {"000011144477735", "", "000011144477735"},      // without one: the digits as stored
        {"000011144477736", "P1", "000011144477736"},    // the rest is no valid CPF
        {"11144477735", "P1", "111.444.777-35"},
        {"12345678000195", "P1", "12.345.678/0001-95"},
    };
    for (const auto& c : casos) EXPECT_EQ(DocumentoSacadoImpresso(u(c.documento), u(c.prConta)), u(c.impresso)) << c.documento;

    const QDateTime agora(QDate(2024, 3, 7), QTime(14, 3, 7));
    EXPECT_EQ(NomeArquivoBoletos(1, QDate(2024, 3, 5), agora), u("Boleto-Vencimento-05-03-2024_140307.PDF"));
    EXPECT_EQ(NomeArquivoBoletos(2, QDate(2024, 3, 5), agora), u("Boleto07032024140307.PDF"));
    EXPECT_EQ(CodigoBancoImpresso(1), u("001-9"));
    EXPECT_EQ(CodigoBancoImpresso(237), u("237-2"));
    EXPECT_EQ(CodigoBancoImpresso(104), u("104-0"));
    EXPECT_EQ(CodigoBancoImpresso(748), u("748-X"));
    EXPECT_EQ(CodigoBancoImpresso(756), u("756-0"));
}

} // namespace lavrix::bankslips::boletopdf_test
