// The fixed-width record kit of the bank files: every field kind at its
// width, values that do not fit, the two roundings, the dates, the readers,
// the text cleanings, and the file written whole or not at all.
#include "bankslips/rules/arquivos/arquivobanco.h"
#include "bankslips/rules/arquivos/leituraregistro.h"
#include "bankslips/rules/arquivos/limpezatexto.h"
#include "bankslips/rules/arquivos/registrofixo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

// A namespace of its own: the program's unity batches share anonymous ones.
namespace lavrix::bankslips::registrofixo_test {

// The parse result is used unchecked, so pass only well-formed amounts with a decimal point.
Currency reais(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }
QString u(const char* t) { return QString::fromUtf8(t); }

// Source of every "today" and "now" of the records below. March, the 9th, 5 minutes and 7 seconds
// show whether one-digit parts get their zero.
const core::ManualClock relogio(QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7)));

// One field of width 'largura' alone in a record of that length.
struct Caso {
    const char* nome;
    int largura;
    // Receives the record and its width and places one field from position 1. Fixed-size kinds
    // such as dates ignore the width, so for them largura must equal the size they write: 6, 8 or
    // 14.
    std::function<void(RegistroFixo&, int)> poe;
    const char* esperado;  // nullptr: refused
};

TEST(RegistroFixo, FieldKindsAtTheirWidth)
{
    const QDate data(2025, 2, 22);
    // What does not fit is treated by kind: numbers, amounts and keys are refused, while texto and
    // alfa are cut. Below zero the kinds differ too: inteiro writes zeros, valor refuses. The two
    // roundings part at 0.005, half a cent, which gives 1 away from zero and 0 to the even cent;
    // at 0.015 both give 2. Each character of a line break becomes one blank, so "a\r\nb" keeps
    // its length of four. An X passes through numerico, as in the check digit "0X".
    const Caso casos[] = {
        {"numerico curto", 8, [](RegistroFixo& r, int n) { r.numerico(1, n, u("Conta"), u(" 1234 ")); }, "00001234"},
        {"numerico exato", 8, [](RegistroFixo& r, int n) { r.numerico(1, n, u("Conta"), u("12345678")); }, "12345678"},
        {"numerico vazio", 4, [](RegistroFixo& r, int n) { r.numerico(1, n, u("Conta"), QString()); }, "0000"},
        {"numerico com X", 2, [](RegistroFixo& r, int n) { r.numerico(1, n, u("DV"), u("X")); }, "0X"},
        {"numerico longo", 8, [](RegistroFixo& r, int n) { r.numerico(1, n, u("Conta"), u("123456789")); }, nullptr},
        {"inteiro", 5, [](RegistroFixo& r, int n) { r.inteiro(1, n, u("Remessa"), 42); }, "00042"},
        {"inteiro zero", 5, [](RegistroFixo& r, int n) { r.inteiro(1, n, u("Remessa"), 0); }, "00000"},
        {"inteiro negativo", 5, [](RegistroFixo& r, int n) { r.inteiro(1, n, u("Remessa"), -7); }, "00000"},
        {"inteiro longo", 5, [](RegistroFixo& r, int n) { r.inteiro(1, n, u("Remessa"), 123456); }, nullptr},
        {"inteiro 64 bits", 13,
         [](RegistroFixo& r, int n) { r.inteiro(1, n, u("Lista"), Q_INT64_C(9876543210123)); }, "9876543210123"},
        {"sequencial", 6, [](RegistroFixo& r, int n) { r.sequencial(1, n, 2); }, "000002"},
        {"sequencial longo", 6, [](RegistroFixo& r, int n) { r.sequencial(1, n, 1000000); }, nullptr},
        {"valor", 13, [](RegistroFixo& r, int n) { r.valor(1, n, u("Valor"), reais("1234.56")); }, "0000000123456"},
        {"valor zero", 13, [](RegistroFixo& r, int n) { r.valor(1, n, u("Valor"), Currency()); }, "0000000000000"},
        {"valor negativo", 13, [](RegistroFixo& r, int n) { r.valor(1, n, u("Valor"), reais("-0.01")); }, nullptr},
        {"valor exato", 5, [](RegistroFixo& r, int n) { r.valor(1, n, u("Valor"), reais("999.99")); }, "99999"},
        {"valor longo", 5, [](RegistroFixo& r, int n) { r.valor(1, n, u("Valor"), reais("1000.00")); }, nullptr},
        {"valor acima de 32 bits", 15,
         [](RegistroFixo& r, int n) { r.valor(1, n, u("Valor"), reais("30000000.00")); }, "000003000000000"},
        {"0,005 longe do zero", 3,
         [](RegistroFixo& r, int n) { r.valor(1, n, u("Valor"), reais("0.005"), Rounding::HalfAwayFromZero); }, "001"},
        {"0,005 ao par", 3, [](RegistroFixo& r, int n) { r.valor(1, n, u("Valor"), reais("0.005"), Rounding::HalfEven); },
         "000"},
        {"0,015 longe do zero", 3,
         [](RegistroFixo& r, int n) { r.valor(1, n, u("Valor"), reais("0.015"), Rounding::HalfAwayFromZero); }, "002"},
        {"0,015 ao par", 3, [](RegistroFixo& r, int n) { r.valor(1, n, u("Valor"), reais("0.015"), Rounding::HalfEven); },
         "002"},
        {"0,025 ao par", 3, [](RegistroFixo& r, int n) { r.valor(1, n, u("Valor"), reais("0.025"), Rounding::HalfEven); },
         "002"},
        {"texto curto", 6, [](RegistroFixo& r, int n) { r.texto(1, n, u("Nome"), u("José")); }, "José  "},
        {"texto longo cortado", 6, [](RegistroFixo& r, int n) { r.texto(1, n, u("Nome"), u("Joaquim Silva")); }, "Joaqui"},
        {"texto com quebra", 6, [](RegistroFixo& r, int n) { r.texto(1, n, u("Nome"), u("a\r\nb")); }, "a  b  "},
        {"alfa", 6, [](RegistroFixo& r, int n) { r.alfa(1, n, u("Nome"), u("  joão ")); }, "JOãO  "},
        {"chave", 6, [](RegistroFixo& r, int n) { r.chave(1, n, u("Seu número"), u("123")); }, "123   "},
        {"chave longa", 6, [](RegistroFixo& r, int n) { r.chave(1, n, u("Seu número"), u("1234567")); }, nullptr},
        {"literal", 3, [](RegistroFixo& r, int) { r.literal(1, u("REM")); }, "REM"},
        {"brancos e zeros", 4, [](RegistroFixo& r, int) { r.brancos(1, 2).zeros(3, 2); }, "  00"},
        {"DDMMAA", 6, [data](RegistroFixo& r, int) { r.dataDDMMAA(1, u("Data"), data); }, "220225"},
        {"DDMMAA zero", 6, [](RegistroFixo& r, int) { r.dataDDMMAA(1, u("Data"), QDate()); }, "000000"},
        {"DDMMAAAA", 8, [data](RegistroFixo& r, int) { r.dataDDMMAAAA(1, u("Data"), data); }, "22022025"},
        {"DDMMAAAA zero", 8, [](RegistroFixo& r, int) { r.dataDDMMAAAA(1, u("Data"), QDate()); }, "00000000"},
        {"AAAAMMDD", 8, [data](RegistroFixo& r, int) { r.dataAAAAMMDD(1, u("Data"), data); }, "20250222"},
        {"AAAAMMDD hoje", 8,
         [](RegistroFixo& r, int) { r.dataAAAAMMDD(1, u("Data"), QDate(), DataVazia::Hoje); }, "20260309"},
        {"data opcional", 8, [data](RegistroFixo& r, int) { r.dataOpcional(1, u("Data"), data); }, "20250222"},
        {"data opcional vazia", 8, [](RegistroFixo& r, int) { r.dataOpcional(1, u("Data"), QDate()); }, "        "},
        {"HHMMSS", 6, [](RegistroFixo& r, int) { r.hora(1, u("Hora"), QTime(9, 3, 1)); }, "090301"},
        {"HHMMSS zero", 6, [](RegistroFixo& r, int) { r.hora(1, u("Hora"), QTime()); }, "000000"},
        {"data e hora", 14,
         [](RegistroFixo& r, int) { r.dataHora(1, u("Geração"), QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58))); },
         "20251231235958"},
        {"data e hora agora", 14,
         [](RegistroFixo& r, int) { r.dataHora(1, u("Geração"), QDateTime(), DataVazia::Hoje); }, "20260309140507"},
    };
    for (const Caso& k : casos) {
        // The record is exactly as long as the field, so the field covers it whole and monta has
        // no other reason to refuse.
        RegistroFixo r(u("Detalhe"), k.largura, relogio);
        k.poe(r, k.largura);
        // The field methods do not report a refusal themselves. It is kept in the record and comes
        // out here.
        const Resultado<QString> linha = r.monta();
        if (k.esperado) {
            // The assertion must be fatal, since the next line reads the value.
            ASSERT_TRUE(linha.ok()) << k.nome << ": " << linha.erro().toStdString();
            EXPECT_EQ(*linha, u(k.esperado)) << k.nome;
        } else {
            ASSERT_FALSE(linha.ok()) << k.nome << " gave " << linha.valor().toStdString();
            // Whatever the field, the refusal quotes the name given to the record when it was
            // created.
            EXPECT_TRUE(linha.erro().contains(u("\"Detalhe\""))) << linha.erro().toStdString();
        }
    }
}

