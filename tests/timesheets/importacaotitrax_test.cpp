// The handheld tracker's export: the franchise pricing's cases, and the
// import on both engines (line kinds, rates, the weekend surcharge before
// the franchise, whole days kept, an extra description line, the refusals,
// this run's mark).
#include "fichafixture.h"

#include "timesheets/rules/importacaotitrax.h"

#include <QFile>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

TEST(PrecificaFranquiaTitrax, TheFranchiseKindsPriceTheHoursInsideOrBeyond)
{
    const struct {
        int tipo;
        int usados;
        int valorEsperado;
        const char* nota;
    } casos[] = {
        {0, 540, 50, "(Ficha parcialmente dentro da franquia de 10 horas. valor cobrado sobre 01:00 hora(s).)"},
        {1, 540, 50, "(Ficha parcialmente fora do máximo de 10 horas. valor cobrado sobre 01:00 hora(s).)"},
        {0, 0, 0, "(Ficha dentro da franquia de 10 horas.)"},
        {1, 0, 100, nullptr},
        {0, 600, 100, nullptr},
        {1, 600, 0, "(Ficha fora do máximo de 10 horas.)"},
    };
    for (const auto& c : casos) {
        FichaTempo f;
        f.tempo = "02:00";
        f.valor = Currency(100);
        f.obs = "periodo";
        PrecificaFranquiaTitrax(f, {10, c.tipo, true}, c.usados);
        EXPECT_EQ(f.valor, Currency(c.valorEsperado)) << c.tipo << " " << c.usados;
        EXPECT_EQ(f.valorT, Currency(2 * c.valorEsperado));
        EXPECT_EQ(f.obs, c.nota ? QStringLiteral("periodo\n") + QString::fromUtf8(c.nota) : QStringLiteral("periodo"));
    }
    // A lawyer outside the franchises is charged in full.
    FichaTempo f;
    f.tempo = "02:00";
    f.valor = Currency(100);
    PrecificaFranquiaTitrax(f, {10, 0, false}, 0);
    EXPECT_EQ(f.valorT, Currency(200));
}

class ImportacaoTitraxTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaCadastrosFicha(db());
        db().exec("UPDATE Rirod_Advogado SET Hora = 100, Carencia = 1 WHERE Codigo = 'ANA'");
        db().exec("INSERT INTO Rirod_Horas (Advogado, Cliente, HoraTrab) VALUES ('ANA', 'C2', 80)");
        db().exec("UPDATE Rirod_Default_ SET Naoutil = 50");
        pedido.caminho = dir.filePath("titrax.txt");
        pedido.advogado = "ANA";
        pedido.setor = "1.1";
        pedido.tipo = "CONS";
        pedido.usuario = {"ana", "ANA"};
        pedido.agora = QDateTime(QDate(2024, 4, 2), QTime(9, 5, 7));
    }
    void arquivo(const QString& texto)
    {
        QFile f(pedido.caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    }
    QTemporaryDir dir;
    PedidoTitrax pedido;
};

TEST_P(ImportacaoTitraxTest, EachPeriodBecomesAnEntryUnderThisRunsMark)
{
    arquivo("\"C1\" Cliente Um\n"
            "16/03/2024 09:00-16/03/2024 10:00\n"
            "Reunião de sábado\n"
            "ata enviada\n"
            "\"C2\"\n"
            "15/03/2024 23:30-16/03/2024 00:30:00\n"
            "Audiência\n"
            "14/03/2024 08:00-15/03/2024 09:00\n"
            "Plantão\n");
    const ResultadoTitrax r = ImportaTitrax(db(), pedido);
    ASSERT_TRUE(r.concluida()) << r.erro.toStdString();
    EXPECT_EQ(r.marca, "T020424090507");
    ASSERT_EQ(r.numeros.size(), 3);
    EXPECT_EQ(ListaImportadas(db(), TabelaImportada::Fichas, r.marca).size(), 3u);

    const auto sabado = LeFicha(db(), r.numeros[0]);
    EXPECT_EQ(sabado->cliente, "C1");
    EXPECT_EQ(sabado->tempo, "01:00");
    EXPECT_EQ(sabado->valor, Currency(150));
    EXPECT_EQ(sabado->obs, "16/03/2024 09:00-16/03/2024 10:00 Servico prestado fora do horario comercial. Reunião de sábado ata enviada");
    EXPECT_EQ(sabado->hist, "Ficha inserida em 02/04/2024 09:05:07 por ana\nValor Alterado, servico prestado em fim de semana.");
    const auto noite = LeFicha(db(), r.numeros[1]);
    EXPECT_EQ(noite->tempo, "01:00");
    EXPECT_EQ(noite->valor, Currency(80));
    EXPECT_EQ(noite->valorT, Currency(80));
    EXPECT_EQ(LeFicha(db(), r.numeros[2])->tempo, "25:00");
}

