// The PagFor file format: the field formats at their edges (refusing what
// does not fit), the records' positions read back by the test's own
// reader, the remittance file name and the validation of return files, one
// crafted file per result.
#include "bancosteste.h"

#include "bankslips/rules/arquivos/tpagfor_bradesco.h"
#include "bankslips/rules/arquivos/tpagforutil.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lavrix::bankslips::pagfor_test {

using bancosteste::reais;
using bancosteste::u;
using U = TPagForUtil;

// Every "today" or "now" in these tests comes from this stopped clock. Its one-digit day, month,
// hour, minute and second show the zero padding: 3 January 2027, 09:08:07 is written
// "20270103090807".
const core::ManualClock relogioPagFor(QDateTime(QDate(2027, 1, 3), QTime(9, 8, 7)));

// Positions as the bank's table gives them (1-based, inclusive).
QString pos(const QString& linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1); }

// Tests pick entries by index ([0] is AA, [3] is F5), so new ones belong at the end. The fourth
// value decides whether DescricaoRejeicao answers with the text: AA and F5 carry 1 and are
// described, AB carries 2 and BD 3 and are not.
QList<OcorrenciaPagFor> ocorrenciasTeste()
{
    return {{1, u("AA"), u("Arquivo duplicado (Registro HEADER, posições: 069/073)"), 1, u("1")},
            {2, u("AB"), u("Registro recusado"), 2, u("2")},
            {3, u("BD"), u("Pagamento agendado (Registro TRANSAÇÃO, posições: ---/---)"), 3, u("3")},
            {4, u("F5"), u("Valor do trailler não confere (Registro TRAILLER, posições: 008/024)"), 1, u("1")}};
}

TEST(PagForUtil, NumericIntegerAndMoneyFieldsRefuseWhatDoesNotFit)
{
    // campo holds a finished result: every formatting call runs while the table is being built,
    // before the loop starts.
    struct Caso {
        Resultado<QString> campo;
        const char* esperado;  // nullptr: refused
    };
    // Money goes out in cents with halves to the even cent: 0.005 is half a cent and gives 0,
    // 0.015 gives 2, 0.025 gives 2 again. Six digits hold 1234.56 as 123456, but 12345.67 needs
    // seven and is refused. A negative integer is written as zeros, not refused. 21474836.48 is
    // 2147483648 cents, one more than a signed 32-bit integer holds.
    const Caso casos[] = {
        {U::FormataNumerico(u("1234567"), 5), nullptr},
        {U::FormataNumerico(u("12"), 5), "00012"},
        {U::FormataNumerico(u(""), 5), "00000"},
        {U::FormataNumerico(u(" 12.345-6 "), 8), "00123456"},
        {U::FormataInteiro(-7, 4), "0000"},
        {U::FormataInteiro(123456, 5), nullptr},
        {U::FormataValor(6, reais("0.005")), "000000"},
        {U::FormataValor(6, reais("0.015")), "000002"},
        {U::FormataValor(6, reais("0.025")), "000002"},
        {U::FormataValor(6, reais("1234.56")), "123456"},
        {U::FormataValor(6, reais("12345.67")), nullptr},
        {U::FormataValor(17, reais("21474836.48")), "00000002147483648"},
    };
    for (const Caso& c : casos) {
        if (c.esperado) {
            // ASSERT leaves the test here on a refusal, so the next line never reads the value of
            // a failed result.
            ASSERT_TRUE(c.campo.ok()) << c.campo.erro().toStdString();
            EXPECT_EQ(*c.campo, u(c.esperado));
        } else {
            EXPECT_FALSE(c.campo.ok()) << c.campo.valor().toStdString();
        }
    }
    // The optional third argument is the field's label, and it must turn up in the refusal.
    EXPECT_TRUE(U::FormataNumerico(u("1234567"), 5, u("Agência")).erro().contains(u("Agência")));
}