// A refusal names the record, the field and the value, and the first one
// wins.
TEST(RegistroFixo, RefusalNamesRecordFieldAndValue)
{
    RegistroFixo r(u("Header do arquivo"), 10, relogio);
    // Both fields overflow: nine digits in eight positions, then 123 in two. The chain carries on
    // after the first refusal, which must not be replaced by the second.
    r.numerico(1, 8, u("Conta"), u("123456789")).inteiro(9, 2, u("DV"), 123);
    const Resultado<QString> linha = r.monta();
    ASSERT_FALSE(linha.ok());
    // The last argument is the width of the field, 8, not that of the record.
    EXPECT_EQ(linha.erro(), MensagemCampoNaoCabe(u("Header do arquivo"), u("Conta"), u("123456789"), 8));
    EXPECT_TRUE(linha.erro().contains(u("Header do arquivo")) && linha.erro().contains(u("Conta"))
                && linha.erro().contains(u("123456789")));

    RegistroFixo v(u("Transação"), 5, relogio);
    // 1000.00 is 100000 cents, six digits for five positions. The message shows the amount as
    // money and not as the digits of the field.
    v.valor(1, 5, u("Valor do pagamento"), reais("1000.00"));
    EXPECT_TRUE(v.monta().erro().contains(u("1000.00"))) << v.monta().erro().toStdString();
}

