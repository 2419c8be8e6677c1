// Transfer files of time sheets and expenses: the record codec against an
// independent writer, and the import on both engines (numbers from the
// insert under one mark, the file's values kept, descriptions in six
// pieces, a closed month refused, a short last record).
#include "fichafixture.h"
#include "transferencia_fixture.h"

#include "core/files/registrotransferencia.h"
#include "timesheets/rules/importacaotransferencia.h"

#include <QFile>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

QJsonObject registroFicha(const QString& cliente, double data, double valorT, const QString& obs = QStringLiteral("Parecer"))
{
    return {{"advogado", "ANA"}, {"cliente", cliente}, {"tipo", "CONS"}, {"setor", "1.1"}, {"usuario", "remoto"},
            {"tempo", "01:30"}, {"temposimplificado", "02:00"}, {"marca", "EXP150324180000"}, {"obs", obs},
            {"hist", "Ficha inserida na origem"}, {"data", data}, {"valor", 123.45}, {"valort", valorT}, {"quant", 1.5},
            {"mov", 7}};
}

constexpr double k15Marco2024 = 45366.75; // 15/03/2024 18:00

TEST(RegistroTransferencia, DatesCountDaysFrom30December1899)
{
    const struct {
        double dias;
        QDateTime esperada;
    } casos[] = {{0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
                 {k15Marco2024, QDateTime(QDate(2024, 3, 15), QTime(18, 0))},
                 {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))}};
    for (const auto& c : casos) {
        EXPECT_EQ(core::DiasParaData(c.dias), c.esperada) << c.dias;
        EXPECT_DOUBLE_EQ(core::DataParaDias(c.esperada), c.dias) << c.dias;
    }
}

TEST(RegistroTransferencia, TheWritersBytesEqualTheIndependentRecord)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath("r.txt");
    QJsonObject esperado = registroFicha("C1", k15Marco2024, 185.175, QString(600, QLatin1Char('x')) + QStringLiteral("ção"));
    esperado.insert("numero", "41");
    test::escreveTransferencia(caminho, {esperado});

    core::RegistroTransferencia r;
    r.numero = "41";
    r.advogado = "ANA";
    r.cliente = "C1";
    r.tipo = "CONS";
    r.setor = "1.1";
    r.usuario = "remoto";
    r.tempo = "01:30";
    r.tempoSimplificado = "02:00";
    r.marcaExportacao = "EXP150324180000";
    r.obs = QString(600, QLatin1Char('x')) + QStringLiteral("ção");
    r.hist = "Ficha inserida na origem";
    r.data = QDateTime(QDate(2024, 3, 15), QTime(18, 0));
    r.valor = Currency::fromDouble(123.45);
    r.valorT = Currency::fromDouble(185.175);
    r.quant = Currency::fromDouble(1.5);
    r.mov = 7;
    const QByteArray escrito = core::EscreveRegistroTransferencia(r);
    EXPECT_EQ(escrito, test::conteudoArquivo(caminho));

    const auto lido = core::LeRegistroTransferencia(escrito);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->obs, r.obs);
    EXPECT_EQ(lido->data, r.data);
    EXPECT_EQ(lido->valorT, r.valorT);
    EXPECT_FALSE(core::LeRegistroTransferencia(escrito.left(2000)));
}

TEST(RegistroTransferencia, ADateOrNumberOutOfRangeNamesItsField)
{
    const struct {
        int offset;
        double valor;
        const char* campo; // "" for a record read whole
    } casos[] = {{984, 45366.75, ""},     {984, 1e300, "Data"},       {984, std::nan(""), "Data"}, {984, -1e7, "Data"},
                 {992, std::nan(""), "Valor"}, {1000, HUGE_VAL, "ValorT"}, {1000, 9e14, ""},     {1008, -1e15, "Quant"},
                 {1016, 1e19, "ValorUnitarioCliente"}};
    for (const auto& c : casos) {
        QByteArray b(core::kTamanhoRegistroTransferencia, '\0');
        qToLittleEndian(c.valor, b.data() + c.offset);
        const auto r = core::LeRegistroTransferencia(b);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->campoInvalido, QString::fromLatin1(c.campo)) << c.offset << " " << c.valor;
    }
    EXPECT_FALSE(core::DiasParaData(1e300).isValid());
    EXPECT_EQ(core::DiasParaData(2958465.5), QDateTime(QDate(9999, 12, 31), QTime(12, 0)));
}

class ImportacaoTransferenciaTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaCadastrosFicha(db());
        contexto.usuario = {QStringLiteral("ana"), QStringLiteral("ANA")};
        contexto.agora = QDateTime(QDate(2024, 4, 2), QTime(9, 5, 7));
    }
    ResultadoTransferencia importa(TipoTransferencia tipo, const QJsonArray& registros, int corte = 0)
    {
        const QString caminho = dir.filePath("t.txt");
        test::escreveTransferencia(caminho, registros, corte);
        return ImportaTransferencia(db(), tipo, caminho, contexto);
    }
    QTemporaryDir dir;
    ContextoTransferencia contexto;
};

TEST_P(ImportacaoTransferenciaTest, ThreeRecordsGetConsecutiveNumbersUnderOneMarkWithTheFilesValues)
{
    PedidoGravacao anterior;
    anterior.ficha = test::fichaTeste("BIA", "C2", QDate(2024, 3, 1));
    anterior.verifica = false;
    const int existente = GravaFicha(db(), anterior, contexto.usuario).numero;

    const auto r = importa(TipoTransferencia::Fichas, {registroFicha("C1", k15Marco2024, 100), registroFicha("C2", k15Marco2024, 20.5),
                                                       registroFicha("C3", k15Marco2024, 0.25)});
    EXPECT_EQ(r.marca, "IMP020424090507");
    EXPECT_EQ(r.numeros, (QList<int>{existente + 1, existente + 2, existente + 3}));
    EXPECT_EQ(r.total, Currency::fromDouble(120.75));
    EXPECT_EQ(r.ultimoCliente, "C3");
    EXPECT_EQ(r.listaNumeros, QStringLiteral(" das Fichas Tempo numero(s) %1,%2,%3,").arg(existente + 1).arg(existente + 2).arg(existente + 3));
    EXPECT_TRUE(r.recusas.isEmpty());
    EXPECT_TRUE(r.erroLeitura.isEmpty());

    const auto lista = ListaImportadas(db(), TabelaImportada::Fichas, r.marca);
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0].nomeCliente, "Cliente Um SA");
    EXPECT_EQ(lista[0].descricaoTipo, "Consulta");
    const auto f = LeFicha(db(), r.numeros[1]);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->valor, Currency::fromDouble(123.45));
    EXPECT_EQ(f->valorT, Currency::fromDouble(20.5));
    EXPECT_EQ(f->data, QDate(2024, 3, 15));
    EXPECT_EQ(f->tempo, "01:30");
    EXPECT_EQ(f->tempoSimplificado, "02:00");
    EXPECT_EQ(f->mov, 7);
    EXPECT_EQ(f->fatura, r.marca);
    EXPECT_EQ(f->hist, "Ficha inserida na origem\nFT importado em 02/04/2024 09:05:07 por ana - (Arq. TXT)");
}

TEST_P(ImportacaoTransferenciaTest, DescriptionsTravelInSixPiecesThroughTheCodePage)
{
    const QString seiscentos = QString(597, QLatin1Char('a')) + QStringLiteral("ção");
    const QString milSeiscentos = QString(1600, QLatin1Char('b'));
    const auto r = importa(TipoTransferencia::Fichas,
                           {registroFicha("C1", k15Marco2024, 1, seiscentos), registroFicha("C1", k15Marco2024, 1, milSeiscentos)});
    ASSERT_EQ(r.numeros.size(), 2);
    EXPECT_EQ(LeFicha(db(), r.numeros[0])->obs, seiscentos);
    EXPECT_EQ(LeFicha(db(), r.numeros[1])->obs, milSeiscentos.left(1530));
}

