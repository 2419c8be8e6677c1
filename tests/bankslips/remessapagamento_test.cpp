// The payment remittance on both engines: the bank's tables as seeded, a
// PagFor file of three payables read back by positions with its links,
// marks and history lines, the number of the day, the slip modality from a
// typeable line, refusals that write nothing, a failure inside the
// transaction and the answer No to replacing the file.
#include "bancosteste.h"
#include "support/dbtest.h"

#include "bankslips/data/pagfordados.h"
#include "bankslips/rules/arquivos/tpagfor_bradesco.h"
#include "bankslips/rules/remessapagamento.h"
#include "bankslips/rules/remessapagfor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace lavrix::bankslips::remessapagamento_test {

using bancosteste::reais;
using bancosteste::u;

// Bradesco, agency 1234, wallet 09, nosso número 12345678901, account
// 0000006, factor 1500, 1.234,56.
const char* const linhaBradesco = "23791.23405 91234.567898 01000.000602 7 15000000123456";

// Layout positions count from 1 and include both ends, while mid takes a zero-based start and a
// length: positions 2 to 9 become mid(1, 8). A range that runs past the end of the line gives a
// shorter text, so the comparison fails instead of reading outside it.
QString posRemessa(const QString& linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1); }

// GoogleTest builds a new fixture for each test, so the clock, the folder and the seeded rows
// start afresh and no test depends on what another one sent.
class RemessaPagamento : public test::DbTest {
protected:
    // The clock stands still, which makes the expected texts constant: 15/03/2027 10:20:30 comes
    // back in the file name, in the header record and in the history line. Time moves on when a
    // test advances it.
    core::ManualClock relogio{QDateTime(QDate(2027, 3, 15), QTime(10, 20, 30))};
    QTemporaryDir pasta;

    void SetUp() override
    {
        DbTest::SetUp();
        // These values come back at fixed positions of the file: CodigoComunicacao 4567 in the
        // header, CodAreaEmp 12 and ContaComplementar 7654321 in every payable's record. The
        // suppliers cover a 14-digit CNPJ and an 11-digit CPF, and an address with and without
        // number and complement, so changing one here changes the positions expected below.
        db().execBatch(
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, Razao) VALUES ('U1', 'Matriz', '12345678000195', "
            "'Advocacia Exemplo');"
            "INSERT INTO Rirod_Banco (Codigo, Descricao, Moeda, Unidade, b_numerobanco, b_agencia, b_agencia_dv, b_conta, "
            "b_conta_dv, ger_CNABPagFor, CodigoComunicacao, CodAreaEmp, UsoEmpresa, ContaComplementar) VALUES "
            "('BRA', 'Bradesco Pagamentos', 'R$', 'U1', '237', 1234, 5, '98765', 0, 1, '4567', '12', 'uso', '7654321');"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Endereco, Numero, Complemento, Cep, "
            "b_numerobanco, b_agencia, b_agencia_dv, b_conta, b_conta_dv, b_tipoconta) VALUES "
            "('11222333000181', 'Papelaria', 'Papelaria Central Ltda', 'Ativo', 'F', 'Rua A', '10', 'Sala 2', "
            "'30100-000', '001', 321, 4, '5555', 1, '1'),"
            "('12345678909', 'Perito', 'Joao Perito', 'Ativo', 'F', 'Rua B', '', '', '30200000', '341', 77, 0, "
            "'888', 2, '1');");
    }

    // Inserts a payable due, and programmed, on the given day of March 2027 and returns its key.
    // The fixed columns are checked later: sending appends to the history 'Criada', and NumNf 123
    // is read back as 000000123. The typeable line stays empty except for the slip modality.
    int pagavel(const char* numdoc, const char* fornecedor, const char* valor, int dia, const char* linha = "")
    {
        return db().scalar(u("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo, Valor, Dt_Vencim, Dt_Progr, Dt_Digit, "
                             "Status, Moeda, Historico, NumNf, codigo_barras) VALUES (:d, :f, 'P', :v, :venc, :venc, "
                             ":dig, 2, 'R$', 'Criada', '123', :cb) RETURNING Cpr_ident"),
                           {{u("d"), u(numdoc)},
                            {u("f"), u(fornecedor)},
                            {u("v"), reais(valor).toVariant()},
                            {u("venc"), QDate(2027, 3, dia).startOfDay()},
                            {u("dig"), QDate(2027, 3, 1).startOfDay()},
                            {u("cb"), u(linha)}})
            .toInt();
    }