TEST(PagForUtil, TextsDatesAndReaders)
{
    // Text is trimmed, then padded on the right. Only unaccented letters are raised, so "ação"
    // becomes "AçãO".
    EXPECT_EQ(U::FormataAlfa(u("  ação "), 6), u("AçãO  "));
    // Unlike the numeric fields, text that is too long is cut and not refused.
    EXPECT_EQ(U::FormataAlfa(u("abcdefgh"), 3), u("ABC"));
    // A null date falls back to the clock's day here, while FormataDataOpcional leaves eight
    // blanks.
    EXPECT_EQ(U::FormataData(QDate(), relogioPagFor), u("20270103"));
    EXPECT_EQ(U::FormataData(QDate(2026, 12, 31), relogioPagFor), u("20261231"));
    EXPECT_EQ(U::FormataDataOpcional(QDate()), u("        "));
    EXPECT_EQ(U::FormataDataHora(QDateTime(), relogioPagFor), u("20270103090807"));
    EXPECT_EQ(U::Repete(u("ab"), 3), u("ababab"));
    EXPECT_EQ(U::TiraZerosEsquerda(u("000120")), u("120"));
    // The last zero stays, so a field of zeros does not turn into an empty string.
    EXPECT_EQ(U::TiraZerosEsquerda(u("000")), u("0"));

    EXPECT_EQ(U::LeData(u("20270228")), QDate(2027, 2, 28));
    EXPECT_FALSE(U::LeData(u("20270231")).isValid());  // passes the ranges, no calendar date
    // A real calendar day, refused for its year. The reader has a lower limit on years besides the
    // calendar check.
    EXPECT_FALSE(U::LeData(u("19901231")).isValid());
    EXPECT_FALSE(U::LeData(u("2027013")).isValid());
    EXPECT_EQ(U::LeDataHora(u("20270103235959")), QDateTime(QDate(2027, 1, 3), QTime(23, 59, 59)));
    EXPECT_FALSE(U::LeDataHora(u("20270103250000")).isValid());
    // A blank field reads as 0, the same as a field of zeros, so the caller cannot tell them
    // apart.
    EXPECT_EQ(U::LeInteiro(u("  ")), 0);
    EXPECT_EQ(U::LeInteiro(u("000120")), 120);
    EXPECT_EQ(U::LeInteiro(u("00000009999999999")), Q_INT64_C(9999999999));
    // Past 32 bits of cents.
    EXPECT_EQ(U::LeValor(u("00000002147483648")), reais("21474836.48"));
    EXPECT_EQ(U::LeValor(u("000000000000000")), Currency());
}

TEST(PagForRecords, RemittanceHeaderTransactionAndTrailerPositions)
{
    TPagFor_Bradesco arquivo(ocorrenciasTeste(), relogioPagFor);
    // The reference points at the record's own values: what is set here is what Monta writes out
    // later.
    TRemessaHeader::Valores& h = arquivo.remessaHeader().valores();
    h.codigoComunicacao = u("123");
    h.inscricao = u("12.345.678/0001-95");
    h.nomeEmpresa = u("Advocacia Exemplo");
    h.numeroRemessa = 42;
    h.textoReservado = u("reservado");
    // The argument is the record's place in the file, written in the last six positions.
    const Resultado<QString> header = arquivo.remessaHeader().Monta(1);
    ASSERT_TRUE(header.ok()) << header.erro().toStdString();
    const QString& l = *header;
    ASSERT_EQ(l.size(), 500);
    EXPECT_EQ(pos(l, 1, 1), u("0"));
    EXPECT_EQ(pos(l, 2, 9), u("00000123"));
    EXPECT_EQ(pos(l, 10, 10), u("2"));
    // Punctuation is dropped and the 14 digits of the CNPJ are padded to the 15 of the field.
    EXPECT_EQ(pos(l, 11, 25), u("012345678000195"));
    EXPECT_EQ(pos(l, 26, 65).trimmed(), u("ADVOCACIA EXEMPLO"));
    EXPECT_EQ(pos(l, 66, 68), u("201"));
    EXPECT_EQ(pos(l, 69, 73), u("00042"));
    EXPECT_EQ(pos(l, 74, 78), u("00000"));
    // No generation time was set above, so the clock supplies it.
    EXPECT_EQ(pos(l, 79, 92), u("20270103090807"));
    EXPECT_EQ(pos(l, 106, 106), u("0"));
    EXPECT_EQ(pos(l, 107, 180).trimmed(), u("RESERVADO"));
    EXPECT_EQ(pos(l, 478, 486), u("000000000"));
    EXPECT_EQ(pos(l, 495, 500), u("000001"));

    TRemessaTransacao& t = arquivo.remessaTransacao();
    t.Limpa();
    TransacaoPagFor& v = t.valores();
    v.inscricao = u("123.456.789-09");
    v.nome = u("Fornecedor Ltda");
    v.numeroPagamento = u("77");
    v.modalidade = 3;
    v.tipoDocTed = u("C");
    v.finalidadeDocTed = u("01");
    v.tipoContaDocTed = u("1");
    v.idTransferencia = u("transf");
    v.valorDocumento = reais("10.005");
    v.valorPagamento = reais("10.005");
    v.dataPagamento = QDate(2027, 1, 10);
    Resultado<QString> linha = t.Monta(2);
    ASSERT_TRUE(linha.ok()) << linha.erro().toStdString();
    // tr refers to the value inside linha, which is assigned again further down. Read through tr
    // only before that point.
    const QString& tr = *linha;
    ASSERT_EQ(tr.size(), 500);
    EXPECT_EQ(pos(tr, 1, 2), u("11"));
    EXPECT_EQ(pos(tr, 3, 17), u("000012345678909"));
    EXPECT_EQ(pos(tr, 96, 98), u("237"));
    EXPECT_EQ(pos(tr, 120, 135), u("77              "));
    EXPECT_EQ(pos(tr, 166, 173), u("20270103"));  // no due date: today
    EXPECT_EQ(pos(tr, 174, 181), u("        "));
    // 10.005 is 1000.5 cents, and the half goes to the even 1000. Rounding away from zero would
    // give 1001.
    EXPECT_EQ(pos(tr, 195, 204), u("0000001000"));
    EXPECT_EQ(pos(tr, 264, 265), u("03"));
    EXPECT_EQ(pos(tr, 266, 273), u("20270110"));
    EXPECT_EQ(pos(tr, 277, 278), u("01"));
    EXPECT_EQ(pos(tr, 290, 291), u("00"));
    // Several fields side by side: tipoDocTed "C", six zeros, finalidadeDocTed "01",
    // tipoContaDocTed "1" padded to "01", then idTransferencia in capitals with blanks up to 40
    // characters.
    EXPECT_EQ(pos(tr, 374, 413), u("C0000000101TRANSF                       "));
    EXPECT_EQ(pos(tr, 479, 479), u("1"));
    EXPECT_EQ(pos(tr, 495, 500), u("000002"));

    // A key wider than its field stops the line and names the payment.
    v.numeroPagamento = u("12345678901234567");
    // Seventeen digits against a field of sixteen. Cutting the key would make it name another
    // payment.
    linha = t.Monta(3);
    ASSERT_FALSE(linha.ok());
    EXPECT_TRUE(linha.erro().contains(u("12345678901234567")));
    EXPECT_TRUE(linha.erro().contains(u("Número do pagamento")));

    // The 5 appears twice in the trailer: as the record count after the "9" and as the line's own
    // sequence at the end. The total is in cents.
    const Resultado<QString> trailer = arquivo.remessaTrailler().Monta(5, reais("21474836.48"));
    ASSERT_TRUE(trailer.ok());
    EXPECT_EQ(pos(*trailer, 1, 7), u("9000005"));
    EXPECT_EQ(pos(*trailer, 8, 24), u("00000002147483648"));
    EXPECT_EQ(pos(*trailer, 495, 500), u("000005"));
}

