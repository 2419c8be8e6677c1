// Folder numbering by mask and process-number routines, on both engines.
#include "core/routines/numeracaopasta.h"
#include "core/routines/processos.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"
#include "platform/text/texthelpers.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::core;
using lavrix::ui::Answer;
using lavrix::ui::PromptKind;

namespace {
using ::lavrix::text::s;
} // namespace

// Runs folder numbering, process-number and court-division routines against a real test database,
// once per engine. A test sets the mask, inserts the folders that should already exist and asks
// both generators for the next number. The generators read the mask and the saved folders from the
// database, so the order of these steps decides the result. Asking for a number through the helper
// saves nothing: a test that wants the sequence to move on must insert the folder itself.
class NumeracaoPasta : public test::DbTest {
protected:
    // The base set-up comes first because db() is used straight after it. The three clients cover
    // the cases the tests need: CLI with short code 00042, OUT with 00077 and SEM with none.
    // Folders are stored under the short code, so the tests ask for "CLI" but insert folders for
    // "00042".
    void SetUp() override
    {
        DbTest::SetUp();
        // Routines such as LocalizaOuCriaVara take no database argument, so the session has to
        // point at this test's connection before they run.
        setDatabase(db());
        db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Short_code) VALUES "
                                 "('CLI', 'Cliente', 'C', '00042'), ('OUT', 'Outro', 'C', '00077'), ('SEM', 'Sem', 'C', NULL)"));
        db().exec(QStringLiteral("INSERT INTO Rirod_Setor (Codigo, Descricao, sigla_setor) VALUES ('01.', 'Trab', 'TR')"));
    }
    void TearDown() override
    {
        // The session lets go of the connection before the base class tears it down, the reverse
        // of the order in SetUp.
        setDatabase(db::Database());
        DbTest::TearDown();
    }
    // The UPDATE has no WHERE, so it rewrites the settings row whatever it held, and a test can
    // switch masks as often as it likes. It relies on the row being there already, as an UPDATE on
    // an empty table changes nothing.
    void mascara(const char* m, bool sigla = false)
    {
        db().exec(QStringLiteral("UPDATE Rirod_Default_ SET Mask_Num_Proc = :m, usa_sigla_centro = :s"),
                  {{QStringLiteral("m"), s(m)}, {QStringLiteral("s"), sigla ? 1 : 0}});
    }
    // Takes the short code, not the client code. The full code is built from both parts, so
    // "00042" and "0041" give "00042-0041".
    void pasta(const char* codigo, const char* numero)
    {
        db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero) VALUES (:cc, :c, :n)"),
                  {{QStringLiteral("cc"), s(codigo) + QLatin1Char('-') + s(numero)},
                   {QStringLiteral("c"), s(codigo)},
                   {QStringLiteral("n"), s(numero)}});
    }
    // Number by both generators; returns {first, second}.
    std::pair<QString, QString> numeros(const DadosPasta& d, const char* cliente = "CLI")
    {
        // Each generator gets its own copy of the client code because the argument is also an
        // output: "CLI" comes back as "00042". Sharing one variable would hand the second
        // generator a short code instead of a client.
        QString c1 = s(cliente), n1, msg;
        QString c2 = s(cliente), n2;
        // The last argument asks for quiet mode, so this generator's messages go to msg. The
        // second generator has no such argument and shows its messages, which is why the callers
        // keep a ScriptedPrompts.
        GeraNumeroPasta(db(), c1, n1, msg, d, true);
        NumeraPastaMascara(db(), c2, n2, d);
        return {n1, n2};
    }
};

