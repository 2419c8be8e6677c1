// The provider's status file on both engines: the check over files written
// by the test (a table of layouts and their outcomes), the import through
// the screen (dates kept when the file holds none, implied decimals, bill
// numbers matched after trimming, lines without a title counted apart), a
// field that does not convert writing nothing, and the export's own header
// read by the check.
#include "titulostest.h"

#include "case_intake/rules/arquivostatustitulo.h"
#include "case_intake/rules/registrostitulo.h"
#include "case_intake/screens/tfrmimportainfotitulo.h"
#include "support/screentest.h"

#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::case_intake;

namespace {

// Pads and also cuts to n characters, so one long text cannot push the following fields out of
// place.
QString cheioStatus(QString s, int n, QChar c = QLatin1Char(' ')) { return s.leftJustified(n, c, true); }
// Unlike cheioStatus this does not cut: a number with more than n digits would shift everything
// after it.
QString zerosStatus(qint64 v, int n) { return QString::number(v).rightJustified(n, QLatin1Char('0')); }

// Values of one valid status line; a test names just the fields it changes, in the order declared
// here, as designated initializers require. The amounts are digit strings with two implied
// decimals, so recebido is 1.25 and remun is 5.00, and being text they can also hold invalid
// content.
struct LinhaG {
    int tipo = 81;
    QString baixa = "15012025";
    QString fatura = "123";
    QString recebido = "000000000125";
    QString remun = "000000500";
    QString complemento = "00000000";
    QString motivo = "C01";
    qint64 devedor = 10;
    qint64 uc = 100;
};

// Builds the fixed layout from left to right, so the order and widths of the parts are the
// positions the check reads: the debtor number, for instance, takes positions 84 to 93. Blanks
// fill the line to 500.
QString linhaG(const LinhaG& g)
{
    return cheioStatus("G" + zerosStatus(g.tipo, 2) + g.baixa + "ORG" + cheioStatus(g.fatura, 18) + "XYZ" + "01012025"
                           + g.recebido + g.remun + "00000007" + g.complemento + cheioStatus(g.motivo, 3)
                           + zerosStatus(g.devedor, 10) + zerosStatus(g.uc, 10),
                       500);
}

// Header line whose company name can vary, so that a test with two headers can tell which one was
// kept.
QString linhaA2(const QString& empresa = "Companhia Elétrica")
{
    return cheioStatus("A2" + cheioStatus("CONV", 30) + cheioStatus("CEL", 7) + cheioStatus(empresa, 40) + "007"
                           + cheioStatus("Prestadora Sul", 40) + "10022025" + "000042",
                       500);
}

// Four ten-digit counters and two sixteen-digit amounts; 12345 stands for 123.45.
QString linhaZ() { return cheioStatus("Z0000" + zerosStatus(3, 10).repeated(4) + zerosStatus(12345, 16).repeated(2), 500); }

class StatusTituloTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        test::insereCadastrosTitulos(db());
        test::inserePastaTitulos(db(), "EMP-000001", "EMP");
        // The titles differ in debtor, consumer unit and bill number, so a status written onto the
        // wrong one is noticed.
        t1 = test::insereTitulo(db(), {.pasta = "EMP-000001", .fatura = "123"});
        t2 = test::insereTitulo(db(), {.pasta = "EMP-000001", .nrDevedor = 20, .nrUC = 200, .fatura = "9876543210"});
        // Both dates get a known old value, which lets the import test tell a kept date from a
        // replaced one.
        db().exec("UPDATE Rirod_Titulo SET Dat_TipoBaixa = :d, Dat_Complemento = :d",
                  {{"d", QDateTime(QDate(2024, 1, 2), QTime(0, 0))}});
    }
    // Opened without text mode, so the line breaks reach the disk exactly as given; the file is
    // flushed and closed when f goes out of scope.
    QString grava(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = dir.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    // Latin-1 uses one byte per character here, so an accented name keeps its width; in UTF-8 the
    // "é" of the header would take two bytes and shift the columns. No break follows the last line
    // unless the test adds one.
    static QByteArray juntaLinhas(const QStringList& linhas) { return linhas.join("\r\n").toLatin1(); }
    QVariant coluna(qint64 id, const char* c)
    {
        // A column name cannot be a bound parameter, so it is put into the text; callers pass
        // literals.
        return scalar(QString("SELECT %1 FROM Rirod_Titulo WHERE Id_Titulo = :i").arg(c), {{"i", id}});
    }

    QTemporaryDir dir;
    qint64 t1 = 0, t2 = 0;
};