TEST(PagForRecords, FileNamesAndRejections)
{
    TPagFor_Bradesco arquivo(ocorrenciasTeste(), relogioPagFor);
    // The name is PG, day, month and two digits of the number: 7 gives 07, and 123 keeps only its
    // last two digits, 23.
    EXPECT_EQ(arquivo.NomeArquivoRemessa(1), u("PG030101.REM"));
    EXPECT_EQ(arquivo.NomeArquivoRemessa(7), u("PG030107.REM"));
    EXPECT_EQ(arquivo.NomeArquivoRemessa(123), u("PG030123.REM"));
    EXPECT_EQ(arquivo.DescricaoRejeicao({u("BD"), u("AB")}), QString());
    EXPECT_EQ(arquivo.DescricaoRejeicao({u("AA"), u("BD")}), ocorrenciasTeste()[0].descricao);
    // The last match wins.
    EXPECT_EQ(arquivo.DescricaoRejeicao({u("AA"), u("F5")}), ocorrenciasTeste()[3].descricao);
}

class PagForRetorno : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    TPagFor_Bradesco arquivo{ocorrenciasTeste(), relogioPagFor};

    static QString linha(const QString& inicio, const QString& seq)
    {
        // Blanks fill the line up to position 494 and the six digits of the sequence close it at
        // 500. The start must be shorter than 494 characters, or its end is cut.
        return (inicio + QString(500, QLatin1Char(' '))).left(494) + seq;
    }
    static QString header(char tipo = '2', const QString& inscricao = u("012345678000195"))
    {
        // Record type "0" and the eight-digit communication code "00000123" form the first nine
        // characters. The type then falls at position 10 and the registration at 11 to 25.
        return linha(u("000000123") + QLatin1Char(tipo) + inscricao, u("000001"));
    }
    static QString transacao(int nivel, const QString& ocorrencias, const QString& seq)
    {
        QString l = linha(u("1"), seq);
        // replace counts from 0, so 278 is position 279. The codes are padded to exactly ten
        // characters, five codes of two letters, since any other length would shift the fields
        // that follow.
        l.replace(278, 10, (ocorrencias + QString(10, QLatin1Char(' '))).left(10));
        l.replace(372, 1, QString::number(nivel));
        return l;
    }
    QString grava(const QString& nome, const QStringList& linhas)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        // EXPECT and not ASSERT: a fatal assertion of gtest needs a function that returns void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Latin-1 gives one byte per character, which keeps the positions true for accented text.
        for (const QString& l : linhas) f.write(l.toLatin1() + "\r\n");
        return caminho;
    }
    QString valida(const QString& caminho) { return arquivo.ValidaRetorno(caminho, u("12345678000195"), u("123")); }
};