// A record must cover its length exactly.
TEST(RegistroFixo, RecordCoversItsLengthExactly)
{
    // Builds a 400-character record from the fields placed by the callback, so the cases below
    // differ only in their positions.
    const auto monta = [](const std::function<void(RegistroFixo&)>& poe) {
        RegistroFixo r(u("Trailer"), 400, relogio);
        poe(r);
        return r.monta();
    };
    // 1 character, 393 blanks at 2 to 394 and 6 digits at 395 to 400 add up to 400.
    const Resultado<QString> inteiro = monta([](RegistroFixo& r) { r.literal(1, u("9")).brancos(2, 393).sequencial(395, 6, 3); });
    ASSERT_TRUE(inteiro.ok()) << inteiro.erro().toStdString();
    EXPECT_EQ(inteiro->size(), 400);
    EXPECT_TRUE(inteiro->endsWith(u(" 000003")));

    // Each variant is one position off the good record above. A gap and an overlap are refused
    // like an overrun, so a wrong number in a layout cannot go out as a shifted line.
    for (const auto& poe : std::initializer_list<std::function<void(RegistroFixo&)>>{
             [](RegistroFixo& r) { r.literal(1, u("9")).brancos(2, 392).sequencial(395, 6, 3); },   // 394 empty
             [](RegistroFixo& r) { r.literal(1, u("9")).brancos(2, 393).sequencial(395, 5, 3); },   // 400 empty
             [](RegistroFixo& r) { r.literal(1, u("9")).brancos(2, 394).sequencial(395, 6, 3); },   // 395 twice
             [](RegistroFixo& r) { r.literal(1, u("9")).brancos(2, 393).sequencial(395, 7, 3); }}) // past 400
        EXPECT_FALSE(monta(poe).ok());
}

