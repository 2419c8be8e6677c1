// The title export on both engines, its files read back by the independent
// reader: the records at their positions, the trailer's count, the
// movements once per debtor number, the control number, the single and the
// two-file modes, the messages, and which flags are lowered (only the
// titles written; nothing when the file cannot be written).
#include "titulostest.h"

#include "case_intake/rules/exportacaotitulos.h"
#include "case_intake/screens/tfrmexportatitulo.h"
#include "core/clock.h"
#include "support/screentest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::case_intake;
using lavrix::test::ArquivoLido;
using lavrix::test::NovoTitulo;

namespace {

// Sets up pending titles that belong in the export beside others that differ in one condition
// only, so a wrong filter shows in the file or in the lowered flags.
class ExportacaoTitulosTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The files are written to a temporary directory that is removed with the fixture; without
        // it the tests could not go on.
        ASSERT_TRUE(dir.isValid());
        test::insereCadastrosTitulos(db());
        // Folder A: the last lawsuit's number and division, a filing date and
        // a final value; folder B: only the first lawsuit, no dates, no value.
        test::inserePastaTitulos(db(), "EMP-000001", "EMP",
                                 {{"NumPrc1", "111"},
                                  {"NumPrc3", "0001234-56.2024.8.21.0001"},
                                  {"Varas_3", "V3"},
                                  {"Dt_distr_1", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
                                  {"ValorFinal", 7.5}});
        test::inserePastaTitulos(db(), "EMP-000002", "EMP", {{"NumPrc1", "222"}});
        test::inserePastaTitulos(db(), "OUT-000001", "OUT", {{"NumPrc1", "999"}});
        // Three pending titles of the company and provider 7 (two of folder A
        // under two debtor numbers), two of them imported as not filed.
        t1 = test::insereTitulo(db(), {.pasta = "EMP-000001", .fatura = "123", .ajuizamento = "03", .original = "03",
                                       .situacao = "AC"});
        // Same folder as the first title but debtor number 11, which makes the folder's movements
        // appear a second time in the file.
        t2 = test::insereTitulo(db(), {.pasta = "EMP-000001", .nrDevedor = 11, .fatura = "124", .ajuizamento = "03"});
        t3 = test::insereTitulo(db(), {.pasta = "EMP-000002", .devedor = "D2", .nrDevedor = 20, .nrUC = 200,
                                       .fatura = "9876543210ABCDEFGH"});
        // Left out: another provider, another company, not pending.
        outroPrestador = test::insereTitulo(db(), {.pasta = "EMP-000001", .fatura = "555", .prestador = 8});
        outraEmpresa = test::insereTitulo(db(), {.pasta = "OUT-000001", .fatura = "777"});
        baixado = test::insereTitulo(db(), {.pasta = "EMP-000001", .fatura = "888", .exporta = 0});
        // Folder A: two movements (the newest first in the file); folder B: one.
        test::insereMovimento(db(), "EMP-000001", QDate(2024, 4, 1), "Audiência\r\nde conciliação", "AUD");
        // Sixty characters exceed the movement text field of 50, so this row tests the cut. It is
        // also the newer of folder A's two movements and must come out first.
        test::insereMovimento(db(), "EMP-000001", QDate(2024, 6, 2), QString(60, 'x'), "SEN");
        test::insereMovimento(db(), "EMP-000002", QDate(2024, 5, 3), "Citação", QVariant());
    }

    // Builds a request for the company and provider whose titles are pending. The generation date
    // is fixed so the header can be compared, and the flag chooses between one file and two.
    PedidoExportacaoTitulos pedido(bool unico = true)
    {
        PedidoExportacaoTitulos p;
        p.convenio = "CONV-01";
        p.empresa = {"CEL", "Companhia Elétrica"};
        p.prestador = {7, "Prestadora Sul"};
        p.arquivo = dir.filePath("TIT.TXT");
        p.unicoArquivo = unico;
        p.geracao = QDate(2025, 2, 10);
        return p;
    }
    int pendente(qint64 id) { return scalar("SELECT exporta_titulo FROM Rirod_Titulo WHERE Id_Titulo = :i", {{"i", id}}).toInt(); }
    // Returned as a QVariant because the stored number may be null, as it is for a company that
    // has not exported yet.
    QVariant controle(const char* sigla)
    {
        return scalar("SELECT controle_retorno FROM rirod_empresatitulo WHERE SiglaEmpresa = :s", {{"s", sigla}});
    }

