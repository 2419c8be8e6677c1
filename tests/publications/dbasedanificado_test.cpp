// Damaged dBase tables and memo files: each is refused with a message that
// names the file and says what is wrong, and nothing is read past a record
// or a memo file.
#include "publications/data/files/dbase/leitordbase.h"
#include "publications/escritordbase.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::publications;

namespace {

// ReadWrite opens the file without emptying it, so only the bytes at onde are replaced and the
// rest of the table stays intact. A failed assertion leaves just this helper, not the test that
// called it.
void altera(const QString& caminho, qint64 onde, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(onde));
    f.write(bytes);
}

// Cuts the file to its first tamanho bytes, as an interrupted copy would leave it.
void trunca(const QString& caminho, qint64 tamanho)
{
    QFile f(caminho);
    ASSERT_TRUE(f.resize(tamanho));
}

// One kind of damage and the message it must give. Where the fault is a field of a wrong size, it
// is already in campos and estraga does nothing; the other cases write a sound table and damage it
// afterwards.
struct Danificado {
    const char* nome;
    QList<test::CampoEscrito> campos;
    bool foxPro;
    // Gets the path without its extension, so a case can reach the table or either kind of memo
    // file.
    std::function<void(const QString& base)> estraga;
    const char* arquivo; // the file the message names
    const char* motivo;
};

// Header 32 + 2 descriptors + terminator; a record is the flag, 10 and 10.
constexpr qint64 kRegistro = 32 + 64 + 1;

class DBaseDanificadoTest : public ::testing::TestWithParam<Danificado> {};

TEST_P(DBaseDanificadoTest, RecusadoComMensagemQueNomeiaOArquivo)
{
    const Danificado& caso = GetParam();
    QTemporaryDir dir;
    const QString base = dir.path() + "/processo";
    test::escreveDBase(base, caso.campos, {{{"CHAVE", "DV-1"}, {"TRAMITA", "Dt=10/01/2023\r\nHr=1\r\nTxt=Andamento"}}},
                       caso.foxPro);
    // The damage is done after both files are written and before the reader opens them.
    caso.estraga(base);
    QString mensagem;
    // The constructor is inside the try as well as the reading, because damage may show in either.
    // Every field of every record is read, since a memo is only looked up when its value is asked
    // for.
    try {
        LeitorDBase leitor(base + ".dbf");
        while (leitor.proximo())
            for (int i = 0; i < leitor.campos().size(); ++i) (void)leitor.valor(i);
    } catch (const DBaseDanificado& e) {
        mensagem = e.texto();
    }
    // If nothing was thrown, mensagem is still empty and this fails, so a table read without
    // complaint does not pass.
    EXPECT_TRUE(mensagem.startsWith("O arquivo " + base + QLatin1String(caso.arquivo) + " está danificado e não pode ser lido: "))
        << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QString::fromUtf8(caso.motivo))) << mensagem.toStdString();
}

// A record of these fields takes 1 + 10 + 10 = 21 bytes. The memo field holds its block number as
// text, right-aligned in ten characters, and starts at byte kRegistro + 1 + 10 = 108 of the table.
const QList<test::CampoEscrito> kComMemo = {{"CHAVE", 'C', 10}, {"TRAMITA", 'M', 10}};

// Each offset hits one structure. Bytes 10 and 11 hold the record size, low byte first, so 05 00
// means 5 where 21 are needed. A carriage return at 32 ends the field list before its first entry.
// Block 8 of the FoxPro memo starts at 8 * 64 = 512: its length is at 516, and a cut at 515 leaves
// three bytes of its header.
INSTANTIATE_TEST_SUITE_P(
    Formas, DBaseDanificadoTest,
    ::testing::Values(
        Danificado{"InteiroDeDoisBytes", {{"CHAVE", 'C', 10}, {"NUM", 'I', 2}}, false, [](const QString&) {}, ".dbf",
                   "o campo NUM do tipo I tem o tamanho 2"},
        Danificado{"DataDeTresBytes", {{"CHAVE", 'C', 10}, {"DT", 'D', 3}}, false, [](const QString&) {}, ".dbf",
                   "o campo DT do tipo D tem o tamanho 3"},
        Danificado{"LogicoVazio", {{"CHAVE", 'C', 10}, {"OK", 'L', 0}}, false, [](const QString&) {}, ".dbf",
                   "o campo OK do tipo L tem o tamanho 0"},
        Danificado{"CabecalhoCurto", kComMemo, false, [](const QString& b) { trunca(b + ".dbf", 20); }, ".dbf",
                   "o cabeçalho está incompleto"},
        Danificado{"RegistroMenorQueOsCampos", kComMemo, false,
                   [](const QString& b) { altera(b + ".dbf", 10, QByteArray("\x05\x00", 2)); }, ".dbf",
                   "os campos não cabem no tamanho do registro"},
        Danificado{"SemCampos", kComMemo, false, [](const QString& b) { altera(b + ".dbf", 32, "\r"); }, ".dbf",
                   "a tabela não descreve nenhum campo"},
        // The FoxPro memo's length (big-endian, after the block's type) says 4 GiB.
        Danificado{"MemoFoxProDe4GiB", kComMemo, true,
                   [](const QString& b) { altera(b + ".fpt", 512 + 4, QByteArray("\xFF\xFF\xFF\xFF", 4)); }, ".fpt",
                   "o memorando do bloco 8 declara 4294967295 bytes, mais do que o arquivo contém"},
        Danificado{"MemoFoxProIncompleto", kComMemo, true, [](const QString& b) { trunca(b + ".fpt", 512 + 3); }, ".fpt",
                   "o memorando do bloco 8 está incompleto"},
        Danificado{"MemoAlemDoFim", kComMemo, false,
                   [](const QString& b) { altera(b + ".dbf", kRegistro + 1 + 10, "     99999"); }, ".dbt",
                   "o memorando do bloco 99999 fica além do fim do arquivo"}),
    [](const auto& i) { return std::string(i.param.nome); });

// A dBase IV memo whose own header gives a length beyond its file.
TEST(DBaseDanificado, MemoDBase4AlemDoArquivo)
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/processo";
    test::escreveDBase(base, kComMemo, {{{"CHAVE", "DV-1"}, {"TRAMITA", "x"}}});
    // This first byte gives the table's version and makes the reader expect dBase IV memo blocks,
    // which carry their own length. The length written next, low byte first, is 0x7F000000, about
    // 2 GB in a file of a few blocks.
    altera(base + ".dbf", 0, "\x8B");
    // Block 1: FF FF 08 00, then the length counting the 8 header bytes.
    altera(base + ".dbt", 512, QByteArray("\xFF\xFF\x08\x00\x00\x00\x00\x7F", 8));
    LeitorDBase leitor(base + ".dbf");
    ASSERT_TRUE(leitor.proximo());
    EXPECT_EQ(leitor.texto("CHAVE"), "DV-1");
    // The error comes only when the memo is asked for. The record itself was found and CHAVE could
    // be read, so damage in a memo does not block the other fields.
    EXPECT_THROW(leitor.valor("TRAMITA"), DBaseDanificado);
}

} // namespace