TEST(LeituraRegistro, ReadsEachKind)
{
    // Positions: 1 text, 7 integer, 13 cents, 24 unreadable cents, 30
    // DDMMYYYY, 38 a day that does not exist, 46 day 32, 52 HHMMSS, 59
    // yyyymmddhhnnss.
    const QString linha = u("  abc ") + u("000123") + u("02147483648") + u("0012x ") + u("22022025") + u("20250230")
                          + u("321225") + u("231245") + u(" ") + u("20251231235958") + u("x");
    // Positions count from 1, as in the writer. The reader does not refuse: a field it cannot read
    // comes back as zero, a null date or an empty string, which the caller has to tell from real
    // data.
    const LeituraRegistro l(linha);
    EXPECT_EQ(l.texto(1, 6), u("abc"));
    // bruto returns the characters as they stand, while texto trims them.
    EXPECT_EQ(l.bruto(1, 3), u("  a"));
    EXPECT_EQ(l.inteiro(7, 6), 123);
    EXPECT_EQ(l.inteiro(1, 6), 0);                      // not a number
    EXPECT_EQ(l.valor(13, 11), reais("21474836.48"));  // past 32 bits
    EXPECT_EQ(l.inteiro(13, 11), Q_INT64_C(2147483648));
    // The "x" spoils the whole field: the answer is zero, not the 12 that comes before it.
    EXPECT_EQ(l.valor(24, 6), Currency());
    EXPECT_EQ(l.dataDDMMAAAA(30), QDate(2025, 2, 22));
    // 30 February has the right shape and is still refused, because the date must exist in the
    // calendar.
    EXPECT_EQ(l.dataAAAAMMDD(38), QDate());
    EXPECT_EQ(l.dataDDMMAA(46), QDate());
    EXPECT_EQ(l.hora(52), QTime(23, 12, 45));
    EXPECT_EQ(l.dataHora(59), QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58)));
    // One position too far on purpose: the 14 characters start at "025" and end in the "x", so no
    // date can be read.
    EXPECT_EQ(l.dataHora(60), QDateTime());
    EXPECT_EQ(l.texto(500, 10), QString());             // past the end

    struct Data {
        const char* campo;
        QDate esperada;
    };
    // The limit on years lies between 19900101, which gives no date, and 19910101, which does.
    // Month 13 and a blank in place of the last digit give a null date as well.
    for (const Data& d : {Data{"20250222", QDate(2025, 2, 22)}, Data{"00000000", QDate()}, Data{"19900101", QDate()},
                          Data{"19910101", QDate(1991, 1, 1)}, Data{"20251301", QDate()}, Data{"2025022 ", QDate()},
                          Data{"        ", QDate()}})
        EXPECT_EQ(LeituraRegistro(QString::fromLatin1(d.campo)).dataAAAAMMDD(1), d.esperada) << d.campo;
    // The two-digit year 25 is read as 2025.
    EXPECT_EQ(LeituraRegistro(u("220225")).dataDDMMAA(1), QDate(2025, 2, 22));
    EXPECT_EQ(LeituraRegistro(u("000000")).dataDDMMAA(1), QDate());
    // The minute is 60, so the time is null even though all six characters are digits.
    EXPECT_EQ(LeituraRegistro(u("246000")).hora(1), QTime());
}

TEST(LimpezaTexto, EachCleaning)
{
    struct Caso {
        const char* entrada;
        const char* tiraAcento;
        const char* removeAcentos;
        const char* limpaTexto;
    };
    // TiraAcento raises the letters, turns & into E and replaces each quote, asterisk and the like
    // with one blank. RemoveAcentos keeps case and symbols. LimpaTexto raises the letters, keeps
    // the symbols and shortens runs of blanks, though not always to one: two become one, three
    // become two. The º turns into a blank in all three, which is why "nº 1" shows two blanks in
    // the first two and one in the last.
    const Caso casos[] = {
        {"São João & Cia", "SAO JOAO E CIA", "Sao Joao & Cia", "SAO JOAO & CIA"},
        {"Ação nº 1", "ACAO N  1", "Acao n  1", "ACAO N 1"},
        {"ÁÉÍÓÚ âêîôû ÃÕ àèìòù Çç", "AEIOU AEIOU AO AEIOU CC", "AEIOU aeiou AO aeiou Cc", "AEIOU AEIOU AO AEIOU CC"},
        {"a?b*c\\d\"e`f", "A B C D E F", "a?b*c\\d\"e`f", "A?B*C\\D\"E`F"},
        {"três   brancos", "TRES   BRANCOS", "tres   brancos", "TRES  BRANCOS"},
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(TiraAcento(u(k.entrada)), u(k.tiraAcento)) << k.entrada;
        EXPECT_EQ(RemoveAcentos(u(k.entrada)), u(k.removeAcentos)) << k.entrada;
        EXPECT_EQ(LimpaTexto(u(k.entrada)), u(k.limpaTexto)) << k.entrada;
    }
}

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    // The marker keeps a file that cannot be opened apart from one that is empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

