// The client's movement file on both engines: the file read back by a
// Python reader that splits at "|", the search's union of pending and
// deleted movements, the question that marks them, the validation that
// blocks with an empty file, a write failure that marks nothing and a row
// whose mark fails while the others are marked.
#include "support/screentest.h"

#include "case_utilities/data/exportamovdados.h"
#include "case_utilities/rules/exportamov.h"
#include "case_utilities/screens/tfrmexportamov.h"
#include "core/session.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::case_utilities;

// The file's lines as the Python reader sees them: decoded from cp1252,
// split at CR LF, each line's fields joined by "¦" (the fields themselves
// split at "|").
QStringList leArquivoPython(const QString& caminho)
{
    // The script turns a file line "a|b" into "2#a¦b": the count in front shows how many fields a
    // splitter at "|" finds, which the joined text alone could not prove. A missing final CR LF or
    // a stray CR or LF inside a line trips a Python assert.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys\n"
                            "b = open(sys.argv[1], 'rb').read()\n"
                            "t = b.decode('cp1252')\n"
                            "assert t == '' or t.endswith('\\r\\n'), 'no CR LF at the end'\n"
                            "for l in t.split('\\r\\n')[:-1]:\n"
                            "    assert '\\n' not in l and '\\r' not in l\n"
                            "    f = l.split('|')\n"
                            "    sys.stdout.buffer.write((str(len(f)) + '#' + '\\u00a6'.join(f) + '\\n').encode('utf-8'))\n"),
             caminho});
    // A failed assert ends Python with a nonzero exit code, so the check on the exit code is what
    // reports a malformed file; the traceback from its error output becomes the message.
    p.waitForFinished(20000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Splitting at the newline leaves an empty entry after the last line. Removing the empty
    // strings loses no movement, since each printed line starts with its field count and "#", even
    // when the fields are blank.
    QStringList l = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
    l.removeAll(QString());
    return l;
}

// Each seeded row stands for one reason to be listed or left out, and both movement tables are
// read back as one short string, so a test can compare the whole state at once. Changing a seeded
// row changes the expected strings of several tests.
class ExportaMovTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function. Without
        // this check the inserts below would still run, although the database may not have been
        // prepared.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().access = QStringLiteral("D9P9A9");
        core::session().userCode = QStringLiteral("ANA");
        // Only AUD gets a description. Movement 12 uses the code XXX, which has no row here, and
        // so shows what the file holds when the code is not found.
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência designada')");
        // P1 carries the awkward values: a reference of 15 letters for a field of 13, and an
        // opposing party with both a "|" and a line break. P2 has a short reference and no process
        // number; P3 belongs to another client.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, RefCliente, OutraParte, NumPrc1) VALUES "
                  "('P1', 'P1', 'P1', 'C1', 'ABCDEFGHIJKLMNO', 'Banco | Sul\r\nLtda', '0001234-55.2026.8.26.0100'), "
                  "('P2', 'P2', 'P2', 'C1', '77', 'João', NULL), "
                  "('P3', 'P3', 'P3', 'C2', '', 'Outro', NULL)");
        // 11 and 12 are pending, one with a NULL mark and one with an empty one. The others each
        // fail a single condition: 13 is already marked T, 14 has MCliente 0, 15 is dated after
        // March and 16 belongs to client C2.
        db().exec("INSERT INTO Rirod_ProcMov (Ident, Codigo_Comp, Data, CodMov, MCliente, Descricao, Exportado) VALUES "
                  "(11, 'P1', '2026-03-10 00:00:00', 'AUD', 1, 'Linha 1\r\nLinha 2', NULL), "
                  "(12, 'P2', '2026-03-11 00:00:00', 'XXX', 1, 'Sem código', ''), "
                  "(13, 'P2', '2026-03-12 00:00:00', 'AUD', 1, 'Já enviada', 'T'), "
                  "(14, 'P2', '2026-03-12 00:00:00', 'AUD', 0, 'Interna', NULL), "
                  "(15, 'P1', '2026-05-01 00:00:00', 'AUD', 1, 'Fora do intervalo', NULL), "
                  "(16, 'P3', '2026-03-10 00:00:00', 'AUD', 1, 'Outro cliente', NULL)");
        // The deleted movement has no date, so a plain date filter would drop it; its mark E must
        // reach the file unchanged.
        db().exec("INSERT INTO Rirod_ProcMov_DEL (Ident, Codigo_Comp, Data, CodMov, MCliente, Descricao, Exportado) VALUES "
                  "(9, 'P2', NULL, 'AUD', 1, 'Apagada', 'E')");
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        // The access string and user code were set on the shared session, not on the fixture, and
        // would otherwise carry over into the next test.
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Opens the screen ready to search client C1 in March 2026, with the output path inside the
    // temporary folder. It does not search: a test must click btnProcurar itself before lista()
    // holds movements.
    TFrmExportaMov* abre()
    {
        auto* w = show(new TFrmExportaMov);
        type(w, "edit1", "C1");
        type(w, "edtInicial", "01/03/2026");
        type(w, "edtFinal", "31/03/2026");
        // Off here so that the ordinary transfers reach the writing step without the check on
        // client identifiers; the test of that check turns it on again.
        w->chbVerificaCli->setChecked(false);
        type(w, "EdtArqTrans", caminho());
        return w;
    }
    QString caminho() const { return dir.filePath(QStringLiteral("mov.txt")); }
    // Joins the ident and mark of each listed movement, so a pending one reads "11" and the
    // deleted one "9E". An absent list and an empty one both give an empty string; a test that
    // must tell them apart asks lista() directly.
    QString listados(TFrmExportaMov* w)
    {
        QStringList l;
        if (w->lista())
            for (const MovimentoExportar& m : *w->lista()) l << QString::number(m.ident) + m.exportado;
        return l.join(',');
    }
    // Reads the marks from the database and not from the screen. NULL becomes "-" while an empty
    // mark adds nothing, hence "11-,12,13T": this shows that a refused transfer does not even turn
    // a NULL into an empty string.
    QString marcas()
    {
        QStringList l;
        db::Query q = db().select("SELECT Ident, COALESCE(Exportado, '-') FROM Rirod_ProcMov ORDER BY Ident");
        while (q.next()) l << q.value(0).toString() + q.value(1).toString();
        l << QStringLiteral("del:") + scalar("SELECT COUNT(*) FROM Rirod_ProcMov_DEL").toString();
        return l.join(',');
    }
    // Created anew for each test and removed with its contents when the fixture is destroyed, so
    // no test finds a file written by another.
    QTemporaryDir dir;
};

