// The CNAB 240 payment remittance on both engines: an Itaú file of a slip of
// the bank, a slip of another bank, a GPS, a TED and a utility bill read
// back by the layout's positions (batches, segments, trailers), the links,
// marks and history lines and the sequence; the names of one day, the
// production sequence refusal, the checks of ValidaCPRs, Banco do Brasil's
// check digit, the manual way and a failure inside the transaction.
#include "bancosteste.h"
#include "support/dbtest.h"

#include "bankslips/data/pagamentocnabdados.h"
#include "bankslips/rules/remessacnab240.h"
#include "core/routines/codigosfebraban.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace lavrix::bankslips::remessacnab240_test {

using bancosteste::reais;
using bancosteste::u;

// The layout counts columns from 1 and includes both ends, while mid() starts at 0 and takes a
// length. So pos(x, 143, 157) reads 15 characters from index 142.
QString pos(const QString& linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1); }

// A bank slip's typeable line of that bank, due date and value.
QString linhaBoleto(const char* banco, const QDate& vencimento, const char* valor)
{
    const QString fator = QStringLiteral("%1").arg(core::FatorVencimento(vencimento), 4, 10, QLatin1Char('0'));
    // raw() / 100 yields centavos, so 150.25 becomes 15025 and, padded to ten digits,
    // "0000015025".
    const QString centavos = QStringLiteral("%1").arg(reais(valor).raw() / 100, 10, 10, QLatin1Char('0'));
    // The 43 digits before the check digit: bank (3), currency 9 (1), due-date factor (4), value
    // (10) and a fixed free field (25). A change in any width shifts all that follows.
    const QString semDv = u(banco) + u("9") + fator + centavos + u("1234567890123456789012345");
    // The general check digit is computed over the 43 digits and inserted as the fifth, which
    // gives the 44 of the barcode. Only then can the code be converted to the typeable line.
    const QString codigo = semDv.left(4) + QString::number(core::DigitoGeralCodigoBarras(semDv)) + semDv.mid(4);
    return core::ConverteCodigoBarrasLinhaDigitavel(codigo);
}

// A utility bill's 44-digit barcode (segment 3, value in reais, modulo 10).
QString barrasConcessionaria(const char* valor)
{
    // The value field is eleven digits wide here, one more than in a bank slip: 87.65 becomes
    // "00000008765".
    const QString centavos = QStringLiteral("%1").arg(reais(valor).raw() / 100, 11, 10, QLatin1Char('0'));
    const QString semDv = u("836") + centavos + u("00010203040506070809101112131");
    // 3 + 11 + 29 digits make 43; the modulo 10 digit over them goes in as the fourth and
    // completes the 44.
    return semDv.left(3) + QString::number(core::DigitoModulo10(semDv)) + semDv.mid(3);
}

// Fixture of the database tests: one seeded account, two suppliers, a fixed clock and an output
// folder. GoogleTest builds a new object for each test, so the counters and the folder start
// fresh, while several runs inside one test share them.
class RemessaPagamentoCnab240 : public test::DbTest {
protected:
    // The expected file names (day 15, month 03), the header's date and time and the overdue
    // checks depend on this instant; moving it means changing those expectations.
    core::ManualClock relogio{QDateTime(QDate(2027, 3, 15), QTime(10, 20, 30))};
    QTemporaryDir pasta;
    // Counts the calls of the overdue question, to tell one question for the whole run from one
    // per payable.
    int perguntasVencida = 0;
    // The answer gera() gives to the overdue question; a test sets it to false before the call to
    // refuse.
    bool respostaVencida = true;