TEST(ArquivoBanco, WrittenInLatin1WithCrLfAndReadBack)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath(u("CB090301.REM"));
    // Five characters each, the length passed below. In UTF-8 "0Ação" would take seven bytes, so
    // the length only holds in an encoding of one byte per character.
    const QStringList registros{u("0Ação"), u("1José"), u("9    ")};
    const Resultado<QString> gravado = GravaArquivoBanco(caminho, 5, registros);
    ASSERT_TRUE(gravado.ok()) << gravado.erro().toStdString();
    // ç, ã and é take one byte each. The last record also ends in CR LF, and the blanks that fill
    // it up are kept.
    EXPECT_EQ(conteudo(caminho), QByteArray("0A\xe7\xe3o\r\n1Jos\xe9\r\n9    \r\n"));
    // A single entry: no working file is left beside the finished one.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{u("CB090301.REM")});

    const Resultado<QStringList> lido = LeArquivoBanco(caminho);
    ASSERT_TRUE(lido.ok());
    // The round trip keeps the trailing blanks of "9    " and adds no empty record after the final
    // line end.
    EXPECT_EQ(*lido, registros);

    QFile lf(pasta.filePath(u("lf.ret")));
    ASSERT_TRUE(lf.open(QIODevice::WriteOnly));
    // Three endings in one file: LF alone, CR LF, and none after the last record.
    lf.write("0ab\n1cd\r\n2ef");
    // Closing flushes the buffer, so the reader below finds the whole content on disk.
    lf.close();
    EXPECT_EQ(*LeArquivoBanco(lf.fileName()), (QStringList{u("0ab"), u("1cd"), u("2ef")}));
    EXPECT_FALSE(LeArquivoBanco(pasta.filePath(u("nada.ret"))).ok());
}

// A record refused halfway, a record of the wrong length or a disk that
// refuses: nothing under the final name, and a file already there stays.
TEST(ArquivoBanco, FailedWriteLeavesNoFileUnderTheFinalName)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath(u("REMESSA.TXT"));

    // In this form the callback produces the records one by one, and its return value decides
    // whether the file is kept.
    const Resultado<QString> recusado = GravaArquivoBanco(caminho, 10, [](SaidaRegistros& saida) {
        RegistroFixo header(u("Header"), 10, relogio);
        header.literal(1, u("0")).brancos(2, 9);
        saida.escreve(header.monta());
        RegistroFixo detalhe(u("Detalhe"), 10, relogio);
        // 12345678.90 is 1234567890 cents, ten digits for nine positions. The header has already
        // been handed over by then, so the refusal comes in the middle of the file.
        detalhe.literal(1, u("1")).valor(2, 9, u("Valor"), reais("12345678.90"));
        return saida.escreve(detalhe.monta());
    });
    ASSERT_FALSE(recusado.ok());
    // The record's refusal travels through escreve and reaches the caller with the amount in it.
    EXPECT_TRUE(recusado.erro().contains(u("12345678.90"))) << recusado.erro().toStdString();
    // The Hidden filter is needed to notice a leftover working file whose name starts with a dot.
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The first record has the right ten characters and the second only nine. One bad record is
    // enough to drop the file.
    EXPECT_FALSE(GravaArquivoBanco(caminho, 10, QStringList{u("0123456789"), u("012345678")}).ok());
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    ASSERT_TRUE(GravaArquivoBanco(caminho, 3, QStringList{u("abc")}).ok());
    // The record itself is valid here and only the callback's false stops the writing. The earlier
    // "abc" must survive, so the old file may not be touched before the new one is complete.
    EXPECT_FALSE(GravaArquivoBanco(caminho, 3, [](SaidaRegistros& s) { s.escreve(u("xyz")); return false; }).ok());
    EXPECT_EQ(conteudo(caminho), QByteArray("abc\r\n"));

    // The folder is missing: the disk's refusal, and no file.
    const QString semPasta = pasta.filePath(u("nao/existe/REMESSA.TXT"));
    // The writer does not create missing folders.
    EXPECT_FALSE(GravaArquivoBanco(semPasta, 3, QStringList{u("abc")}).ok());
    EXPECT_FALSE(QFile::exists(semPasta));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u("REMESSA.TXT")});
}

} // namespace lavrix::bankslips::registrofixo_test