TEST_P(ImportacaoTitraxTest, TheSaturdaySurchargeComesBeforeTheFranchise)
{
    db().exec("UPDATE Rirod_CliFor SET Carencia = 10, TipoCarencia = 0 WHERE Codigo = 'C1'");
    PedidoGravacao antes;
    antes.ficha = test::fichaTeste("BIA", "C1", QDate(2024, 3, 4));
    antes.ficha.tempo = "09:00";
    antes.verifica = false;
    ASSERT_TRUE(GravaFicha(db(), antes, pedido.usuario).gravada());
    arquivo("\"C1\"\n16/03/2024 09:00-16/03/2024 11:00\nParecer\n");
    const ResultadoTitrax r = ImportaTitrax(db(), pedido);
    ASSERT_TRUE(r.concluida()) << r.erro.toStdString();
    const auto f = LeFicha(db(), r.numeros.value(0));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->valor, Currency(75)); // 150 on one hour of two
    EXPECT_TRUE(f->obs.endsWith("valor cobrado sobre 01:00 hora(s).)")) << f->obs.toStdString();
}

TEST_P(ImportacaoTitraxTest, RefusalsAndAnUnreadablePeriod)
{
    const struct {
        const char* campo;
        const char* mensagem;
    } casos[] = {{"advogado", "Nenhum Advogado Foi Selecionado"},
                 {"setor", "Nenhum Setor Foi Selecionado"},
                 {"tipo", "Nenhum Tipo de Serviço Foi Selecionado"},
                 {"caminho", "O Path do arquivo Retorno não foi preenchido"}};
    for (const auto& c : casos) {
        PedidoTitrax p = pedido;
        const QString campo = QString::fromLatin1(c.campo);
        (campo == "advogado" ? p.advogado : campo == "setor" ? p.setor : campo == "tipo" ? p.tipo : p.caminho).clear();
        EXPECT_EQ(ImportaTitrax(db(), p).erro, QString::fromUtf8(c.mensagem));
    }
    PedidoTitrax ausente = pedido;
    ausente.caminho = dir.filePath("nao-existe.txt");
    EXPECT_EQ(ImportaTitrax(db(), ausente).erro,
              "Houve um erro ao Abrir o arquivo, cheque se ele existe e se o Path esta correto.");

    arquivo("\"C1\"\n16/03/2024 09:00-16/03/2024 10:00\nOk\n32/03/2024 09:00-16/03/2024 10:00\nNunca\n");
    const ResultadoTitrax r = ImportaTitrax(db(), pedido);
    EXPECT_FALSE(r.concluida());
    EXPECT_EQ(r.numeros.size(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_FichaT").toInt(), 1);
}

TEST_P(ImportacaoTitraxTest, APeriodOrClientTooLongForItsColumnIsListedAndTheRunGoesOn)
{
    arquivo("\"C1\"\n"
            "01/03/2024 00:00-05/03/2024 04:00\n"
            "Plantão de cem horas\n"
            "04/03/2024 09:00-04/03/2024 10:00\n"
            "Parecer\n"
            "\"" + QString(25, QLatin1Char('X')) + "\"\n"
            "05/03/2024 09:00-05/03/2024 09:30\n"
            "Cliente com código longo\n"
            "\"C2\"\n"
            "06/03/2024 09:00-06/03/2024 09:30\n"
            "Reunião\n");
    const ResultadoTitrax r = ImportaTitrax(db(), pedido);
    EXPECT_TRUE(r.concluida()) << r.erro.toStdString();
    EXPECT_EQ(r.numeros.size(), 2);
    EXPECT_EQ(r.recusas, (QStringList{"Linha 2: O campo Tempo (\"100:00\") tem 6 caracteres; o máximo é 5.",
                                      "Linha 7: O campo Cliente (\"XXXXXXXXXXXXXXXXXXXXXXXXX\") tem 25 caracteres; o máximo é 20."}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_FichaT").toInt(), 2);
    EXPECT_EQ(LeFicha(db(), r.numeros.value(1))->cliente, "C2");

    // A span no minute count holds is no period.
    arquivo("\"C1\"\n01/01/0001 00:00-31/12/9999 23:59\nx\n");
    EXPECT_EQ(ImportaTitrax(db(), pedido).erro, "'01/01/0001 00:00-31/12/9999 23:59' não é um período de data e hora válido.");
}

LAVRIX_INSTANTIATE_DB_TEST(ImportacaoTitraxTest);

} // namespace