TEST_P(NumeracaoPasta, MaskLettersInBothGenerators)
{
    test::ScriptedPrompts prompts;
    // The fields primeiro and segundo are the numbers expected from GeraNumeroPasta and
    // NumeraPastaMascara, kept apart because the two differ on some masks.
    struct Case { const char* mask; DadosPasta dados; const char* primeiro; const char* segundo; const char* cliente = "CLI"; };
    pasta("00042", "0041");
    pasta("00042", "SP-0007");
    pasta("00077", "0099");
    // A client whose one folder is SP-0007. It shows that such a number does not feed a C run: the
    // next one is SP-0001, not SP-0008.
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Short_code) VALUES ('SPC', 'Sp', 'C', '00055')"));
    pasta("00055", "SP-0007");
    // The braces fill the data for P, U and T in that order. In the third row the client's whole
    // number is 0041: the first generator adds one and gives SP-0042, while the second reads from
    // the run's place, the fourth character, finds "1" and gives SP-0002. "UU-C" works the same
    // way and gives RJ-42 and RJ-2. For PPP the first generator leaves "7" as it is and the second
    // fills it to "007".
    const Case cases[] = {
        {"CCCC", {}, "0042", "0042"},
        // Numbers holding other characters take no part in C.
        {"UU-CCCC", {s(""), s("SP")}, "SP-0001", "SP-0001", "SPC"},
        // The first generator continues the client's whole numbers, the
        // second reads them under the run's place in the mask.
        {"UU-CCCC", {s(""), s("SP")}, "SP-0042", "SP-0002"},
        {"PPP", {s("7")}, "7", "007"},
        {"TTTT", {s(""), s(""), s("12")}, "12", "12"},
        {"XXXX", {}, "0100", "0100"},
        {"PP.XXX", {s("AB")}, "AB.100", "AB.100"},   // X: the greatest number of all folders
        {"UU-C", {s(""), s("RJ")}, "RJ-42", "RJ-2"},
    };
    // No number is saved inside the loop, so each row sees the same four folders and the order of
    // the rows does not matter.
    for (const auto& c : cases) {
        mascara(c.mask);
        const auto [a, b] = numeros(c.dados, c.cliente);
        EXPECT_EQ(a, s(c.primeiro)) << c.mask;
        EXPECT_EQ(b, s(c.segundo)) << c.mask;
    }
    EXPECT_TRUE(prompts.records().isEmpty());
}

// Sequences must be compared as numbers, and a number wider than its run is treated differently by
// the two generators.
TEST_P(NumeracaoPasta, SequencesAreNumericAndDoNotGrow)
{
    // "99" must not beat "100"; the second generator reads the sequence
    // under its run, the first continues the client's whole numbers.
    pasta("00042", "120099");
    // With 120099 and 120100 saved, the first generator adds one to the whole number and puts "12"
    // in front: 12120101. The second reads the four characters after the prefix, 0099 and 0100,
    // and gives 0101, so the result is 120101.
    pasta("00042", "120100");
    mascara("PPCCCC");
    EXPECT_EQ(numeros({s("12")}).first, s("12120101"));
    EXPECT_EQ(numeros({s("12")}).second, s("120101"));
    pasta("00042", "120007");
    mascara("PPSS");
    pasta("00042", "AB01");
    pasta("00042", "AB02");
    pasta("00042", "AB03");
    // The code has six folders by now, but the serial follows the three that start with AB, so the
    // next is AB04 and not AB07.
    EXPECT_EQ(numeros({s("AB")}).second, s("AB04"));
    // A removed folder does not make the count hand out a number in use.
    db().exec(QStringLiteral("DELETE FROM Rirod_Pastas WHERE Numero = 'AB02'"));
    // AB01 and AB03 are left. Counting them and adding one would give AB03, which is taken.
    EXPECT_EQ(numeros({s("AB")}).first, s("AB04"));
    // X: the greatest number of all folders plus one; the first generator
    // widens, the second keeps the last N characters.
    mascara("X");
    // Compared as text, "9" would beat "120100" and the next number would be 10. As numbers the
    // greatest is 120100, so the first generator gives 120101 and the second keeps its last
    // character, "1".
    pasta("00077", "9");
    const auto [a, b] = numeros({});
    EXPECT_EQ(a, s("120101"));
    EXPECT_EQ(b, s("1"));
}