    void SetUp() override
    {
        DbTest::SetUp();
        // The account starts at sequence 20, so the first file of a test carries 21 and a run that
        // must leave nothing is checked against 20. One supplier has a 14-digit inscription and
        // the other an 11-digit one, and their banks, 001 and 237, differ from the account's 341.
        db().execBatch(
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, Razao, Endereco, Bairro, Cidade, UF, Cep, "
            "num_endereco, complemento_endereco) VALUES ('U1', 'Matriz', '12345678000195', 'Advocacia Exemplo', "
            "'Av Central', 'Centro', 'Belo Horizonte', 'MG', '30110-010', '500', 'Sala 9');"
            "INSERT INTO Rirod_Banco (Codigo, Descricao, Moeda, Unidade, b_numerobanco, b_agencia, b_agencia_dv, "
            "b_conta, b_conta_dv, ger_CNABPagFor, cnpj_empresa, convenio_pagfor, pagfor_segm_b, seq_remessa_pagfor) "
            "VALUES ('ITA', 'Itau Pagamentos', 'R$', 'U1', '341', 1234, NULL, '56789', 3, 1, '12.345.678/0001-95', "
            "'', 1, 20);"
            "INSERT INTO Rirod_Tipodoc (Codigo, Descricao, TipoTributo, Transferencia, FormaLancamento) VALUES "
            "('GPS', 'GPS', 'GPS', 0, NULL), ('TED', 'TED', NULL, 1, 'TED_OUTRA'), ('NF', 'Nota', NULL, 0, NULL);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Endereco, Numero, Complemento, Bairro, "
            "Cidade, UF, Cep, b_numerobanco, b_agencia, b_agencia_dv, b_conta, b_conta_dv, E_mail) VALUES "
            "('11222333000181', 'Papelaria', 'Papelaria Central Ltda', 'Ativo', 'F', 'Rua A', '10', 'Sala 2', "
            "'Savassi', 'Belo Horizonte', 'MG', '30100-000', '001', 321, 4, '5555', 1, 'contas@papelaria.com.br'),"
            "('12345678909', 'Perito', 'Joao Perito', 'Ativo', 'F', 'Rua B', '20', '', 'Funcionarios', "
            "'Belo Horizonte', 'MG', '30200-000', '237', 77, 0, '888', 2, '');");
    }

    // Inserts an open payable and returns its generated key, which is what the remittance takes.
    // The code column serves three uses: a slip's typeable line, a utility barcode or a GPS
    // revenue code. The acceptance date is fixed at 10 February 2027, apart from the March due
    // dates. Document numbers may repeat between calls.
    int pagavel(const char* numdoc, const char* fornecedor, const char* valor, const QDate& venc,
                const QString& codigo = {}, const char* tipodoc = "NF")
    {
        return db().scalar(u("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo, Tipodoc, Valor, Dt_Vencim, Dt_Progr, "
                             "Dt_Digit, Dt_aceite, Status, Moeda, Historico, codigo_barras) VALUES (:d, :f, 'P', :t, "
                             ":v, :venc, :venc, :dig, :dig, 2, 'R$', 'Criada', :cb) RETURNING Cpr_ident"),
                           {{u("d"), u(numdoc)},
                            {u("f"), u(fornecedor)},
                            {u("t"), u(tipodoc)},
                            {u("v"), reais(valor).toVariant()},
                            {u("venc"), venc.startOfDay()},
                            {u("dig"), QDate(2027, 2, 10).startOfDay()},
                            {u("cb"), codigo}})
            .toInt();
    }

    // Reads the account again at each call, so an UPDATE of Rirod_Banco made by a test is seen by
    // the next gera(). With an empty list, value(0) gives a default account instead of an invalid
    // access.
    ContaPagamento conta()
    {
        const QList<ContaPagamento> contas = LeContasPagamento(db(), u("R$"));
        EXPECT_EQ(contas.size(), 1);
        return contas.value(0);
    }

    // Runs the production or the manual generation with the same account, folder, user and clock,
    // so that a difference in the result comes from the way chosen. The overdue question is
    // counted and answered from the fixture.
    ResultadoRemessaCnab gera(const QList<int>& chaves, OpcoesRemessaCnab opcoes = {}, bool manual = false)
    {
        PerguntasRemessaCnab perguntas;
        perguntas.cprVencida = [this](const QString&) {
            ++perguntasVencida;
            return respostaVencida;
        };
        // The due date question is answered yes throughout, so it stops no test.
        perguntas.vencimento = [](const QString&) { return true; };
        const PedidoRemessaPagamento pedido{chaves, pasta.path(), u("ANA")};
        return manual ? GeraRemessaCNABManual(db(), conta(), pedido, opcoes, perguntas, relogio)
                      : GeraRemessaCNAB(db(), conta(), pedido, opcoes, perguntas, relogio);
    }