TEST_P(StatusTituloTest, TheCheckReadsEveryLineAndRefusesWhatIsOutsideTheLayout)
{
    // Eight digits that are not a date: 31 February has to be refused by the calendar, not by its
    // form.
    const QString gRuim = linhaG({.baixa = "31022025"});
    // The trailer may be missing, and after it one blank line is tolerated but nothing more.
    // Header lines may also appear in the middle of the file.
    struct Caso {
        const char* nome;
        QByteArray conteudo;
        bool ok;
        // Zero for every refused file, even when valid lines came before the bad one.
        int titulos;
        QString mensagem; // empty: the success text
    } casos[] = {
        {"ultima_g", juntaLinhas({linhaA2(), linhaG({}), linhaG({.fatura = "124"})}), true, 2, {}},
        {"trailer_vazia", juntaLinhas({linhaA2(), linhaG({}), linhaZ(), ""}) + "\r\n", true, 1, {}},
        {"trailer_fim", juntaLinhas({linhaA2(), linhaG({}), linhaZ()}) + "\r\n", true, 1, {}},
        {"trailer_duas", juntaLinhas({linhaA2(), linhaG({}), linhaZ(), "", linhaG({})}) + "\r\n", false, 0,
         "Existem linhas após o trailler do arquivo. Fora do padrão."},
        {"tipo_x", juntaLinhas({linhaA2(), "X" + linhaG({}).mid(1), linhaZ()}), false, 0,
         "Linha sem número de registro \"A2\", \"G\" ou \"Z\". Fora do padrão."},
        {"cabecalho_meio", juntaLinhas({linhaA2("Primeira"), linhaG({}), linhaA2("Segunda"), linhaG({}), linhaZ()}), true, 2, {}},
        {"data_ruim", juntaLinhas({linhaA2(), gRuim, linhaZ()}), false, 0, "Linha 2: campo data da baixa inválido."},
        {"valor_ruim", juntaLinhas({linhaA2(), linhaG({}), linhaG({.remun = "00000x500"})}), false, 0,
         "Linha 3: campo remuneração inválido."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = grava(QString(c.nome) + ".txt", c.conteudo);
        // The check needs only the path and no screen, and the success message repeats that path
        // unchanged.
        const VerificacaoArquivoTitulo v = VerificaArquivo(caminho);
        EXPECT_EQ(v.ok, c.ok);
        EXPECT_EQ(int(v.titulos.size()), c.titulos);
        EXPECT_EQ(v.mensagem, c.mensagem.isEmpty() ? "Arquivo " + caminho + " verificado com sucesso." : c.mensagem);
    }
    // A later header replaces an earlier one.
    const VerificacaoArquivoTitulo v = VerificaArquivo(dir.filePath("cabecalho_meio.txt"));
    EXPECT_EQ(v.cabecalho.nomeEmpresa, "Segunda");
    EXPECT_EQ(v.cabecalho.controle, 42);
    // Currency keeps four decimals in its raw value: 123.45 is 1234500, hence the factor 100 over
    // the two implied decimals.
    EXPECT_EQ(v.trailer.valores[1], Currency::fromRaw(12345 * 100));
    const VerificacaoArquivoTitulo faltando = VerificaArquivo(dir.filePath("nao_existe.txt"));
    EXPECT_EQ(faltando.mensagem, "Arquivo \"" + dir.filePath("nao_existe.txt") + "\" não encontrado.");
    // Tells the screen to put the cursor back into the file name field.
    EXPECT_TRUE(faltando.focaArquivo);
    EXPECT_EQ(VerificaArquivo("").mensagem, "Arquivo \"\" não encontrado.");
}

TEST_P(StatusTituloTest, TheExportsOwnHeaderPassesTheCheck)
{
    CabecalhoTitulos c;
    c.convenio = "CONV-01";
    c.empresa = {"CEL", "Companhia Elétrica"};
    c.prestador = {7, "Prestadora Sul"};
    c.geracao = QDate(2025, 2, 10);
    c.controle = 41;
    // Works on lines already in memory, so no file is written. The header comes from the export's
    // own builder, which ties the layouts of both directions together.
    const VerificacaoArquivoTitulo v = VerificaLinhas({RegistroCabecalhoTitulos(c), linhaG({}), linhaZ()}, "x");
    ASSERT_TRUE(v.ok) << v.mensagem.toStdString();
    EXPECT_EQ(v.cabecalho.codigoEmpresa, "CEL");
    EXPECT_EQ(v.cabecalho.nomeEmpresa, "Companhia Elétrica");
    EXPECT_EQ(v.cabecalho.codigoPrestador, 7);
    EXPECT_EQ(v.cabecalho.nomePrestador, "Prestadora Sul");
    EXPECT_EQ(v.cabecalho.dataArquivo, QDate(2025, 2, 10));
    EXPECT_EQ(v.cabecalho.controle, 41);
}

TEST_P(StatusTituloTest, TheScreenWritesEachStatusOntoItsTitleAndCountsTheLinesWithoutOne)
{
    const QString caminho =
        grava("status.txt", juntaLinhas({linhaA2(), linhaG({.baixa = "00000000", .complemento = "05022025"}),
                                         linhaG({.tipo = 91, .fatura = "9876543210", .recebido = "000000010000",
                                                 .remun = "000000000", .motivo = "", .devedor = 20, .uc = 200}),
                                         linhaG({.fatura = "555"}), linhaZ()})
                                + "\r\n");
    auto* w = show(new TfrmImportaInfoTitulo);
    prompts.answerFile(caminho);
    ASSERT_TRUE(click(w, "btnArquivo"));
    EXPECT_EQ(find<QLineEdit>(w, "edtArquivo")->text(), QDir::toNativeSeparators(caminho));
    ASSERT_TRUE(click(w, "btnVerifica"));
    EXPECT_EQ(prompts.lastText(), "Arquivo " + QDir::toNativeSeparators(caminho) + " verificado com sucesso.");
    // Checking alone writes nothing to the titles.
    EXPECT_TRUE(coluna(t1, "TipoBaixa").isNull());

    ASSERT_TRUE(click(w, "btnImporta"));
    EXPECT_EQ(prompts.lastText(),
              "Arquivo importado com sucesso. 2 registros importado(s). Linhas sem título correspondente: 4.");
    EXPECT_EQ(find<QProgressBar>(w, "pbImporta")->value(), 0);
    EXPECT_EQ(coluna(t1, "TipoBaixa").toInt(), 81);
    // "000000000125" is 1.25, which is 12500 in raw units of a ten-thousandth.
    EXPECT_EQ(Currency::fromVariant(coluna(t1, "Val_Recebido")), Currency::fromRaw(12500));
    EXPECT_EQ(Currency::fromVariant(coluna(t1, "Val_Remun")), Currency::fromRaw(50000));
    EXPECT_EQ(coluna(t1, "Moti_Canc_Arrec").toString(), "C01");
    // "00000000" keeps the stored date; a date in the file replaces it.
    EXPECT_EQ(coluna(t1, "Dat_TipoBaixa").toDateTime().date(), QDate(2024, 1, 2));
    EXPECT_EQ(coluna(t1, "Dat_Complemento").toDateTime().date(), QDate(2025, 2, 5));
    EXPECT_EQ(coluna(t2, "TipoBaixa").toInt(), 91);
    EXPECT_EQ(Currency::fromVariant(coluna(t2, "Val_Recebido")), Currency::fromRaw(1000000));
    EXPECT_EQ(coluna(t2, "Dat_TipoBaixa").toDateTime().date(), QDate(2025, 1, 15));
    // A blank reason is stored as empty text, without the three filling spaces.
    EXPECT_EQ(coluna(t2, "Moti_Canc_Arrec").toString(), "");
}

TEST_P(StatusTituloTest, AFieldThatDoesNotConvertWritesNothing)
{
    const QString caminho = grava("ruim.txt", juntaLinhas({linhaA2(), linhaG({}), linhaG({.devedor = 0, .uc = 200})}));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray b = f.readAll();
    // Each line takes 502 bytes, 500 plus the two of its break, so the third starts at byte 1004.
    b[1004 + 85] = 'A'; // inside the third line's debtor number (84-93)
    // Reading left the position at the end; without going back the changed copy would be appended
    // to the original.
    f.seek(0);
    f.write(b);
    // Closed before the import so that the changed byte is on disk when the screen opens the file.
    f.close();
    auto* w = show(new TfrmImportaInfoTitulo);
    type(w, "edtArquivo", caminho);
    // The check button was not pressed: the import runs the check itself and stops at its message.
    ASSERT_TRUE(click(w, "btnImporta"));
    EXPECT_EQ(prompts.lastText(), "Linha 3: campo número do devedor inválido.");
    EXPECT_TRUE(coluna(t1, "TipoBaixa").isNull());
    type(w, "edtArquivo", "");
    ASSERT_TRUE(click(w, "btnImporta"));
    EXPECT_EQ(prompts.lastText(), "Arquivo \"\" não encontrado.");
    EXPECT_TRUE(find<QLineEdit>(w, "edtArquivo")->hasFocus());
}

LAVRIX_INSTANTIATE_DB_TEST(StatusTituloTest);

} // namespace