    QTemporaryDir dir;
    qint64 t1 = 0, t2 = 0, t3 = 0, outroPrestador = 0, outraEmpresa = 0, baixado = 0;
};

// The twelve records are one header, three titles, five movements, two administrative records and
// one trailer. Most checks address a record by its index, so a change in the test data moves the
// indexes below.
TEST_P(ExportacaoTitulosTest, SingleFileHoldsTitlesMovementsAndAdministrativeRecordsAtTheirPositions)
{
    QList<EtapaExportacao> etapas;
    const auto r = ExportaTitulos(db(), pedido(), [&](EtapaExportacao e) { etapas << e; });
    ASSERT_EQ(r.tipo, ResultadoExportacaoTitulos::Tipo::Sucesso) << r.mensagem.toStdString();
    EXPECT_EQ(r.mensagem, "Títulos exportados para o arquivo " + dir.filePath("TIT.TXT").toUpper() + " com sucesso.");
    EXPECT_EQ(etapas, (QList<EtapaExportacao>{EtapaExportacao::Titulos, EtapaExportacao::Movimentacoes,
                                              EtapaExportacao::CobrancaAdministrativa}));

    const ArquivoLido a = test::leArquivoTitulos(dir.filePath("TIT.TXT"));
    EXPECT_TRUE(a.crlf);
    // A2, 3 titles, 5 movements (folder A's two once per debtor number), 2 K, Z.
    ASSERT_EQ(a.registros.size(), 12);
    QStringList tipos;
    for (int i = 0; i < a.registros.size(); ++i) {
        tipos << a.campo(i, "tipo");
        // Every record is 500 characters long whatever its type, and its sequence number is its
        // position in the file, counted from 000001.
        EXPECT_EQ(a.registros[i].value("tamanho").toInt(), 500) << i;
        EXPECT_EQ(a.campo(i, "seq"), QString::number(i + 1).rightJustified(6, '0')) << i;
        EXPECT_EQ(a.campo(i, "brancos").trimmed(), QString()) << i;
    }
    EXPECT_EQ(tipos.join(','), "A2,J,J,J,J,J,J,J,J,K,K,Z");

    // Header: agreement, company, provider, date, the company's next number.
    EXPECT_EQ(a.campo(0, "convenio"), QString("CONV-01").leftJustified(30));
    EXPECT_EQ(a.campo(0, "sigla"), "CEL    ");
    EXPECT_EQ(a.campo(0, "empresa"), QString("Companhia Elétrica").leftJustified(40));
    EXPECT_EQ(a.campo(0, "prestador"), "007");
    EXPECT_EQ(a.campo(0, "nome_prestador").trimmed(), "Prestadora Sul");
    EXPECT_EQ(a.campo(0, "data"), "10022025");
    EXPECT_EQ(a.campo(0, "controle"), "000005");
    // The stored number was 4. The number written in the header is also the one kept for the
    // company, so the next export continues from it.
    EXPECT_EQ(controle("CEL").toInt(), 5);

    // First title: folder A's last lawsuit, its division, filing date, value 7.5.
    EXPECT_EQ(a.campo(1, "processo").trimmed(), "0001234-56.2024.8.21.0001");
    EXPECT_EQ(a.campo(1, "outra_parte").trimmed(), "Devedor Um");
    EXPECT_EQ(a.campo(1, "vara").trimmed(), "3ª Vara Cível");
    EXPECT_EQ(a.campo(1, "comarca").trimmed(), "Porto Alegre");
    EXPECT_EQ(a.campo(1, "acao").trimmed(), "Ação de cobrança");
    EXPECT_EQ(a.campo(1, "distribuicao"), "05032024");
    // Title records share their layout with movement records, so the movement's date, text and
    // type, 8 + 50 + 50 characters, have to be blank here.
    EXPECT_EQ(a.campo(1, "mov_data") + a.campo(1, "mov_texto") + a.campo(1, "mov_tipo"), QString(108, ' '));
    EXPECT_EQ(a.campo(1, "situacao"), "AC");
    EXPECT_EQ(a.campo(1, "saida"), "        ");
    // The value is written in cents without a separator: 7.5 becomes 750, padded with zeros to 12
    // digits.
    EXPECT_EQ(a.campo(1, "valor_final"), "000000000750");
    EXPECT_EQ(a.campo(1, "devedor"), "0000000010");
    EXPECT_EQ(a.campo(1, "uc"), "0000000100");
    EXPECT_EQ(a.campo(1, "origem"), "ABC");
    // A short bill number is filled up with zeros on the right in title records. The same field is
    // filled with blanks in administrative records.
    EXPECT_EQ(a.campo(1, "fatura"), "123000000000000000");
    // Folder B's title: the first lawsuit, the folder's division, no filing
    // date, a null value, a bill number of the field's width.
    EXPECT_EQ(a.campo(3, "processo").trimmed(), "222");
    EXPECT_EQ(a.campo(3, "vara").trimmed(), "1ª Vara Cível");
    EXPECT_EQ(a.campo(3, "distribuicao"), "        ");
    EXPECT_EQ(a.campo(3, "situacao"), "  ");
    EXPECT_EQ(a.campo(3, "valor_final"), "000000000000");
    EXPECT_EQ(a.campo(3, "fatura"), "9876543210ABCDEFGH");

    // Movements: folder A newest first for debtor 10, then again for 11.
    EXPECT_EQ(a.campo(4, "mov_data"), "02062024");
    EXPECT_EQ(a.campo(4, "mov_texto"), QString(50, 'x'));
    EXPECT_EQ(a.campo(4, "mov_tipo").trimmed(), "Sentença");
    EXPECT_EQ(a.campo(5, "mov_data"), "01042024");
    // The line break inside the movement's text becomes a single blank; a real one would split the
    // record in two.
    EXPECT_EQ(a.campo(5, "mov_texto").trimmed(), "Audiência de conciliação");
    EXPECT_EQ(a.campo(4, "devedor"), "0000000010");
    EXPECT_EQ(a.campo(6, "mov_data"), "02062024");
    EXPECT_EQ(a.campo(6, "devedor"), "0000000011");
    EXPECT_EQ(a.campo(7, "devedor"), "0000000011");
    EXPECT_EQ(a.campo(8, "mov_texto").trimmed(), "Citação");
    EXPECT_EQ(a.campo(8, "mov_tipo"), QString(50, ' '));
    // Movements identify the debtor but no single bill, so consumer unit, origin and bill, 10 + 3
    // + 18 characters, stay blank.
    for (int i = 4; i <= 8; ++i) EXPECT_EQ(a.campo(i, "uc") + a.campo(i, "origem") + a.campo(i, "fatura"), QString(31, ' ')) << i;

    // Administrative: blank-filled bill, "S" when no longer "00".
    EXPECT_EQ(a.campo(9, "fatura"), QString("124").leftJustified(18));
    // Both administrative titles were imported as not filed. The first now has filing code 03 and
    // gives S; the other has not moved and gives N.
    EXPECT_EQ(a.campo(9, "judicial"), "S");
    EXPECT_EQ(a.campo(10, "fatura"), "9876543210ABCDEFGH");
    EXPECT_EQ(a.campo(10, "judicial"), "N");

    // The trailer counts itself and the header, so its quantity equals its own sequence number.
    EXPECT_EQ(a.campo(11, "quantidade"), "000012");
    EXPECT_EQ(a.campo(11, "seq"), "000012");
    EXPECT_EQ(a.campo(11, "zeros1") + a.campo(11, "zeros2"), QString(34, '0'));

    // Windows-1252 bytes on disk.
    QFile f(dir.filePath("TIT.TXT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // In Windows-1252 the accented letter is the single byte E9, while UTF-8 would write two. The
    // hex escape ends before the t, which is not a hex digit.
    EXPECT_TRUE(f.readAll().contains("Companhia El\xe9trica"));
}

// The flag falls only for titles that went into the file. Titles of another provider or company
// must stay pending for their own export.
TEST_P(ExportacaoTitulosTest, OnlyTheWrittenTitlesAreLowered)
{
    ASSERT_EQ(ExportaTitulos(db(), pedido()).tipo, ResultadoExportacaoTitulos::Tipo::Sucesso);
    struct Caso {
        const char* nome;
        qint64 id;
        int esperado;
    };
    for (const Caso& c : {Caso{"exported title", t1, 0}, Caso{"exported administrative title", t3, 0},
                          Caso{"another provider's", outroPrestador, 1}, Caso{"another company's", outraEmpresa, 1},
                          Caso{"not pending", baixado, 0}})
        EXPECT_EQ(pendente(c.id), c.esperado) << c.nome;
    // Nothing left for this company and provider; the other company still has its title.
    const auto r = ExportaTitulos(db(), pedido());
    EXPECT_EQ(r.mensagem, "Não existem títulos a serem exportados para estes parâmetros.");
    // An export that finds no titles uses up no control number.
    EXPECT_EQ(controle("CEL").toInt(), 5);
    auto outra = pedido();
    outra.empresa = {"OEM", "Outra Empresa"};
    outra.arquivo = dir.filePath("OUT.TXT");
    ASSERT_EQ(ExportaTitulos(db(), outra).tipo, ResultadoExportacaoTitulos::Tipo::Sucesso);
    EXPECT_EQ(pendente(outraEmpresa), 0);
    // A company whose control number was null starts at 1.
    EXPECT_EQ(test::leArquivoTitulos(dir.filePath("OUT.TXT")).campo(0, "controle"), "000001");
    EXPECT_EQ(controle("OEM").toInt(), 1);
}

// The missing subdirectory is not created, so opening fails. Number and flags must stay as they
// were, in both modes, so the user can simply try again with another path.
TEST_P(ExportacaoTitulosTest, AFileThatCannotBeWrittenSpendsNoNumberAndLowersNothing)
{
    for (bool unico : {true, false}) {
        auto p = pedido(unico);
        p.arquivo = dir.filePath("faltando/TIT.TXT");
        const auto r = ExportaTitulos(db(), p);
        EXPECT_EQ(r.tipo, ResultadoExportacaoTitulos::Tipo::Aviso);
        EXPECT_EQ(r.mensagem, "Não foi possível abrir o arquivo especificado. Favor tentar novamente.");
        EXPECT_EQ(controle("CEL").toInt(), 4);
        for (qint64 id : {t1, t2, t3}) EXPECT_EQ(pendente(id), 1);
    }
}

// The titles and movements go to the J file with 1 + 3 + 5 + 1 = 10 records, the administrative
// ones to the K file with 1 + 2 + 1 = 4. Each file takes a control number of its own, 5 and then
// 6.
TEST_P(ExportacaoTitulosTest, TwoFilesEachWithItsNumberHeaderAndTrailer)
{
    const auto r = ExportaTitulos(db(), pedido(false));
    ASSERT_EQ(r.tipo, ResultadoExportacaoTitulos::Tipo::Sucesso) << r.mensagem.toStdString();
    const QString j = dir.filePath("TITJ.TXT"), k = dir.filePath("TITK.TXT");
    EXPECT_EQ(r.mensagem, "Títulos exportados para os arquivos " + j.toUpper() + " e " + k.toUpper() + " com sucesso.");
    EXPECT_FALSE(QFile::exists(dir.filePath("TIT.TXT")));
    const ArquivoLido aj = test::leArquivoTitulos(j), ak = test::leArquivoTitulos(k);
    ASSERT_EQ(aj.registros.size(), 10);
    EXPECT_EQ(aj.campo(0, "controle"), "000005");
    EXPECT_EQ(aj.campo(9, "quantidade"), "000010");
    ASSERT_EQ(ak.registros.size(), 4);
    EXPECT_EQ(ak.campo(0, "controle"), "000006");
    EXPECT_EQ(ak.campo(1, "tipo"), "K");
    // The sequence starts again in the second file, so its first administrative record follows the
    // header as number 2.
    EXPECT_EQ(ak.campo(1, "seq"), "000002");
    EXPECT_EQ(ak.campo(3, "quantidade"), "000004");
    EXPECT_EQ(controle("CEL").toInt(), 6);
}

TEST_P(ExportacaoTitulosTest, OnlyAdministrativeTitlesPending)
{
    // Only the third title stays pending. Clearing its folder's type of action then removes it
    // from the title records, but not from the administrative ones.
    db().exec("UPDATE Rirod_Titulo SET exporta_titulo = 0 WHERE Id_Titulo = :a OR Id_Titulo = :b", {{"a", t1}, {"b", t2}});
    db().exec("UPDATE Rirod_Pastas SET TipoP = NULL WHERE Codigo_Comp = 'EMP-000002'");
    // t3's folder lost its type of action: no title record, still a K record.
    const auto r = ExportaTitulos(db(), pedido(false));
    ASSERT_EQ(r.tipo, ResultadoExportacaoTitulos::Tipo::Sucesso) << r.mensagem.toStdString();
    EXPECT_EQ(r.mensagem, "Títulos exportados para o arquivo " + dir.filePath("TITK.TXT").toUpper() + " com sucesso.");
    // With no title records the J file is not created at all, instead of being left with a header
    // and trailer alone, and the message names just the K file.
    EXPECT_FALSE(QFile::exists(dir.filePath("TITJ.TXT")));
    const ArquivoLido a = test::leArquivoTitulos(dir.filePath("TITK.TXT"));
    ASSERT_EQ(a.registros.size(), 3);
    EXPECT_EQ(a.campo(1, "fatura"), "9876543210ABCDEFGH");
}

TEST(NomeArquivoTitulosTest, LetterBeforeTheFirstFullStopOfTheName)
{
    EXPECT_EQ(NomeArquivoTitulos("/dados/TIT.TXT", 'J'), "/dados/TITJ.TXT");
    EXPECT_EQ(NomeArquivoTitulos("/dados/TIT.2025.TXT", 'K'), "/dados/TITK.2025.TXT");
    EXPECT_EQ(NomeArquivoTitulos("/dados/TIT", 'J'), "/dados/TITJ");
    EXPECT_EQ(NomeArquivoTitulos("/dados.v1/TIT", 'K'), "/dados.v1/TITK");
}

TEST_P(ExportacaoTitulosTest, ScreenExportsTheChosenEntriesAndTellsTheUser)
{
    // A clock fixed by hand replaces the real one, so the screen's generation date does not depend
    // on the day of the run.
    core::ManualClock relogio(QDateTime(QDate(2025, 2, 10), QTime(8, 0)));
    auto* tela = show(new TfrmExportaTitulo);
    tela->defineRelogio(relogio);
    auto* empresas = find<QComboBox>(tela, "cbxCliente");
    auto* prestadores = find<QComboBox>(tela, "cbxPrestador");
    ASSERT_EQ(empresas->count(), 2);
    EXPECT_EQ(empresas->currentText(), "Companhia Elétrica");
    EXPECT_EQ(prestadores->currentText(), "Prestadora Norte");
    // The list opens on Prestadora Norte, which has no pending titles for this company. The second
    // entry is provider 7, as the header confirms below.
    prestadores->setCurrentIndex(1);
    // Without an agreement number.
    EXPECT_TRUE(click(tela, "btnExporta"));
    EXPECT_EQ(prompts.lastText(), "Favor informar o número do convênio (fornecido pela Prestadora).");
    // After the refusal the focus sits on the missing field, so the user can type the number at
    // once.
    EXPECT_TRUE(find<QLineEdit>(tela, "edtConvenio")->hasFocus());
    type(tela, "edtConvenio", "CONV-01");
    // The file choice is queued first because the dialog is answered while the button's click is
    // still running.
    prompts.answerFile(dir.filePath("tela.txt"));
    EXPECT_TRUE(click(tela, "btnArquivo"));
    EXPECT_EQ(find<QLineEdit>(tela, "edtArquivo")->text(), dir.filePath("tela.txt"));
    EXPECT_TRUE(click(tela, "btnExporta"));
    EXPECT_EQ(prompts.lastText(), "Títulos exportados para o arquivo " + dir.filePath("tela.txt").toUpper() + " com sucesso.");
    EXPECT_FALSE(find<QLabel>(tela, "lblTitulos")->isVisible());
    const ArquivoLido a = test::leArquivoTitulos(dir.filePath("tela.txt"));
    // Twelve records show that the screen exports to a single file unless the user chooses
    // otherwise.
    ASSERT_EQ(a.registros.size(), 12);
    EXPECT_EQ(a.campo(0, "prestador"), "007");
    // Again: nothing pending.
    EXPECT_TRUE(click(tela, "btnExporta"));
    EXPECT_EQ(prompts.lastText(), "Não existem títulos a serem exportados para estes parâmetros.");
}

LAVRIX_INSTANTIATE_DB_TEST(ExportacaoTitulosTest);

} // namespace