TEST_P(ExportaMovTest, TheFileHoldsNineFieldsPerMovementInWindows1252AndTheMarksFollowTheAnswer)
{
    auto* w = abre();
    click(w, "btnProcurar");
    // The deleted movement ("E", without date) is listed outside the dates;
    // pending ones ordered by date.
    EXPECT_EQ(listados(w), QStringLiteral("11,12,9E"));
    EXPECT_EQ(w->lblNumMov->text(), QStringLiteral("3"));

    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    prompts.answer(ui::Answer::No);
    click(w, "btnTransferir");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Deseja Confirmar a exportação dos Dados? (ATENÇÃO os dados não poderão "
                                                 "ser exportados Novamente!!!)"));
    // The file is complete although the answer was No: it is written before the question, and the
    // answer decides only about the marks.
    const QStringList linhas = leArquivoPython(caminho());
    const QString o = QString(QChar(0xa6));
    ASSERT_EQ(linhas.size(), 3);
    // The reader counts 10 fields here and not nine, because the "|" in "Banco | Sul" is written
    // as it stands and splits that name in two. The reference is cut from 15 letters to 13, ident
    // 11 is filled with zeros to 13 digits, and each CR LF becomes two spaces.
    EXPECT_EQ(linhas.at(0), QStringLiteral("10#ABCDEFGHIJKLM") + o + QStringLiteral("P1").leftJustified(30) + o +
                                QStringLiteral("0000000000011") + o +
                                QStringLiteral("0001234-55.2026.8.26.0100").leftJustified(30) + o +
                                QStringLiteral("Banco ") + o + QStringLiteral(" Sul  Ltda") + o +
                                QStringLiteral("10/03/2026") + o + QStringLiteral("Audiência designada") + o +
                                QStringLiteral("Linha 1  Linha 2") + o + QStringLiteral("I"))
        << linhas.at(0).toStdString();
    // Reference 77 gets leading zeros up to 13 characters, the missing process number becomes 30
    // spaces and the unknown code an empty field. Movements 11 (NULL) and 12 (empty mark) both end
    // in "I".
    EXPECT_EQ(linhas.at(1), QStringLiteral("9#0000000000077") + o + QStringLiteral("P2").leftJustified(30) + o +
                                QStringLiteral("0000000000012") + o + QString(30, ' ') + o + QStringLiteral("João") + o +
                                QStringLiteral("11/03/2026") + o + o + QStringLiteral("Sem código") + o + QStringLiteral("I"));
    EXPECT_TRUE(linhas.at(2).startsWith(QStringLiteral("9#0000000000077") + o + QStringLiteral("P2").leftJustified(30) +
                                        o + QStringLiteral("0000000000009")));
    // A missing date is written as ten zeros, the same width as "10/03/2026", so the field keeps
    // its length.
    EXPECT_TRUE(linhas.at(2).endsWith(o + QStringLiteral("0000000000") + o + QStringLiteral("Audiência designada") + o +
                                      QStringLiteral("Apagada") + o + QStringLiteral("E")));
    // No: nothing marked, the same movements listed again.
    EXPECT_EQ(marcas(), QStringLiteral("11-,12,13T,14-,15-,16-,del:1"));
    click(w, "btnProcurar");
    EXPECT_EQ(listados(w), QStringLiteral("11,12,9E"));

    // Clears the prompts recorded so far, so that the texts checked next can only come from the
    // second transfer.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    click(w, "btnTransferir");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Transferencia efetuada com sucesso."));
    // A confirmed transfer treats the two tables differently: 11 and 12 get the mark T, while the
    // deleted movement is removed from its table, which takes the count from 1 to 0.
    EXPECT_EQ(marcas(), QStringLiteral("11T,12T,13T,14-,15-,16-,del:0"));
    // The list is dropped after a successful transfer, so a second click cannot export the same
    // movements again without a new search.
    EXPECT_FALSE(w->lista());
    click(w, "btnProcurar");
    EXPECT_EQ(listados(w), QString());
    prompts.clear();
    click(w, "btnTransferir");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Arquivo não contém dados para transferir."));
}