    ContaPagamento conta()
    {
        const QList<ContaPagamento> contas = LeContasPagamento(db(), u("R$"));
        // An EXPECT does not leave the helper, and value(0) then gives a default account for an
        // empty list instead of indexing outside it.
        EXPECT_EQ(contas.size(), 1);
        return contas.value(0);
    }

    // One complete generation: occurrences and modalities come from the database, the layout is
    // built from account, options and company, and GeraRemessaPagamento receives the payables'
    // keys. Every call builds its own objects, so two calls in one test share just the database,
    // the folder and the clock.
    ResultadoRemessa gera(const QList<int>& chaves, int modalidade = 1, bool respostaSubstitui = true,
                          int* perguntas = nullptr)
    {
        TPagFor_Bradesco arquivo(TPagFor_Bradesco::CarregaOcorrencias(db()), relogio);
        OpcoesPagFor opcoes;
        for (const ModalidadePagFor& m : LeModalidadesPagFor(db(), u("237")))
            if (m.numero == modalidade) opcoes.modalidade = m;
        // A number still 0 means the loop met no such modality for bank 237; the stand-by entry
        // keeps the requested number so that the layout can be built all the same.
        if (opcoes.modalidade.numero == 0) opcoes.modalidade = {modalidade, u("Teste")};
        opcoes.tipoDocumento = u("01");
        opcoes.lancamento = u("1363");
        RemessaPagFor leiaute(arquivo, conta(), opcoes, {u("12345678000195"), u("Advocacia Exemplo")});
        PedidoRemessaPagamento pedido{chaves, pasta.path(), u("ANA")};
        return GeraRemessaPagamento(
            db(), leiaute, pedido,
            [&](const QString&) {
                // Counts how often the user would have been asked about replacing the file; the
                // pointer is null in tests that don't look at it.
                if (perguntas) ++*perguntas;
                return respostaSubstitui;
            },
            relogio);
    }

    // Latin-1 maps one byte to one character, so sizes and positions are those of the bytes on
    // disk. The final CR LF leaves an empty piece after the split, which is dropped: a file of
    // three payables splits into six pieces and gives five lines. A file that can't be opened ends
    // up as an empty list.
    QStringList linhasArquivo(const QString& caminho)
    {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList linhas = QString::fromLatin1(bytes).split(u("\r\n"));
        linhas.removeLast();
        return linhas;
    }

    int contagem(const char* sql) { return db().scalar(u(sql)).toInt(); }
    // Hidden files are listed too, so a temporary file left behind under a dotted name would also
    // be noticed.
    QStringList arquivosNaPasta() { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }
};

// The counts pin the seeded rows: a row added to or taken from the seed has to be matched by the
// number here.
TEST_P(RemessaPagamento, SeededTables)
{
    const QList<OcorrenciaPagFor> o = TPagFor_Bradesco::CarregaOcorrencias(db());
    EXPECT_EQ(o.size(), 152);
    int tipo1 = 0;
    for (const OcorrenciaPagFor& x : o) tipo1 += x.numeroTipo == u("1");
    EXPECT_EQ(tipo1, 17);
    TPagFor_Bradesco arquivo(o);
    EXPECT_EQ(arquivo.DescricaoRejeicao({u("AA")}), u("Arquivo duplicado (Registro HEADER, posições: 069/073)"));
    // A code without a description gives an empty text, not an error.
    EXPECT_EQ(arquivo.DescricaoRejeicao({u("BW")}), QString());
    // tipo_ocorrencia holds the key of the type's row, not its number, so S1 is reached through
    // the join. The number is text and is compared as such.
    EXPECT_EQ(db().scalar(u("SELECT T.numero_tipo FROM Rirod_PagFor_Ocorrencia O JOIN Rirod_PagFor_TipoOcorrencia T "
                            "ON T.codigo = O.tipo_ocorrencia WHERE O.codigo_ocorrencia = 'SYS08'"))
                  .toString(),
              u("S1"));
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_PagFor_Ocorrencia WHERE numero_banco = 'SYS'"), 16);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_PagFor_Situacao_Agendamento"), 9);
    EXPECT_EQ(LeModalidadesPagFor(db(), u("237")).size(), 6);
    EXPECT_EQ(LeTiposDocPagFor(db(), u("237")).size(), 5);
    EXPECT_EQ(LeLancamentosPagFor(db(), u("237")).size(), 13);
}