// Masks met by a firm over time, each number saved before the next: a
// serial in the first run counts the code's folders, sequences continue the
// numbers made before the mask whatever their width.
TEST_P(NumeracaoPasta, MasksOverTheFirmsFolders)
{
    test::ScriptedPrompts prompts;
    struct Passo {
        const char* mask;
        const char* uf;
        const char* numero; // both generators
    };
    // The rows depend on each other. After five folders the mask changes to UU-SSS, where the
    // serial follows the MG- prefix and starts again at 001. Going back to SSS counts all seven
    // folders saved so far and gives 008. A row added in the middle shifts the numbers below it.
    const Passo passos[] = {
        {"SSS", "", "001"},       {"SSS", "", "002"},       {"SS", "", "03"},
        {"SSS-UU", "MG", "004-MG"}, {"SSS-UU", "MG", "005-MG"},
        {"UU-SSS", "MG", "MG-001"}, // the mask changed after folders exist
        {"UU-SSS", "MG", "MG-002"}, {"SSS", "", "008"},
    };
    for (const Passo& p : passos) {
        mascara(p.mask);
        const auto [a, b] = numeros({s(""), s(p.uf)});
        EXPECT_EQ(a, s(p.numero)) << p.mask;
        EXPECT_EQ(b, s(p.numero)) << p.mask;
        // The folder is saved after both generators were asked, so both saw the same table, and
        // before the next row, which counts it.
        pasta("00042", p.numero);
    }
    // Sequences after numbers made before the mask.
    pasta("00077", "41");
    // OUT has the single folder 41, so the run of six gives 000042. Once 000123 is saved, XXXX
    // gives 0124 even for CLI, since X looks at the folders of all clients.
    mascara("CCCCCC");
    EXPECT_EQ(numeros({}, "OUT"), std::make_pair(s("000042"), s("000042")));
    pasta("00077", "000123");
    mascara("XXXX");
    EXPECT_EQ(numeros({}), std::make_pair(s("0124"), s("0124")));
    EXPECT_TRUE(prompts.records().isEmpty());
}

// A serial mask numbers a free number: the save needs no retry.
TEST_P(NumeracaoPasta, SerialMaskSavesAtOnce)
{
    mascara("SSS");
    pasta("00042", "001");
    // Both generators run on the same table: the first turns 001 into 002 and saves it, and the
    // second then has to arrive at 003.
    for (GeradorPasta gerador : {GeradorPasta::GeraNumeroPasta, GeradorPasta::NumeraPastaMascara}) {
        QStringList numeros;
        // The callback does the saving and receives the short code and number already worked out.
        // It is called again when the number turns out to be taken, so one entry in the list means
        // the first number was free.
        EXPECT_TRUE(GravaPastaNumerada(db(), gerador, s("CLI"), {}, [&](const QString& codigo, const QString& numero) {
            numeros << numero;
            pasta(codigo.toUtf8().constData(), numero.toUtf8().constData());
        }));
        EXPECT_EQ(numeros.size(), 1);
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo = '00042' AND Numero IN ('002', '003')"))
                  .toInt(),
              2);
}

// An empty mask falls back to the client's greatest whole number plus one, filled with zeros to
// six digits.
TEST_P(NumeracaoPasta, WithoutMask)
{
    mascara("");
    EXPECT_EQ(numeros({}).first, s("000001"));
    pasta("00042", "000123");
    pasta("00042", "99");
    pasta("00042", "A1");
    // "99" is smaller than 123 as a number though greater as text, and "A1" is not whole and is
    // passed over, so 123 leads to 000124.
    EXPECT_EQ(numeros({}).second, s("000124"));
    pasta("00042", "1234567");
    // Six digits are a minimum, not a limit: 1234567 leads to 1234568 with nothing cut off.
    EXPECT_EQ(numeros({}).first, s("1234568"));
    // This number does not fit in 32 bits, so the sequence has to be held in a wider type.
    pasta("00042", "12345678901");
    EXPECT_EQ(numeros({}).second, s("12345678902"));
    // OUT has no folders and starts at 000001, whatever CLI has reached.
    EXPECT_EQ(numeros({}, "OUT").first, s("000001"));
}