TEST_P(ExportaMovTest, TheChecksBeforeWritingStopTheTransfer)
{
    auto* w = abre();
    // The dates are spoilt one at a time while the other stays valid, so each message can be tied
    // to its own field.
    type(w, "edtInicial", "32/13/2026");
    click(w, "btnProcurar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Data inicial inválida."));
    type(w, "edtInicial", "01/03/2026");
    type(w, "edtFinal", "x");
    click(w, "btnProcurar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Data final inválida."));
    type(w, "edtFinal", "31/03/2026");
    // The dates are valid again and this search fills the list. The path checks below depend on
    // it, since a transfer with nothing listed ends in a message of its own.
    click(w, "btnProcurar");
    type(w, "EdtArqTrans", "");
    click(w, "btnTransferir");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Path do arquivo deve ser preenchido!"));
    // The folder "falta" does not exist, so opening the file fails before anything can be written.
    type(w, "EdtArqTrans", dir.filePath("falta/mov.txt"));
    click(w, "btnTransferir");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Ocorreu um erro ao abrir o arquivo."));

    // A folder of the client without identifier blocks the transfer; the
    // report is offered and the file left empty.
    db().exec("UPDATE Rirod_Pastas SET RefCliente = NULL WHERE Codigo_Comp = 'P2'");
    // Old content is put into the file first. Without it, the size of 0 checked at the end could
    // not show that the blocked transfer really emptied an existing file.
    QFile velho(caminho());
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("antigo\r\n");
    velho.close();
    type(w, "EdtArqTrans", caminho());
    w->chbVerificaCli->setChecked(true);
    QString titulo;
    // Starts at -1 so that a report that is never shown cannot be mistaken for one without rows.
    int linhasRel = -1;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulo = t;
        linhasRel = r.prepare().detailCount;
    });
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    click(w, "btnTransferir");
    // The hook refers to local variables of this test and must be removed before they go out of
    // scope.
    ui_common::setExibeRelatorio({});
    // Only P2 lost its identifier, yet the count is 2: it follows the listed movements, and both
    // 12 and 9 belong to P2. The report has two detail rows for the same reason.
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Existe(m) 2 pasta(s) sem Identificador do Cliente.\n"
                                                 "Deseja emitir relatório com os dados?"));
    EXPECT_EQ(titulo, QStringLiteral("Relatório de Inconsistências - Exporta Movimentos"));
    EXPECT_EQ(linhasRel, 2);
    EXPECT_EQ(QFileInfo(caminho()).size(), 0);
    EXPECT_EQ(marcas(), QStringLiteral("11-,12,13T,14-,15-,16-,del:1"));
}