TEST_P(RemessaPagamento, ThreePayablesLinkedMarkedAndNumberedPerDay)
{
    const int a = pagavel("NF-1", "11222333000181", "100.005", 20);
    const int b = pagavel("NF-2", "12345678909", "250.50", 18);
    // A half cent like the 100.005 above: rounded to the even cent they become 0.10 and 100.00.
    const int c = pagavel("NF-3", "11222333000181", "0.105", 25);
    const ResultadoRemessa r = gera({a, b, c});
    ASSERT_EQ(r.situacao, SituacaoRemessa::Gerada) << r.mensagem.toStdString();
    // Day, month and number of the day: 15, 03 and 01 give PG150301.
    const QString nome = QDir(pasta.path()).filePath(u("PG150301.REM"));
    EXPECT_EQ(r.mensagem, u("Arquivo de Remessa gerado com sucesso em ") + QDir::toNativeSeparators(nome) + u("."));
    EXPECT_EQ(arquivosNaPasta(), QStringList{u("PG150301.REM")});

    const QStringList l = linhasArquivo(nome);
    ASSERT_EQ(l.size(), 5);
    for (const QString& x : l) EXPECT_EQ(x.size(), 500);
    // The header carries the key of the remittance's row, which is a different number from the 01
    // in the file name.
    const int remessa = contagem("SELECT MAX(codigo) FROM Rirod_PagFor_Remessa");
    EXPECT_EQ(posRemessa(l[0], 1, 1), u("0"));
    EXPECT_EQ(posRemessa(l[0], 2, 9), u("00004567"));
    EXPECT_EQ(posRemessa(l[0], 11, 25), u("012345678000195"));
    EXPECT_EQ(posRemessa(l[0], 69, 73).toInt(), remessa);
    EXPECT_EQ(posRemessa(l[0], 79, 92), u("20270315102030"));
    // By due date: b (18th), a (20th), c (25th).
    const QList<int> ordem{b, a, c};
    for (int i = 0; i < 3; ++i) {
        const QString& t = l[i + 1];
        EXPECT_EQ(posRemessa(t, 1, 1), u("1"));
        // Each record holds the payable's own key, so this also proves the order of the records.
        EXPECT_EQ(posRemessa(t, 120, 135).trimmed().toInt(), ordem[i]);
        EXPECT_EQ(posRemessa(t, 250, 251), u("01"));
        EXPECT_EQ(posRemessa(t, 253, 261), u("000000123"));
        EXPECT_EQ(posRemessa(t, 264, 265), u("01"));
        EXPECT_EQ(posRemessa(t, 414, 415), u("12"));
        EXPECT_EQ(posRemessa(t, 473, 477), u("01363"));
        EXPECT_EQ(posRemessa(t, 480, 486), u("7654321"));
        // The sequence counts the header as 1: the payables take 2, 3 and 4, and the trailer 5.
        EXPECT_EQ(posRemessa(t, 495, 500).toInt(), i + 2);
    }
    EXPECT_EQ(posRemessa(l[1], 2, 2), u("1"));
    EXPECT_EQ(posRemessa(l[1], 48, 87).trimmed(), u("RUA B"));
    // A 2 for the CNPJ, then its 14 digits filled to 15 places; the CPF of the record before has a
    // 1 in the same place.
    EXPECT_EQ(posRemessa(l[2], 2, 17), u("2011222333000181"));
    EXPECT_EQ(posRemessa(l[2], 48, 87).trimmed(), u("RUA A, 10 - SALA 2"));
    // Bank 001, agency 00321 with digit 4, the account 5555 filled to 13 places, its digit 1 and a
    // blank.
    EXPECT_EQ(posRemessa(l[2], 96, 119), u("00100321400000000055551 "));
    EXPECT_EQ(posRemessa(l[2], 166, 173), u("20270320"));
    EXPECT_EQ(posRemessa(l[2], 174, 181), u("20270301"));
    EXPECT_EQ(posRemessa(l[2], 195, 204), u("0000010000"));  // 100.005: halves to the even cent
    EXPECT_EQ(posRemessa(l[4], 1, 7), u("9000005"));
    // The trailer adds up the rounded amounts: 10000 + 25050 + 10 = 35060 cents. Adding first and
    // rounding afterwards would give 350.61, one cent more than the records hold.
    EXPECT_EQ(posRemessa(l[4], 8, 24), u("00000000000035060"));
    EXPECT_EQ(posRemessa(l[4], 495, 500), u("000005"));

    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_PagFor_Remessa_ContaPr"), 3);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE status_envio_pagfor = 1"), 3);
    // The line is appended after CR LF and the earlier text stays. Time and user come from the
    // manual clock and from the request.
    EXPECT_EQ(db().scalar(u("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{u("k"), a}}).toString(),
              u("Criada\r\n- Enviado em remessa bancária Pagamento Fornecedor em 15/03/2027 10:20:30 por: ANA"));
    EXPECT_EQ(db().scalar(u("SELECT user_create FROM Rirod_PagFor_Remessa")).toString(), u("ANA"));

    // Sent payables are not offered again; the second file of the day is 02.
    EXPECT_EQ(gera({a}).situacao, SituacaoRemessa::NadaAEnviar);
    EXPECT_TRUE(LeCPRsCandidatas(db(), {a, b, c}, u("R$")).isEmpty());
    const int d = pagavel("NF-4", "12345678909", "5", 28);
    const ResultadoRemessa r2 = gera({d});
    ASSERT_EQ(r2.situacao, SituacaoRemessa::Gerada) << r2.mensagem.toStdString();
    EXPECT_TRUE(r2.caminho.endsWith(u("PG150302.REM")));
    EXPECT_EQ(contagem("SELECT MAX(num_remessa_dia) FROM Rirod_PagFor_Remessa"), 2);
    // The number of the day is the bank's once per day.
    EXPECT_ANY_THROW(db().exec(u("INSERT INTO Rirod_PagFor_Remessa (num_remessa_dia, data_processamento, numero_banco, "
                                 "user_create) VALUES (2, :m, '237', 'BIA')"),
                               {{u("m"), relogio.now().addSecs(60)}}));
    // The next day starts again at 01.
    relogio.advanceDays(1);
    const ResultadoRemessa r3 = gera({pagavel("NF-5", "12345678909", "5", 28)});
    EXPECT_TRUE(r3.caminho.endsWith(u("PG160301.REM"))) << r3.caminho.toStdString();

    // Deleting a payable takes its link along.
    db().exec(u("DELETE FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{u("k"), d}});
    // Three links from the first file and one from each of the next two make five, less the one of
    // the deleted payable.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_PagFor_Remessa_ContaPr"), 4);
}

TEST_P(RemessaPagamento, SlipModalityFromTheTypeableLine)
{
    // One line stored with dots and blanks, one as its bare digits.
    const int a = pagavel("BOL-1", "11222333000181", "999", 20, linhaBradesco);
    const int b = pagavel("BOL-2", "12345678909", "999", 21, "23791234059123456789801000000602715000000123456");
    const ResultadoRemessa r = gera({a, b}, 31);
    ASSERT_EQ(r.situacao, SituacaoRemessa::Gerada) << r.mensagem.toStdString();
    const QStringList l = linhasArquivo(r.caminho);
    ASSERT_EQ(l.size(), 4);
    for (int i : {1, 2}) {
        const QString& t = l[i];
        EXPECT_EQ(posRemessa(t, 96, 98), u("237"));
        // The digit 3 is not in the line, so it is worked out from the agency. It agrees with
        // modulo 11: 4x2 + 3x3 + 2x4 + 1x5 = 30, remainder 8, and 11 - 8 = 3.
        EXPECT_EQ(posRemessa(t, 99, 104), u("012343"));
        EXPECT_EQ(posRemessa(t, 105, 119), u("00000000000060 "));
        // Wallet 09 in three places, then the 11-digit number in twelve.
        EXPECT_EQ(posRemessa(t, 136, 150), u("009012345678901"));
        EXPECT_EQ(posRemessa(t, 191, 194), u("1500"));
        // The amount is the line's 1.234,56; the 999 stored with the payable does not reach the
        // file.
        EXPECT_EQ(posRemessa(t, 195, 204), u("0000123456"));
        EXPECT_EQ(posRemessa(t, 205, 219), u("000000000123456"));
        EXPECT_EQ(posRemessa(t, 264, 265), u("31"));
        // The line's 25 free digits without the check digits of its three fields, followed by its
        // general check digit 7 and the currency digit 9.
        EXPECT_EQ(posRemessa(t, 374, 400), u("123409123456789010000006079"));
        EXPECT_EQ(posRemessa(t, 473, 477), u("00000"));  // no launch for slips
    }
    // Twice 123456 cents.
    EXPECT_EQ(posRemessa(l[3], 8, 24), u("00000000000246912"));

    // A wrong digit: the payables are named and nothing is written.
    QString errada = u(linhaBradesco);
    // The fifth character turns 23791 into 23792. The first field's modulo 10 sum goes from 35 to
    // 37, so its check digit would have to be 3 and the 5 in the line no longer fits.
    errada[4] = QLatin1Char('2');
    // The temporary byte array lives until the end of this full expression, so the pointer stays
    // valid during the call.
    const int c = pagavel("BOL-3", "12345678909", "10", 22, errada.toLatin1().constData());
    const int d = pagavel("BOL-4", "12345678909", "10", 23, "123");
    const int linhas = contagem("SELECT COUNT(*) FROM Rirod_PagFor_Remessa");
    const ResultadoRemessa recusa = gera({c, d}, 31);
    EXPECT_EQ(recusa.situacao, SituacaoRemessa::Recusada);
    // Both payables are named in one message, by document number rather than by key.
    EXPECT_EQ(recusa.mensagem, u("Linha digitável inválida na(s) CPR(s): BOL-3, BOL-4"));
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_PagFor_Remessa"), linhas);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE status_envio_pagfor = 1"), 2);
}

TEST_P(RemessaPagamento, RefusedFieldWritesNothing)
{
    // A payable value wider than the document value's 10 places.
    const int a = pagavel("NF-1", "11222333000181", "100", 20);
    // In cents this is 12345678900, eleven digits. The first payable would fit, yet the whole file
    // is refused with it.
    const int b = pagavel("NF-2", "11222333000181", "123456789.00", 21);
    const ResultadoRemessa r = gera({a, b});
    EXPECT_EQ(r.situacao, SituacaoRemessa::Recusada);
    EXPECT_TRUE(r.mensagem.contains(QString::number(b))) << r.mensagem.toStdString();
    EXPECT_TRUE(r.mensagem.contains(u("Valor do documento"))) << r.mensagem.toStdString();
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_PagFor_Remessa"), 0);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE status_envio_pagfor = 1"), 0);
    EXPECT_TRUE(arquivosNaPasta().isEmpty());
    EXPECT_EQ(gera({}).mensagem, u("Selecione as CPRs para envio em remessa."));
}