// A run's memory numbers as the searches over the table do, folder after
// folder, with codes that contain the client's, numbers that are not whole
// and the sector's initials; what another user saved is read again once the
// run forgets.
TEST_P(NumeracaoPasta, ARunsMemoryNumbersAsTheSearches)
{
    test::ScriptedPrompts prompts;
    pasta("00042", "000007");
    pasta("TR00042", "15");
    pasta("X00042Y", "A9");
    pasta("0004", "900");
    pasta("00077", "000300");
    // Eight combinations of mask and sector initials, each starting from the same five folders.
    // The memory is created inside the loop because it must not carry numbers over from the
    // combination before.
    for (const char* m : {"", "CCCCCC", "XXXX", "UU-CCC"}) {
        for (bool sigla : {false, true}) {
            mascara(m, sigla);
            MemoriaNumeracao memoria(db());
            QStringList feitas;
            for (const char* cliente : {"CLI", "OUT", "CLI", "CLI"}) {
                // Sector "01." has the initials TR, so when initials are in use the code becomes
                // TR00042, which already has a folder of its own.
                const DadosPasta d{s(""), s("MG"), s(""), s("01.")};
                QString c1 = s(cliente), n1, c2 = s(cliente), n2, msg;
                // The search without memory gives the reference answer, and the call with memory
                // must match it in both code and number. Both run before anything is saved, so
                // they start from the same state.
                ASSERT_TRUE(GeraNumeroPasta(db(), c1, n1, msg, d, true));
                ASSERT_TRUE(GeraNumeroPasta(db(), c2, n2, msg, d, true, memoria));
                EXPECT_EQ(c2, c1) << m;
                EXPECT_EQ(n2, n1) << m << " " << cliente;
                // A mask whose numbers are not whole repeats its number.
                if (feitas.contains(c1 + QLatin1Char('-') + n1)) continue;
                // The table and the memory both have to learn of the new folder. With one of the
                // two steps missing, the next comparison would set an old state against a new one.
                // The memory is given the rewritten code, not the client code.
                pasta(c1.toUtf8().constData(), n1.toUtf8().constData());
                feitas << c1 + QLatin1Char('-') + n1;
                memoria.registra(c1, n1);
            }
            // Another user's folder: unseen until the run forgets.
            pasta("00042", "000500");
            // The folder 000500 went into the table without registra, so the run cannot know of
            // it. The number from this call is not checked; what counts is that after esquece the
            // memory agrees with a fresh search.
            QString c = s("CLI"), n, msg;
            GeraNumeroPasta(db(), c, n, msg, {s(""), s("MG"), s(""), s("01.")}, true, memoria);
            memoria.esquece();
            QString c3 = s("CLI"), n3;
            GeraNumeroPasta(db(), c3, n3, msg, {s(""), s("MG"), s(""), s("01.")}, true, memoria);
            QString c4 = s("CLI"), n4;
            GeraNumeroPasta(db(), c4, n4, msg, {s(""), s("MG"), s(""), s("01.")}, true);
            EXPECT_EQ(n3, n4) << m;
            feitas << s("00042-000500");
            // Removes what this combination added, 000500 included, so that the next one starts
            // from the five folders inserted at the top.
            for (const QString& f : feitas)
                db().exec(QStringLiteral("DELETE FROM Rirod_Pastas WHERE Codigo_Comp = :cc"), {{QStringLiteral("cc"), f}});
        }
    }
    EXPECT_TRUE(prompts.records().isEmpty());
}