TEST_F(PagForRetorno, EveryResult)
{
    const QString trailer = linha(u("9"), u("000003"));
    // The path is only composed, no file is ever created there.
    EXPECT_EQ(valida(pasta.filePath(u("NADA.RET"))), u("Arquivo não encontrado!"));
    // ".Ret" is refused while "F.ret" further down passes: the extension counts in all capitals or
    // all small letters, not mixed.
    EXPECT_EQ(valida(grava(u("A.Ret"), {header(), transacao(0, u("BD"), u("000002")), trailer})),
              u("Arquivo inválido: Extesão do arquivo deve ser .RET."));
    EXPECT_EQ(valida(grava(u("B.RET"), {header().left(499), trailer})),
              u("Arquivo inválido: Formato de Arquivo inválido."));
    EXPECT_EQ(valida(grava(u("C.RET"), {header('2', u("099999999000195")), trailer})),
              u("Arquivo inválido: CNPJ de Pagador diferente."));
    EXPECT_EQ(arquivo.ValidaRetorno(grava(u("D.RET"), {header(), trailer}), u("12345678000195"), u("124")),
              u("Arquivo inválido: Código de Comunicação diferente."));
    EXPECT_EQ(valida(grava(u("E.RET"), {header(), trailer})), u("Arquivo inválido: Número de registros igual a ZERO."));
    // The line count remains available after a refusal.
    EXPECT_EQ(arquivo.QuantidadeLinhas(), 2);
    // A leading digit at position 11 of a CNPJ header is not compared.
    EXPECT_EQ(valida(grava(u("F.ret"), {header('2', u("912345678000195")), transacao(0, u("BD"), u("000002")),
                                        transacao(2, u("BW"), u("000003")), linha(u("9"), u("000004"))})),
              u("OK"));
    EXPECT_EQ(arquivo.QuantidadeLinhas(), 4);
    // The number in the message counts transactions, not file lines: the refused record is the
    // third line of the file and is reported as 2.
    EXPECT_EQ(valida(grava(u("G.RET"), {header(), transacao(0, u("BD"), u("000002")),
                                        transacao(1, u("AABD"), u("000003")), trailer})),
              u("Arquivo inválido, linha de número 2: ") + ocorrenciasTeste()[0].descricao);
    // Level 1 alone refuses the file. AB has no rejection text in the table, so the message ends
    // after the colon.
    EXPECT_EQ(valida(grava(u("H.RET"), {header(), transacao(1, u("AB"), u("000002")), trailer})),
              u("Arquivo inválido, linha de número 1: "));
}

TEST_F(PagForRetorno, ReturnTransactionFields)
{
    // Each replacement has the length of what it covers, so the line keeps its 500 characters. The
    // indexes are one below the bank's positions.
    QString l = transacao(2, u("BDBW"), u("000002"));
    // The type digit and 15 digits of registration. For type 2 the leading zero is dropped,
    // leaving the 14 of a CNPJ.
    l.replace(1, 16, u("2012345678000195"));
    l.replace(119, 16, u("4711            "));
    l.replace(204, 15, u("000002147483648"));
    // Two neighbouring fields in one go: modalidade 31 and the payment date.
    l.replace(263, 10, u("3120270110"));
    l.replace(276, 2, u("02"));
    l.replace(135, 3, u("009"));
    TRetornoTransacao t;
    t.Le(l);
    EXPECT_EQ(t.valores().inscricao, u("12345678000195"));
    EXPECT_EQ(t.numeroPagamento(), u("4711"));
    EXPECT_EQ(t.valorPagamento(), reais("21474836.48"));
    EXPECT_EQ(t.valores().modalidade, 31);
    EXPECT_EQ(t.valores().carteira, u("009"));
    EXPECT_EQ(t.dataPagamento(), QDate(2027, 1, 10));
    EXPECT_EQ(t.situacaoAgendamento(), u("02"));
    // Two codes fill four of the ten characters, and the blanks after them give no empty entries.
    EXPECT_EQ(t.ocorrencias(), (QStringList{u("BD"), u("BW")}));
    EXPECT_EQ(t.valores().nivelInformacao, 2);
}

} // namespace lavrix::bankslips::pagfor_test