TEST_P(RemessaPagamento, FailureInsideTheTransactionLeavesNothing)
{
    const int a = pagavel("NF-1", "11222333000181", "100", 20);
    // The links' table is gone: the step after the file fails.
    db().exec(u("ALTER TABLE Rirod_PagFor_Remessa_ContaPr RENAME TO Rirod_PagFor_Remessa_ContaPr_Fora"));
    EXPECT_ANY_THROW(gera({a}));
    // The table gets its name back here because the second attempt below writes links again.
    db().exec(u("ALTER TABLE Rirod_PagFor_Remessa_ContaPr_Fora RENAME TO Rirod_PagFor_Remessa_ContaPr"));
    // The file was made before the links failed, so an empty folder shows that it was removed
    // again, not that it was never reached.
    EXPECT_TRUE(arquivosNaPasta().isEmpty()) << arquivosNaPasta().join(u(",")).toStdString();
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_PagFor_Remessa"), 0);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE status_envio_pagfor = 1"), 0);
    EXPECT_EQ(db().scalar(u("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{u("k"), a}}).toString(),
              u("Criada"));
    // The next attempt still takes number 01.
    const ResultadoRemessa r = gera({a});
    ASSERT_EQ(r.situacao, SituacaoRemessa::Gerada) << r.mensagem.toStdString();
    EXPECT_TRUE(r.caminho.endsWith(u("PG150301.REM")));
}

TEST_P(RemessaPagamento, NoToReplacingTheFileWritesNothing)
{
    const int a = pagavel("NF-1", "11222333000181", "100", 20);
    const QString nome = QDir(pasta.path()).filePath(u("PG150301.REM"));
    {
        // The inner block closes the file, which puts its bytes on disk before the generation
        // looks at the folder.
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    int perguntas = 0;
    EXPECT_EQ(gera({a}, 1, false, &perguntas).situacao, SituacaoRemessa::Desistiu);
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_PagFor_Remessa"), 0);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE status_envio_pagfor = 1"), 0);
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("anterior"));
    // Closed before the second attempt, since some systems won't replace a file that is still
    // open.
    f.close();
    // Yes replaces it.
    const ResultadoRemessa r = gera({a}, 1, true, &perguntas);
    ASSERT_EQ(r.situacao, SituacaoRemessa::Gerada);
    // Header, one payable and trailer: nothing of the earlier content is left.
    EXPECT_EQ(linhasArquivo(nome).size(), 3);
}

// A TEST_P suite has no cases until it is instantiated; without this line none of the tests above
// would run.
LAVRIX_INSTANTIATE_DB_TEST(RemessaPagamento);

} // namespace lavrix::bankslips::remessapagamento_test