TEST_P(ImportacaoTransferenciaTest, ARecordInAClosedMonthIsReportedAndTheOthersImported)
{
    contexto.dataLiberada = [](const QDate& d) { return d >= QDate(2024, 3, 1); };
    const auto r = importa(TipoTransferencia::Fichas, {registroFicha("C1", k15Marco2024, 1), registroFicha("C2", k15Marco2024 - 30, 1),
                                                       registroFicha("C3", k15Marco2024, 1)});
    EXPECT_EQ(r.numeros.size(), 2);
    ASSERT_EQ(r.recusas.size(), 1);
    EXPECT_TRUE(r.recusas[0].startsWith("Registro 2 (cliente C2)")) << r.recusas[0].toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_FichaT WHERE Cliente = 'C2'").toInt(), 0);
}

TEST_P(ImportacaoTransferenciaTest, AShortLastRecordStopsWithItsPositionAndKeepsTheRowsBefore)
{
    const auto r = importa(TipoTransferencia::Fichas, {registroFicha("C1", k15Marco2024, 1), registroFicha("C2", k15Marco2024, 1)}, 100);
    EXPECT_EQ(r.numeros.size(), 1);
    EXPECT_TRUE(r.erroLeitura.startsWith("O registro 2 do arquivo está incompleto")) << r.erroLeitura.toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_FichaT").toInt(), 1);
}