// Covers the refusals and warnings of both generators. The code variable is set again before each
// call because the call before may have replaced it.
TEST_P(NumeracaoPasta, ChecksMessagesAndSectorInitials)
{
    test::ScriptedPrompts prompts;
    mascara("PP-X");
    QString codigo = s("CLI"), numero, msg;
    // P has no data, so the number is refused: the result is false, an error is shown and the
    // number stays empty.
    EXPECT_FALSE(NumeraPastaMascara(db(), codigo, numero, {}));
    EXPECT_EQ(prompts.lastText(), s("O campo Tipo de Projeto/Processo necessário para a numeração não foi preenchido. "
                                    "Preencha o campo e tente novamente."));
    EXPECT_EQ(prompts.records().last().kind, PromptKind::Error);
    EXPECT_EQ(numero, s(""));

    codigo = s("");
    // The mask still asks for P, which is still missing, yet the message is about the client. The
    // client is checked first, and the missing short code of SEM also comes before the mask's
    // data.
    EXPECT_FALSE(NumeraPastaMascara(db(), codigo, numero, {}));
    EXPECT_EQ(prompts.lastText(), s("O cliente não foi preenchido. Impossível numerar."));
    codigo = s("SEM");
    EXPECT_FALSE(NumeraPastaMascara(db(), codigo, numero, {}));
    EXPECT_EQ(prompts.lastText(), s("O cliente não possui o Short Code Preenchido em seu Cadastro. Impossível numerar."));

    // Quiet mode: nothing shown, the message text holds the last message.
    prompts.clear();
    mascara("P");
    codigo = s("CLI");
    // Too much data is a warning, not a refusal. "ABC" under the single P is cut to "A" and the
    // call still returns true.
    EXPECT_TRUE(GeraNumeroPasta(db(), codigo, numero, msg, {s("ABC")}, true));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(numero, s("A"));
    EXPECT_EQ(codigo, s("00042"));
    EXPECT_EQ(msg, s("O campo Tipo de Projeto/Processo contem mais dados que o tamanho estipulado pela Máscara. O sistema "
                     "irá numerar a pasta mas informacões podem ser perdidas."));
    codigo = s("CLI");
    // The second generator has no quiet mode, so the same warning appears as an information prompt
    // while the number is still made.
    EXPECT_TRUE(NumeraPastaMascara(db(), codigo, numero, {s("ABC")}));
    EXPECT_EQ(prompts.records().last().kind, PromptKind::Information);
    EXPECT_TRUE(prompts.lastText().contains(s(" contém mais dados")));

    // With initials in use the sector becomes required. Sector "01." then turns 00042 into
    // TR00042, which has no folders here, so its sequence starts at 0001.
    mascara("CCCC", true);
    codigo = s("CLI");
    EXPECT_FALSE(NumeraPastaMascara(db(), codigo, numero, {}));
    EXPECT_EQ(prompts.lastText(), s("O setor de custo não foi preenchido. Impossível numerar."));
    codigo = s("CLI");
    EXPECT_TRUE(NumeraPastaMascara(db(), codigo, numero, {s(""), s(""), s(""), s("01.")}));
    EXPECT_EQ(codigo, s("TR00042"));
    EXPECT_EQ(numero, s("0001"));
}

// Plays out two users taking the same number at once. With 0001 saved, the first attempt gets
// 0002, the other connection saves it first, and the second attempt must end in 0003.
TEST_P(NumeracaoPasta, DuplicateNumberFromAnotherUserIsRenumbered)
{
    mascara("CCCC");
    pasta("00042", "0001");
    db::Database outro = secondConnection();
    int chamadas = 0;
    // The callback does not catch the error of its insert, because GravaPastaNumerada has to see
    // it in order to ask for a new number and call again.
    const bool ok = GravaPastaNumerada(db(), GeradorPasta::NumeraPastaMascara, s("CLI"), {},
                                       [&](const QString& codigo, const QString& numero) {
                                           // The other user steps in on the first attempt alone;
                                           // doing so each time would take every new number away.
                                           // Its full code is 'x', so the clash comes from the
                                           // pair of code and number and not from Codigo_Comp.
                                           if (++chamadas == 1) {
                                               // Another user saves the same number first.
                                               outro.exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero) "
                                                                         "VALUES ('x', :c, :n)"),
                                                          {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), numero}});
                                           }
                                           db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero) "
                                                                    "VALUES (:cc, :c, :n)"),
                                                     {{QStringLiteral("cc"), codigo + QLatin1Char('-') + numero},
                                                      {QStringLiteral("c"), codigo},
                                                      {QStringLiteral("n"), numero}});
                                       });
    EXPECT_TRUE(ok);
    EXPECT_EQ(chamadas, 2);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo_Comp = '00042-0003'")).toInt(), 1);
    outro.close();
}