TEST_P(ExportaMovTest, AWriteFailureMarksNothing)
{
    // On Linux this device opens normally and fails on writing as if the disk were full, which
    // separates a write error from the open error tested above. Systems without it skip the test.
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
    auto* w = abre();
    click(w, "btnProcurar");
    type(w, "EdtArqTrans", "/dev/full");
    click(w, "btnTransferir");
    // This being the last prompt shows that the transfer stopped here: neither the question about
    // the marks nor the success message came after it.
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Ocorreu um erro ao gravar o arquivo."));
    EXPECT_EQ(marcas(), QStringLiteral("11-,12,13T,14-,15-,16-,del:1"));
    // Calls the rule directly with a path that cannot be opened and expects false. The list is
    // dereferenced, so it must have survived the failed transfer.
    EXPECT_FALSE(GravaArquivoMovimentos(dir.filePath("falta/mov.txt"), *w->lista()));
}

TEST_P(ExportaMovTest, ARowWhoseMarkFailsStaysUnmarkedWhileTheOthersAreMarked)
{
    // In PostgreSQL an error makes the rest of its transaction unusable until a rollback, so this
    // case also fails if the marks are made in one transaction without savepoints. The trigger
    // fires on updates only and refuses just movement 12.
    if (db().engine() == db::Engine::PostgreSQL) {
        db().execBatch("CREATE FUNCTION recusa_marca_12() RETURNS trigger AS $$ BEGIN "
                       "IF NEW.Ident = 12 THEN RAISE EXCEPTION 'recusada'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql;"
                       "CREATE TRIGGER tr_recusa_marca_12 BEFORE UPDATE ON Rirod_ProcMov FOR EACH ROW "
                       "EXECUTE FUNCTION recusa_marca_12()");
    } else {
        // RAISE(ABORT) undoes the current statement only and keeps what earlier ones did, so the
        // mark already given to 11 is not affected.
        db().execBatch("CREATE TRIGGER tr_recusa_marca_12 BEFORE UPDATE ON Rirod_ProcMov WHEN NEW.Ident = 12 "
                       "BEGIN SELECT RAISE(ABORT, 'recusada'); END");
    }
    auto* w = abre();
    click(w, "btnProcurar");
    prompts.answer(ui::Answer::Yes);
    click(w, "btnTransferir");
    // The message names the folder and the ident, "P2 - 12", which lets the user find the row that
    // was not marked.
    EXPECT_EQ(prompts.lastText(), QStringLiteral(" ocorreu um erro na exportacao do registro P2 - 12"));
    EXPECT_FALSE(prompts.texts().contains(QStringLiteral("Transferencia efetuada com sucesso.")));
    // Movement 12 keeps its empty mark while 11 is marked and the deleted row is gone: one failure
    // neither undoes nor stops the others. Still pending, 12 is the only one the next search
    // lists.
    EXPECT_EQ(marcas(), QStringLiteral("11T,12,13T,14-,15-,16-,del:0"));
    click(w, "btnProcurar");
    EXPECT_EQ(listados(w), QStringLiteral("12"));
}

TEST_P(ExportaMovTest, FieldsAreCutBeforeTheyArePadded)
{
    // The reference and the date are left unset on purpose, to see the filler an empty value gets:
    // 13 zeros for the reference and ten for the date.
    MovimentoExportar m;
    m.pasta = QString(35, 'p');
    m.ident = 7;
    // Each text is longer than its field: 35 characters are cut to 30, 160 and 151 to 150, and
    // 2100 to 2000. Padding alone would leave them too long.
    m.outraParte = QString(160, 'o');
    m.descricaoCodigo = QString(151, 'c');
    m.descricao = QString(2100, 'd');
    // A mark that is not empty goes into the file as it is; only an empty one is replaced by "I".
    m.exportado = QStringLiteral("X");
    const QStringList f = LinhaMovimentoExportar(m).split('|');
    ASSERT_EQ(f.size(), 9);
    EXPECT_EQ(f.at(0), QStringLiteral("0000000000000"));
    EXPECT_EQ(f.at(1), QString(30, 'p'));
    EXPECT_EQ(f.at(2), QStringLiteral("0000000000007"));
    EXPECT_EQ(f.at(4).size(), 150);
    EXPECT_EQ(f.at(5), QStringLiteral("0000000000"));
    EXPECT_EQ(f.at(6).size(), 150);
    EXPECT_EQ(f.at(7).size(), 2000);
    EXPECT_EQ(f.at(8), QStringLiteral("X"));
}

// A TEST_P body runs only for the parameters instantiated for its fixture, so without this line
// none of the tests above would be executed.
LAVRIX_INSTANTIATE_DB_TEST(ExportaMovTest);

} // namespace
} // namespace lavrix::test