    // Splits a generated file into its records and checks the framing: CRLF after the last record
    // too, and 240 characters in each. Latin-1 maps one byte to one character, so the size in
    // characters is also the size in bytes. A file that can't be opened fails the test and yields
    // an empty list.
    QStringList linhas(const QString& caminho)
    {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList l = QString::fromLatin1(bytes).split(u("\r\n"));
        // The split leaves an empty piece after the final CRLF; if it stayed, it would fail the
        // width check and take the place of the file trailer as last record.
        l.removeLast();
        for (const QString& x : l) EXPECT_EQ(x.size(), 240) << x.toStdString();
        return l;
    }

    int contagem(const char* sql) { return db().scalar(u(sql)).toInt(); }
    int sequencia() { return contagem("SELECT seq_remessa_pagfor FROM Rirod_Banco WHERE Codigo = 'ITA'"); }
    // Hidden files are listed as well, so a leftover under a dotted name also counts as a file.
    QStringList arquivos() { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_P(RemessaPagamentoCnab240, ItauMixedFileReadBackByPositions)
{
    const QDate venc(2027, 3, 20);
    // The TED is created and passed first, yet its batch is expected fourth: the order of the
    // batches doesn't follow the order of the keys.
    const int tedi = pagavel("TED-1", "11222333000181", "300.00", venc.addDays(3), {}, "TED");
    const int propria = pagavel("BOL-ITA", "11222333000181", "150.25", venc, linhaBoleto("341", venc, "150.25"));
    const int outro = pagavel("BOL-BRA", "12345678909", "99.90", venc.addDays(1), linhaBoleto("237", venc.addDays(1), "99.90"));
    // The digits "2100" are the revenue code, held in the same column as a slip's line.
    const int gps = pagavel("GPS-1", "12345678909", "500.00", venc.addDays(2), u("2100"), "GPS");
    const int luz = pagavel("LUZ-1", "11222333000181", "87.65", venc.addDays(4), barrasConcessionaria("87.65"));
    // With neither a code nor a transfer document type, this payable fits no batch. The file must
    // still be generated, with five of the six payables sent.
    const int nada = pagavel("NF-SOLTA", "11222333000181", "10.00", venc.addDays(5));

    const ResultadoRemessaCnab r = gera({tedi, propria, outro, gps, luz, nada});
    ASSERT_EQ(r.situacao, SituacaoRemessa::Gerada) << r.mensagem.toStdString() << r.inconsistencias.join(u("\n")).toStdString();
    EXPECT_EQ(r.mensagem, u("Arquivo gerado com sucesso !"));
    // The name is CB, day 15, month 03 and the number 1, the first of the day in this folder.
    EXPECT_EQ(arquivos(), QStringList{u("CB15031.SEQ")});
    EXPECT_EQ(r.enviadas, 5);
    EXPECT_EQ(sequencia(), 21);

    const QStringList l = linhas(QDir(pasta.path()).filePath(u("CB15031.SEQ")));
    // Header 0: Itaú, CNPJ, account, names, date, time and sequence.
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(pos(l[0], 1, 8), u("34100000"));
    // Inscription type 2 and then the 14 digits of the CNPJ, without the punctuation it has in the
    // account's row.
    EXPECT_EQ(pos(l[0], 18, 32), u("212345678000195"));
    EXPECT_EQ(pos(l[0], 53, 57), u("01234"));
    EXPECT_EQ(pos(l[0], 59, 70), u("000000056789"));
    EXPECT_EQ(pos(l[0], 72, 72), u("3"));
    EXPECT_EQ(pos(l[0], 73, 102).trimmed(), u("ADVOCACIA EXEMPLO"));
    EXPECT_EQ(pos(l[0], 103, 132).trimmed(), u("BANCO ITAU S.A"));
    // A leading 1, then the date 15032027 and the time 102030 of the fixed clock.
    EXPECT_EQ(pos(l[0], 143, 157), u("115032027102030"));
    EXPECT_EQ(pos(l[0], 158, 163), u("000021"));

    // Batches in order with operation, service and form; segments by kind.
    struct Lote {
        // Service type and form of payment side by side, two digits each: "2030" is service 20,
        // form 30.
        QString servicoForma;
        QStringList segmentos;
        QString soma;
    };
    QList<Lote> lotes;
    // Counts the records of the current batch, header and trailer included, because the trailer
    // must declare that total.
    qint64 registrosLote = 0;
    for (const QString& x : l) {
        // Column 8 is the record type: 1 opens a batch, 3 is a detail and 5 closes it. The file's
        // own header and trailer match no branch.
        const QString tipo = pos(x, 8, 8);
        if (tipo == u("1")) {
            EXPECT_EQ(pos(x, 9, 9), u("C"));
            lotes << Lote{pos(x, 10, 13), {}, {}};
            registrosLote = 1;
            EXPECT_EQ(pos(x, 143, 172).trimmed(), u("AV CENTRAL"));
            EXPECT_EQ(pos(x, 213, 220), u("30110010"));
        } else if (tipo == u("3")) {
            ++registrosLote;
            // Both records have J in column 14. The plain J starts its barcode in column 18, here
            // with 341 or 237, so "52" in columns 18 and 19 tells the optional record apart.
            const QString seg = pos(x, 14, 14) == u("J") && pos(x, 18, 19) == u("52") ? u("J52") : pos(x, 14, 14);
            lotes.last().segmentos << seg;
            // Details are numbered from 1 within the batch. The header has already counted as one,
            // so the first detail brings the count to 2 and must carry 1.
            EXPECT_EQ(pos(x, 9, 13).toInt(), registrosLote - 1);
        } else if (tipo == u("5")) {
            ++registrosLote;
            // The trailer counts itself: header, J, J-52, B and trailer make 5 in the first batch.
            EXPECT_EQ(pos(x, 18, 23).toInt(), registrosLote);
            lotes.last().soma = pos(x, 24, 41);
        }
    }
    ASSERT_EQ(lotes.size(), 5);
    EXPECT_EQ(lotes[0].servicoForma, u("2030"));
    EXPECT_EQ(lotes[0].segmentos, (QStringList{u("J"), u("J52"), u("B")}));
    // The sum has two implied decimals: 150.25 is written as 15025, padded to 18 digits.
    EXPECT_EQ(lotes[0].soma, u("000000000000015025"));
    EXPECT_EQ(lotes[1].servicoForma, u("2031"));
    EXPECT_EQ(lotes[1].soma, u("000000000000009990"));
    EXPECT_EQ(lotes[2].servicoForma, u("2217"));
    EXPECT_EQ(lotes[2].segmentos, QStringList{u("N")});
    EXPECT_EQ(lotes[3].servicoForma, u("2041"));
    EXPECT_EQ(lotes[3].segmentos, (QStringList{u("A"), u("B")}));
    EXPECT_EQ(lotes[3].soma, u("000000000000030000"));
    EXPECT_EQ(lotes[4].servicoForma, u("9813"));
    EXPECT_EQ(lotes[4].segmentos, QStringList{u("O")});

    // Segment J of the bank's slip: barcode, value, dates, seu número.
    const QString j = l[2];
    EXPECT_EQ(pos(j, 18, 61), core::ConverteLinhaDigitavelCodigoBarras(linhaBoleto("341", venc, "150.25")));
    EXPECT_EQ(pos(j, 62, 91).trimmed(), u("PAPELARIA CENTRAL LTDA"));
    EXPECT_EQ(pos(j, 92, 99), u("20032027"));
    EXPECT_EQ(pos(j, 153, 167), u("000000000015025"));
    // The production way writes the payable's key here, not its document number; the manual way
    // differs in this field.
    EXPECT_EQ(pos(j, 183, 202).trimmed(), QString::number(propria));
    // J-52: payer and supplier inscriptions.
    EXPECT_EQ(pos(l[3], 20, 35), u("2012345678000195"));
    EXPECT_EQ(pos(l[3], 76, 91), u("2011222333000181"));
    // GPS: revenue code, contributor, competence of the acceptance.
    QString n, a;
    // These records are found by segment, since their index depends on how many segments the
    // earlier batches have. The file holds one N and one A.
    for (const QString& x : l) {
        if (pos(x, 8, 8) == u("3") && pos(x, 14, 14) == u("N")) n = x;
        if (pos(x, 8, 8) == u("3") && pos(x, 14, 14) == u("A")) a = x;
    }
    EXPECT_EQ(pos(n, 111, 116), u("002100"));
    // The contributor is the paying unit's CNPJ after type 02, not the supplier of the payable.
    EXPECT_EQ(pos(n, 117, 132), u("0212345678000195"));
    // February comes from the payable's acceptance date; the due date would have given 032027.
    EXPECT_EQ(pos(n, 135, 140), u("022027"));
    EXPECT_EQ(pos(n, 96, 110), u("000000000050000"));
    // TED to another holder: chamber 018, supplier bank, account, value.
    EXPECT_EQ(pos(a, 18, 23), u("018001"));
    // Twenty columns: agency padded to five, its digit, account padded to twelve, its digit and a
    // blank.
    EXPECT_EQ(pos(a, 24, 43), u("00321") + u("4") + u("000000005555") + u("1") + u(" "));
    EXPECT_EQ(pos(a, 120, 134), u("000000000030000"));

    // File trailer: five batches, every record.
    EXPECT_EQ(pos(l.last(), 1, 8), u("34199999"));
    EXPECT_EQ(pos(l.last(), 18, 23).toInt(), 5);
    // The total includes the file header and this trailer itself.
    EXPECT_EQ(pos(l.last(), 24, 29).toInt(), l.size());

    // Links, marks and history lines; the payable of no batch stays unsent.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_PagFor_Remessa WHERE numero_banco = '341'"), 1);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_PagFor_Remessa_ContaPr"), 5);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE status_envio_pagfor = 1"), 5);
    // COALESCE treats a mark that was never set like 0, so both count as unsent.
    EXPECT_EQ(db().scalar(u("SELECT COALESCE(status_envio_pagfor, 0) FROM Rirod_ContaPR WHERE Cpr_ident = :k"),
                          {{u("k"), nada}})
                  .toInt(),
              0);
    EXPECT_TRUE(db().scalar(u("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{u("k"), luz}})
                    .toString()
                    .contains(u("- Enviado em remessa bancária Pagamento Fornecedor em ")));
}

TEST_P(RemessaPagamentoCnab240, BatchesOfEachBank)
{
    // Slip of the bank, slip of another, GPS, TED to another holder, utility
    // bill: service type and form of payment of each batch, in order.
    const struct {
        const char* banco;
        // Issuer of the second slip; it must differ from the account's bank, or both slips would
        // fall under the same form of payment.
        const char* outro;
        QStringList lotes;
    } casos[] = {{"033", "237", {u("2030"), u("2031"), u("9817"), u("2041"), u("9811")}},
                 {"001", "237", {u("9830"), u("9831"), u("9817"), u("2041"), u("9811")}},
                 {"237", "341", {u("2030"), u("2031"), u("2217"), u("2041"), u("2211")}},
                 {"422", "341", {u("2030"), u("2031"), u("9817"), u("2041"), u("9811")}}};
    const QDate venc(2027, 3, 20);
    for (const auto& c : casos) {
        // The table has a single account, so the UPDATE needs no WHERE. The sequence keeps growing
        // from one bank to the next.
        db().exec(u("UPDATE Rirod_Banco SET b_numerobanco = :b, PagForMultiPag = 1"), {{u("b"), u(c.banco)}});
        const QList<int> k{pagavel("P", "11222333000181", "1.00", venc, linhaBoleto(c.banco, venc, "1.00")),
                           pagavel("O", "12345678909", "2.00", venc, linhaBoleto(c.outro, venc, "2.00")),
                           pagavel("G", "12345678909", "3.00", venc, u("2100"), "GPS"),
                           pagavel("T", "11222333000181", "4.00", venc, {}, "TED"),
                           pagavel("L", "11222333000181", "5.00", venc, barrasConcessionaria("5.00"))};
        const ResultadoRemessaCnab r = gera(k);
        ASSERT_EQ(r.situacao, SituacaoRemessa::Gerada) << c.banco << " " << r.mensagem.toStdString();
        QStringList lotes;
        // The files of earlier rounds stay in the folder, so the path returned by this run is the
        // one to read.
        for (const QString& x : linhas(r.caminho)) {
            EXPECT_EQ(pos(x, 1, 3), u(c.banco));
            if (pos(x, 8, 8) == u("1")) lotes << pos(x, 10, 13);
        }
        EXPECT_EQ(lotes, c.lotes) << c.banco;
    }
}

TEST_P(RemessaPagamentoCnab240, NamesOfOneDayAndTheProductionSequence)
{
    const QDate venc(2027, 3, 20);
    // The earlier files stay in the folder, so the number in the name goes 1, 2, 3 while the
    // account's sequence goes from 20 to 23. The two counters are separate.
    for (int i = 1; i <= 3; ++i) {
        const int k = pagavel("BOL", "11222333000181", "10.00", venc, linhaBoleto("341", venc, "10.00"));
        const ResultadoRemessaCnab r = gera({k});
        ASSERT_EQ(r.situacao, SituacaoRemessa::Gerada) << r.mensagem.toStdString();
        EXPECT_TRUE(r.caminho.endsWith(QStringLiteral("CB1503%1.SEQ").arg(i))) << r.caminho.toStdString();
    }
    EXPECT_EQ(sequencia(), 23);

    // Sequence 4 without "Homologação": refused and left at 4; with it, the
    // file takes 1 and the account's sequence is not touched.
    db().exec(u("UPDATE Rirod_Banco SET seq_remessa_pagfor = 4"));
    // The refused run leaves this payable unsent, so the same key serves for the run with the
    // option set.
    const int k = pagavel("BOL", "11222333000181", "10.00", venc, linhaBoleto("341", venc, "10.00"));
    const ResultadoRemessaCnab recusa = gera({k});
    EXPECT_EQ(recusa.situacao, SituacaoRemessa::Recusada);
    EXPECT_TRUE(recusa.mensagem.startsWith(u("Favor configurar a sequência do arquivo remessa para maior que 10.\r")));
    EXPECT_EQ(sequencia(), 4);
    EXPECT_EQ(arquivos().size(), 3);
    OpcoesRemessaCnab homologacao;
    homologacao.homologacao = true;
    const ResultadoRemessaCnab r = gera({k}, homologacao);
    ASSERT_EQ(r.situacao, SituacaoRemessa::Gerada) << r.mensagem.toStdString();
    // value(0) gives an empty text if the file couldn't be read, so the comparison fails instead
    // of the access.
    EXPECT_EQ(pos(linhas(r.caminho).value(0), 158, 163), u("000001"));
    EXPECT_EQ(sequencia(), 4);
}

TEST_P(RemessaPagamentoCnab240, NoFreeNameWritesNothing)
{
    // Every name from 1 to 200 is taken beforehand, which leaves the search no free one.
    for (int n = 1; n <= 200; ++n) {
        QFile f(QDir(pasta.path()).filePath(QStringLiteral("CB1503%1.SEQ").arg(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    const QDate venc(2027, 3, 20);
    const int k = pagavel("BOL", "11222333000181", "10.00", venc, linhaBoleto("341", venc, "10.00"));
    EXPECT_EQ(gera({k}).mensagem, u("Não há nome livre para o arquivo de remessa nesta pasta."));
    // The last name is read back to show that the generation didn't overwrite an existing file
    // when it ran out of numbers.
    QFile f(QDir(pasta.path()).filePath(u("CB1503200.SEQ")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("anterior"));
    EXPECT_EQ(sequencia(), 20);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE status_envio_pagfor = 1"), 0);
}

TEST_P(RemessaPagamentoCnab240, InconsistenciesStopBeforeAnything)
{
    const QDate venc(2027, 3, 20);
    // One centavo apart from the value inside its barcode, the smallest difference that must be
    // reported.
    const int centavo = pagavel("BOL-1C", "11222333000181", "150.26", venc, linhaBoleto("341", venc, "150.25"));
    // This payable and the next are due before the clock's 15 March, so both are overdue; no code
    // is needed for that.
    const int v1 = pagavel("VENC-1", "11222333000181", "10.00", QDate(2027, 3, 1));
    const int v2 = pagavel("VENC-2", "12345678909", "10.00", QDate(2027, 3, 2));
    // The letter in the revenue code is what makes it invalid.
    const int receita = pagavel("GPS-X", "12345678909", "10.00", venc, u("21A0"), "GPS");
    respostaVencida = false;
    const ResultadoRemessaCnab r = gera({centavo, v1, v2, receita});
    EXPECT_EQ(r.mensagem, u("Inconsistências na(s) CPR(s)"));
    // After the first no, the question isn't repeated, yet both overdue payables must appear in
    // the list, as counted below.
    EXPECT_EQ(perguntasVencida, 1);
    int vencidas = 0;
    bool valor = false, codigo = false;
    for (const QString& x : r.inconsistencias) {
        // Each line is a row of fixed width, 100 characters, closed by a bar.
        EXPECT_EQ(x.size(), 100);
        EXPECT_TRUE(x.endsWith(u("|")));
        vencidas += x.startsWith(u("| CPR vencida "));
        valor |= x.startsWith(u("| O valor da CPR diverge do valor declarado no código de barras ( NumDoc : BOL-1C"));
        codigo |= x.startsWith(u("| Código da receita inválido para CPR GPS-X"));
    }
    EXPECT_EQ(vencidas, 2);
    EXPECT_TRUE(valor);
    EXPECT_TRUE(codigo);
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_EQ(sequencia(), 20);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_PagFor_Remessa"), 0);
}

TEST_P(RemessaPagamentoCnab240, OverduePayablesAnsweredYesAreAskedEach)
{
    const int v1 = pagavel("VENC-1", "11222333000181", "10.00", QDate(2027, 3, 1));
    const int v2 = pagavel("VENC-2", "12345678909", "10.00", QDate(2027, 3, 2));
    // Calls the validation directly, so no file or account takes part. The local name hides the
    // fixture's method linhas() in this test.
    const QStringList linhas = ValidaCPRs(db(), {v1, v2}, [this](const QString&) {
        ++perguntasVencida;
        return true;
    }, relogio.now().date());
    EXPECT_EQ(perguntasVencida, 2);
    // Lines of other kinds are allowed here; a yes only has to keep the overdue ones out.
    for (const QString& x : linhas) EXPECT_FALSE(x.startsWith(u("| CPR vencida "))) << x.toStdString();
}

TEST_P(RemessaPagamentoCnab240, BancoDoBrasilCheckDigitAndManualWay)
{
    const QDate venc(2027, 3, 20);
    // An agency digit stored as 10 doesn't fit in one column and must be written as X, which is
    // checked at column 58 of the file header.
    db().exec(u("UPDATE Rirod_Banco SET b_numerobanco = '001', b_agencia_dv = 10"));
    const int k = pagavel("BOL", "11222333000181", "10.00", venc, linhaBoleto("001", venc, "10.00"));
    // The account has no movement instruction: the chosen one is written.
    OpcoesRemessaCnab escolhida;
    escolhida.instrucao = InstrucaoMovimentoPagamento::Autorizacao;
    const ResultadoRemessaCnab r = gera({k}, escolhida);
    ASSERT_EQ(r.situacao, SituacaoRemessa::Gerada) << r.mensagem.toStdString();
    const QStringList l = linhas(r.caminho);
    // J, then 0, then instruction 14, the code of Autorizacao.
    EXPECT_EQ(pos(l[2], 14, 17), u("J014"));
    EXPECT_EQ(pos(l[0], 53, 58), u("01234X"));
    EXPECT_EQ(pos(l[1], 10, 13), u("9830"));
    // J-52 of Banco do Brasil: the drawer's inscription type 0.
    EXPECT_EQ(pos(l[3], 132, 132), u("0"));

    // The manual way: one batch of the chosen options, named in lower case.
    const int m = pagavel("BOL-M", "11222333000181", "10.00", venc, linhaBoleto("237", venc, "10.00"));
    OpcoesRemessaCnab o;
    o.servico = TipoServicoPagamento::Fornecedores;
    o.forma = FormaLancamentoPagamento::TitulosOutrosBancos;
    o.instrucao = InstrucaoMovimentoPagamento::Autorizacao;
    // The account now has its own instruction, 09, while the options still say Autorizacao (14).
    // The account's must win, so J009 is expected instead of J014.
    db().exec(u("UPDATE Rirod_Banco SET InstrucaoMovimento = '09'"));
    const ResultadoRemessaCnab rm = gera({m}, o, true);
    ASSERT_EQ(rm.situacao, SituacaoRemessa::Gerada) << rm.mensagem.toStdString();
    EXPECT_TRUE(rm.caminho.endsWith(u("cb15031.seq")));
    const QStringList lm = linhas(rm.caminho);
    // The service is the 20 of the options, although the production way uses 98 for slips at this
    // bank.
    EXPECT_EQ(pos(lm[1], 9, 13), u("C2031"));
    EXPECT_EQ(pos(lm[2], 14, 17), u("J009"));
    // The manual way writes the document number in the field where the production way writes the
    // key.
    EXPECT_EQ(pos(lm[2], 183, 202).trimmed(), u("BOL-M"));

    // The manual way knows no Safra.
    db().exec(u("UPDATE Rirod_Banco SET b_numerobanco = '422'"));
    const int s = pagavel("BOL-S", "11222333000181", "10.00", venc, linhaBoleto("422", venc, "10.00"));
    // The same bank code is accepted by the production way, as the batches test shows; the refusal
    // belongs to the manual way.
    EXPECT_EQ(gera({s}, o, true).mensagem, u("Banco sem integração !"));
}

TEST_P(RemessaPagamentoCnab240, FailureInsideTheTransactionLeavesNothing)
{
    const QDate venc(2027, 3, 20);
    const int k = pagavel("BOL", "11222333000181", "10.00", venc, linhaBoleto("341", venc, "10.00"));
    // The links' table is gone: the step after the file fails.
    db().exec(u("ALTER TABLE Rirod_PagFor_Remessa_ContaPr RENAME TO Rirod_PagFor_Remessa_ContaPr_Fora"));
    EXPECT_ANY_THROW(gera({k}));
    // The table gets its name back before the checks, because the second run below needs it to
    // succeed.
    db().exec(u("ALTER TABLE Rirod_PagFor_Remessa_ContaPr_Fora RENAME TO Rirod_PagFor_Remessa_ContaPr"));
    // The file of the failed run must be gone too, since a database rollback alone doesn't remove
    // it.
    EXPECT_TRUE(arquivos().isEmpty()) << arquivos().join(u(",")).toStdString();
    EXPECT_EQ(sequencia(), 20);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_PagFor_Remessa"), 0);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE status_envio_pagfor = 1"), 0);
    const ResultadoRemessaCnab r = gera({k});
    ASSERT_EQ(r.situacao, SituacaoRemessa::Gerada) << r.mensagem.toStdString();
    // The retry carries 21, the number the failed run would have used, so the failure consumed
    // none.
    EXPECT_EQ(pos(linhas(r.caminho).value(0), 158, 163), u("000021"));
}

// Needs no database, so it is a plain TEST and runs once. Codes are text because leading zeros
// count, as in "033" and "077".
TEST(PagamentoCnab240Codigos, CodesBothWays)
{
    EXPECT_EQ(CodigoBanco(BancoPagamento::Santander), u("033"));
    EXPECT_EQ(BancoDoCodigo(u("077")), BancoPagamento::BancoInter);
    // An unknown code gives an empty optional rather than a default bank.
    EXPECT_FALSE(BancoDoCodigo(u("999")).has_value());
    EXPECT_EQ(FormaDoCodigo(u("91")), FormaLancamentoPagamento::GnreCodigoBarras);
    EXPECT_EQ(InstrucaoDoCodigo(u("14")), InstrucaoMovimentoPagamento::Autorizacao);
    EXPECT_EQ(OperacaoDoCodigo(u("R")), OperacaoPagamento::Remessa);
    EXPECT_EQ(CodigoServico(TipoServicoPagamento::Diversos), u("98"));
    // Empty text counts as not numeric, so a caller need not test for it separately.
    EXPECT_TRUE(TemNaoNumerico(u("")));
    EXPECT_TRUE(TemNaoNumerico(u("12a")));
    EXPECT_FALSE(TemNaoNumerico(u("0123")));
}

// The TEST_P bodies above are only patterns; they run once the suite is instantiated with its
// parameters.
LAVRIX_INSTANTIATE_DB_TEST(RemessaPagamentoCnab240);

} // namespace lavrix::bankslips::remessacnab240_test