// A division's code is the type followed by the number in three digits, so "VC" and "3" give
// VC003. Asking again returns the existing row instead of adding a second, and the type gets a row
// in its own table.
TEST_P(NumeracaoPasta, CourtDivisions)
{
    EXPECT_EQ(LocalizaOuCriaVara(s("VC"), s("Vara Cível"), s("3")), s("VC003"));
    EXPECT_EQ(LocalizaOuCriaVara(s("VC"), s("Vara Cível"), s("3")), s("VC003"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM rirod_varas")).toInt(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Descricao FROM rirod_varas WHERE Codigo = 'VC003'")).toString(),
              s("3ª Vara Cível"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM rirod_tipovara WHERE Codigo = 'VC'")).toInt(), 1);
    // Number 0 stands for a place with a single division, so the description says "Única" instead
    // of an ordinal. An empty number counts as 0 and finds the same row.
    EXPECT_EQ(LocalizaOuCriaVara(s("VC"), s("Vara Cível"), s("0")), s("VC000"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Descricao FROM rirod_varas WHERE Codigo = 'VC000'")).toString(),
              s("Única Vara Cível"));
    EXPECT_EQ(LocalizaOuCriaVara(s("VC"), s("Vara Cível"), s("")), s("VC000"));
    EXPECT_EQ(NumeroDaVara(s("VC003")), 3);
    // A code without a number gives -1, which keeps it apart from the valid 0 of VC000.
    EXPECT_EQ(NumeroDaVara(s("XX")), -1);
    EXPECT_EQ(TipoDaVara(s("VC003")).toString(), s("VC"));
    EXPECT_TRUE(TipoDaVara(s("XX")).isNull());
    // A number that is not a number counts as 0 and is never part of the SQL.
    EXPECT_EQ(LocalizaOuCriaVara(s("VC"), s("Vara Cível"), s("1'; DROP TABLE rirod_varas; --")), s("VC000"));
    EXPECT_TRUE(db().tableExists(QStringLiteral("rirod_varas")));
}

// The number may be stored with punctuation or as bare digits, so the comparison has to work on
// the digits.
TEST_P(NumeracaoPasta, RepeatedProcessNumbersAndFolderLookups)
{
    test::ScriptedPrompts prompts;
    db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Descricao, NumPrc2, NumPrc1_Sonumeros, Unidade, IDForm) "
                             "VALUES ('P1', 'P', '1', 'Ação A', '0001234-71.2024.8.26.0100', '5551', 'U1', 3), "
                             "('P2', 'P', '2', 'Ação B', NULL, '00012347120248260100', NULL, NULL)"));
    // An answer is queued before the call that asks. No makes the routine return an empty number,
    // Yes returns the number as it was given.
    prompts.answer(Answer::No);
    EXPECT_EQ(VerificaNumerosProcessoPasta(s("P9"), s("00012347120248260100")), s(""));
    EXPECT_EQ(prompts.lastText(), s("A(s) seguinte(s) pasta(s) tem um ou mais números de processos iguais a esta : "
                                    "P1  Ação A  \nDeseja gravar o mesmo número?"));
    EXPECT_EQ(prompts.records().last().kind, PromptKind::Information);
    prompts.answer(Answer::Yes);
    EXPECT_EQ(VerificaNumerosProcessoPasta(s("P9"), s("0001234.71")), s("0001234.71")); // not the same digits: no question
    EXPECT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(VerificaNumerosProcessoPasta(s("P1"), s("0001234-71.2024.8.26.0100")), s("0001234-71.2024.8.26.0100"));
    // Text without a single digit has nothing to compare and comes back unchanged.
    EXPECT_EQ(ConfirmaProcessoRepetido(s("P1"), s("-./")), s("-./"));
    prompts.answer(Answer::Yes);
    // The folder being edited is left out of its own list: P1 holds this number too, yet the
    // question names P2.
    EXPECT_EQ(ConfirmaProcessoRepetido(s("P1"), s("0001234-71.2024.8.26.0100")), s("0001234-71.2024.8.26.0100"));
    EXPECT_EQ(prompts.lastText(), s("A(s) seguinte(s) pasta(s) tem um ou mais números de processos iguais a esta: "
                                    "P2  Ação B  \nDeseja gravar o mesmo número?"));

    EXPECT_EQ(BuscaUnidadePasta(s("P1")), s("U1"));
    EXPECT_EQ(BuscaUnidadePasta(s("P9")), s(""));
    // These calls depend on their order, since the form id is kept between them. With false the id
    // 3 is returned but the kept one stays 0; with true it is kept as well.
    EXPECT_EQ(IDFormPasta(s("P1"), 9, false), 3);
    EXPECT_EQ(IDFormPastaGuardado(), 0);
    EXPECT_EQ(IDFormPasta(s("P1"), 9, true), 3);
    EXPECT_EQ(IDFormPastaGuardado(), 3);
    EXPECT_EQ(IDFormPasta(s("P1"), 1, true), 0);

    db().exec(QStringLiteral("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_Tribunal, D_NumPrc) VALUES "
                             "('P1', 0, 'TJRJ', '1'), ('P1', 1, 'TJSP', '2')"));
    // The row with D_Atual = 1 is the one that counts, and a folder without any distribution gives
    // empty text.
    EXPECT_EQ(TribunalAtualPasta(s("P1")), s("TJSP"));
    EXPECT_EQ(NumeroProcessoAtualPasta(s("P1")), s("2"));
    EXPECT_EQ(TribunalAtualPasta(s("P2")), s(""));

    EXPECT_EQ(NumerosAnterioresPasta(s("7"), 0), s(""));
    // Two changes chained through B-1, which is the new number of one and the old number of the
    // other but must be listed once. The result is SQL text, so the quote in O'C-1 has to come
    // back doubled.
    db().exec(QStringLiteral("INSERT INTO Rirod_TrocaNumeroPasta_Hist (id_pasta, codigo_comp_antigo, codigo_comp_novo) VALUES "
                             "(7, 'A-1', 'B-1'), (7, 'B-1', 'O''C-1')"));
    EXPECT_EQ(NumerosAnterioresPasta(s("7"), 0), s("'A-1','B-1','O''C-1'"));
    EXPECT_EQ(NumerosAnterioresPasta(s("7"), 1), s("Par1 LIKE 'A-1-%' OR Par1 LIKE 'B-1-%' OR Par1 LIKE 'O''C-1-%'"));
}