TEST_P(ImportacaoTransferenciaTest, ExpensesGetTheirColumnsAndNumbersFromTheInsert)
{
    QJsonObject d = registroFicha("C1", k15Marco2024, 80);
    d.insert("tipo", "XEROX");
    d.insert("unitcli", 0.4);
    d.insert("unitadv", 0.3);
    d.insert("status", 2);
    d.insert("hist", QStringLiteral("Origem"));
    const auto r = importa(TipoTransferencia::Debites, {d, d});
    ASSERT_EQ(r.numeros.size(), 2);
    EXPECT_EQ(r.numeros[1], r.numeros[0] + 1);
    EXPECT_TRUE(r.listaNumeros.startsWith(" dos debites numero(s) "));
    db::Query q = db().select("SELECT TipoDeb, Tipo, DebPago, Valor_Adv, ValorT, Quantidade, ValorUnitarioCliente, ValorUnitario_Adv, "
                              "Status, Mov, Fatura, Hist FROM Rirod_Debite WHERE Numero = :n",
                              {{"n", r.numeros[0]}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("TipoDeb"), "XEROX");
    EXPECT_EQ(q.text("Tipo"), "D");
    EXPECT_EQ(q.text("DebPago"), "N");
    EXPECT_EQ(q.money("Valor_Adv"), Currency::fromDouble(123.45));
    EXPECT_EQ(q.money("ValorT"), Currency(80));
    EXPECT_EQ(q.money("ValorUnitarioCliente"), Currency::fromDouble(0.4));
    EXPECT_EQ(q.money("ValorUnitario_Adv"), Currency::fromDouble(0.3));
    EXPECT_EQ(q.toInt("Status"), 2);
    EXPECT_EQ(q.toInt("Mov"), 7);
    EXPECT_EQ(q.text("Fatura"), r.marca);
    EXPECT_EQ(q.text("Hist"), "Origem\nDebite importado em 02/04/2024 09:05:07 por ana");
}

TEST_P(ImportacaoTransferenciaTest, RecordsOutOfRangeOrTooLongForTheirColumnsAreRefusedAndTheOthersImported)
{
    QJsonObject longo = registroFicha(QString(35, QLatin1Char('C')), k15Marco2024, 1);
    QJsonObject semValor = registroFicha("C1", k15Marco2024, 1);
    semValor.insert("valor", "nan");
    const auto r = importa(TipoTransferencia::Fichas,
                           {registroFicha("C1", k15Marco2024, 9e14), registroFicha("C2", k15Marco2024, 9e14),
                            registroFicha("C3", 1e300, 1), longo, semValor, registroFicha("C2", k15Marco2024, 2)});
    // Values of 9e14 fit neither the columns (numeric(18,4)) nor, twice, the run's total.
    EXPECT_EQ(r.numeros.size(), 1);
    EXPECT_EQ(r.total, Currency(2));
    ASSERT_EQ(r.recusas.size(), 5);
    for (int i : {0, 1})
        EXPECT_EQ(r.recusas[i], QStringLiteral("Registro %1 (cliente C%1): O campo ValorT (900.000.000.000.000,00) passa do maior "
                                               "valor que a coluna aceita.").arg(i + 1));
    EXPECT_EQ(r.recusas[2], "Registro 3 (cliente C3): o campo Data não é um número válido ou está fora do intervalo aceito");
    EXPECT_TRUE(r.recusas[3].startsWith("Registro 4 (cliente CCC")) << r.recusas[3].toStdString();
    EXPECT_TRUE(r.recusas[3].contains("O campo Cliente")) << r.recusas[3].toStdString();
    EXPECT_TRUE(r.recusas[3].endsWith("tem 35 caracteres; o máximo é 20.")) << r.recusas[3].toStdString();
    EXPECT_EQ(r.recusas[4], "Registro 5 (cliente C1): o campo Valor não é um número válido ou está fora do intervalo aceito");
    EXPECT_TRUE(r.erroLeitura.isEmpty());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_FichaT").toInt(), 1);

    // An expense whose client does not fit is refused the same way.
    const auto d = importa(TipoTransferencia::Debites, {longo, registroFicha("C1", k15Marco2024, 3)});
    EXPECT_EQ(d.numeros.size(), 1);
    ASSERT_EQ(d.recusas.size(), 1);
    EXPECT_TRUE(d.recusas[0].contains("O campo Cliente")) << d.recusas[0].toStdString();
}

// Every column but the number and the moment of the insert of the rows
// numbered de..ate, in number order, as the driver gives them.
std::vector<std::string> linhasSemNumero(db::Database& db, const QString& tabela, int de, int ate)
{
    std::vector<std::string> l;
    db::Query q = db.select(QStringLiteral("SELECT * FROM %1 WHERE Numero BETWEEN :de AND :ate ORDER BY Numero").arg(tabela),
                            {{"de", de}, {"ate", ate}});
    while (q.next()) {
        QStringList valores;
        for (int c = 0; c < q.columnCount(); ++c) {
            const QString nome = q.qt().record().fieldName(c);
            if (nome.compare("Numero", Qt::CaseInsensitive) != 0 && nome.compare("dt_inserido", Qt::CaseInsensitive) != 0)
                valores << nome + "=" + (q.qt().value(c).isNull() ? QStringLiteral("<nulo>") : q.qt().value(c).toString());
        }
        l.push_back(valores.join(" | ").toStdString());
    }
    return l;
}

// The audit rows of a table's numbers: number -> the rest of the row but its time.
QMap<int, QStringList> auditoriaPorNumero(db::Database& db, const QString& arquivo)
{
    QMap<int, QStringList> m;
    db::Query q = db.select("SELECT par1, usuario, Operacao, par2, Cliente, valor FROM Rirod_AUDIT WHERE Arquivo = :a",
                            {{"a", arquivo}});
    while (q.next())
        m.insert(q.text("par1").toInt(), {q.text("usuario"), q.text("Operacao"), q.text("par2"), q.text("Cliente"),
                                          q.money("valor").toString(4)});
    return m;
}

// A few hundred records of varied values, imported together, write the rows
// (and audit rows) the one-by-one save of each record wrote before.
constexpr int kRegistrosComparados = 250; // the file goes to the writer as one argument

TEST_P(ImportacaoTransferenciaTest, AFewHundredRecordsWriteTheRowsOfTheOneByOneSave)
{
    QJsonArray registros;
    for (int i = 0; i < kRegistrosComparados; ++i) {
        QJsonObject r = registroFicha(QStringLiteral("C%1").arg(1 + i % 3), k15Marco2024 + i % 20, 0.5 * i + 0.01 * (i % 7),
                                      QString(i % 4 * 40, QLatin1Char('o')) + QString::number(i));
        r.insert("valor", 1.25 * i);
        r.insert("quant", i % 4 * 0.75);
        r.insert("mov", i % 3 == 0 ? 0 : i);
        r.insert("status", i % 3);
        r.insert("tipof", i % 2);
        r.insert("tempo", QStringLiteral("%1:%2").arg(i % 10, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')));
        if (i % 2) r.insert("pasta", "P1");
        if (i % 4 == 1) r.insert("unidade", "U1");
        if (i % 5 == 2) r.insert("prconta", "PR9");
        if (i % 6 == 3) r.insert("setor", "");
        registros.append(r);
    }
    const auto r = importa(TipoTransferencia::Fichas, registros);
    ASSERT_EQ(r.numeros.size(), kRegistrosComparados);
    EXPECT_TRUE(r.recusas.isEmpty());

    // The former path: each record read by the codec and its entry saved
    // alone through the save service, stored as read.
    const QByteArray arquivo = test::conteudoArquivo(dir.filePath("t.txt"));
    const int primeiro = r.numeros.last() + 1;
    for (qsizetype pos = 0; pos < arquivo.size(); pos += core::kTamanhoRegistroTransferencia) {
        const auto reg = core::LeRegistroTransferencia(arquivo.mid(pos, core::kTamanhoRegistroTransferencia));
        ASSERT_TRUE(reg);
        PedidoGravacao p;
        FichaTempo& f = p.ficha;
        f.advogado = reg->advogado;
        f.cliente = reg->cliente;
        f.tipo = reg->tipo;
        f.setor = reg->setor;
        f.usuario = reg->usuario;
        f.tempo = reg->tempo;
        f.pasta = reg->pasta;
        f.unidade = reg->unidade;
        f.prConta = reg->prConta;
        f.tempoSimplificado = reg->tempoSimplificado;
        f.fatura = r.marca;
        f.obs = reg->obs;
        f.hist = reg->hist + "\nFT importado em 02/04/2024 09:05:07 por ana - (Arq. TXT)";
        f.data = reg->data.date();
        f.valor = reg->valor;
        f.valorT = reg->valorT;
        f.quant = reg->quant;
        f.status = reg->status;
        f.mov = reg->mov;
        f.tipoF = reg->tipoF;
        p.verifica = false;
        p.semValoracao = true;
        ASSERT_TRUE(GravaFicha(db(), p, contexto.usuario).gravada());
    }
    const int ultimo = primeiro + kRegistrosComparados - 1;
    const auto importadas = linhasSemNumero(db(), "Rirod_FichaT", r.numeros.first(), r.numeros.last());
    const auto umaAUma = linhasSemNumero(db(), "Rirod_FichaT", primeiro, ultimo);
    ASSERT_EQ(importadas.size(), std::size_t(kRegistrosComparados));
    ASSERT_EQ(umaAUma.size(), std::size_t(kRegistrosComparados));
    for (int i = 0; i < kRegistrosComparados; ++i) EXPECT_EQ(importadas[i], umaAUma[i]) << "registro " << i + 1;
    const auto auditoria = auditoriaPorNumero(db(), "TFicha");
    for (int i = 0; i < kRegistrosComparados; ++i) {
        ASSERT_TRUE(auditoria.contains(r.numeros[i])) << r.numeros[i];
        EXPECT_EQ(auditoria.value(r.numeros[i]), auditoria.value(primeiro + i)) << "registro " << i + 1;
    }
    EXPECT_EQ(r.numeros.first() + kRegistrosComparados - 1, r.numeros.last());

    // Expenses likewise against their one-by-one insert.
    QJsonArray quarenta;
    for (int i = 0; i < 40; ++i) quarenta.append(registros[i]);
    const auto d = importa(TipoTransferencia::Debites, quarenta);
    ASSERT_EQ(d.numeros.size(), 40);
    const QByteArray debites = test::conteudoArquivo(dir.filePath("t.txt"));
    const int primeiroDebite = d.numeros.last() + 1;
    for (int i = 0; i < 40; ++i) {
        const auto reg = core::LeRegistroTransferencia(debites.mid(i * core::kTamanhoRegistroTransferencia, core::kTamanhoRegistroTransferencia));
        ASSERT_TRUE(reg);
        DebiteImportado e;
        e.advogado = reg->advogado;
        e.cliente = reg->cliente;
        e.tipoDeb = reg->tipo;
        e.setor = reg->setor;
        e.usuario = reg->usuario;
        e.pasta = reg->pasta;
        e.unidade = reg->unidade;
        e.prConta = reg->prConta;
        e.fatura = d.marca;
        e.obs = reg->obs;
        e.hist = reg->hist + "\nDebite importado em 02/04/2024 09:05:07 por ana";
        e.data = reg->data;
        e.valorAdv = reg->valor;
        e.valorT = reg->valorT;
        e.quantidade = reg->quant;
        e.status = reg->status;
        e.mov = reg->mov;
        e.valorUnitarioAdv = reg->valorUnitarioAdv;
        e.valorUnitarioCliente = reg->valorUnitarioCliente;
        InsereDebiteImportado(db(), e);
    }
    const auto debitesImportados = linhasSemNumero(db(), "Rirod_Debite", d.numeros.first(), d.numeros.last());
    const auto debitesUmAUm = linhasSemNumero(db(), "Rirod_Debite", primeiroDebite, primeiroDebite + 39);
    ASSERT_EQ(debitesImportados.size(), 40u);
    EXPECT_EQ(debitesImportados, debitesUmAUm);
}

// A Cancel while the file is read or half way through the writes stores
// nothing: no entry, no audit row.
TEST_P(ImportacaoTransferenciaTest, ACancelledImportStoresNothing)
{
    const QString caminho = dir.filePath("grande.txt");
    test::escreveTransferencia(caminho, {registroFicha("C1", k15Marco2024, 1)});
    const QByteArray um = test::conteudoArquivo(caminho);
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < 2500; ++i) f.write(um);
    }
    // The calls of avanca before the Cancel: the first comes while reading,
    // the third after the first batch of rows is written.
    for (const int chamadas : {1, 3}) {
        int feitas = 0;
        QList<qint64> contagens;
        contexto.andamento = {[&](qint64 feitos, qint64) { ++feitas; contagens << feitos; }, [&] { return feitas >= chamadas; }};
        const auto r = ImportaTransferencia(db(), TipoTransferencia::Fichas, caminho, contexto);
        EXPECT_TRUE(r.cancelada) << chamadas;
        EXPECT_TRUE(r.numeros.isEmpty()) << chamadas;
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_FichaT").toInt(), 0) << chamadas;
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TFicha'").toInt(), 0) << chamadas;
        EXPECT_EQ(contagens.size(), chamadas) << chamadas;
    }
    // Run to its end, the count reaches every record.
    QList<qint64> contagens;
    contexto.andamento = {[&](qint64 feitos, qint64 total) { contagens << feitos; EXPECT_EQ(total, 2500); }, {}};
    const auto r = ImportaTransferencia(db(), TipoTransferencia::Fichas, caminho, contexto);
    EXPECT_FALSE(r.cancelada);
    EXPECT_EQ(r.numeros.size(), 2500);
    ASSERT_FALSE(contagens.isEmpty());
    EXPECT_EQ(contagens.last(), 2500);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TFicha'").toInt(), 2500);
}

LAVRIX_INSTANTIATE_DB_TEST(ImportacaoTransferenciaTest);

} // namespace