LAVRIX_INSTANTIATE_DB_TEST(NumeracaoPasta);

// The check pair is 98 minus the remainder by 97 of the other 18 digits followed by 00. For
// 0001234 2024 8 26 0100 the remainder is 27, and 98 - 27 = 71. The rejected cases change one
// digit of the check pair, the last group or the year, or have 19, 21 or no digits.
TEST(Processos, UnifiedProcessNumber)
{
    struct Case { const char* numero; bool ok; };
    const Case cases[] = {
        {"0001234-71.2024.8.26.0100", true}, {"00012347120248260100", true}, {"1000032-56.2021.8.26.0000", true},
        {"0001234-72.2024.8.26.0100", false}, {"0001234-71.2024.8.26.0101", false}, {"0001234-71.2025.8.26.0100", false},
        {"0001234-71.2024.8.26.010", false},  {"0001234-71.2024.8.26.01000", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ValidaNumeroCNJ(s(c.numero)), c.ok) << c.numero;
    // Takes the 18 digits without the check pair, while the formatter below takes all 20.
    EXPECT_EQ(DigitosVerificadoresCNJ(s("000123420248260100")), s("71"));
    EXPECT_EQ(FormataNumeroCNJ(s("00012347120248260100")), s("0001234-71.2024.8.26.0100"));
}

TEST(Processos, NumberChoiceAndOpposingPartySectors)
{
    // The last number that is filled wins: of "1", "2" and two empty ones it is "2". The flag of
    // NumeroProcessoExibido turns this round and picks "1".
    EXPECT_EQ(UltimoNumeroProcesso(s("1"), s("2"), s(""), s("")), s("2"));
    EXPECT_EQ(UltimoNumeroProcesso(s(""), s(""), s(""), s("")), s(""));
    EXPECT_EQ(NumeroProcessoExibido(s("1"), s("2"), s(""), s(""), false), s("2"));
    EXPECT_EQ(NumeroProcessoExibido(s("1"), s("2"), s(""), s(""), true), s("1"));
    // The sector is returned when the list holds it and empty text when it does not. A lone star
    // is returned as the star itself, without the spaces around it.
    EXPECT_EQ(BuscaSetorOutraParte(s("02."), s("01.;02.;")), s("02."));
    EXPECT_EQ(BuscaSetorOutraParte(s("02."), s("01.;")), s(""));
    EXPECT_EQ(BuscaSetorOutraParte(s("02."), s(" * ")), s("*"));
}
